// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/TexteMoodle.h"

#include "teaching/Uebersetzung.h"
#include "teaching/Zahlen.h"

namespace {

// Puts the visible form of one character in German quotes, so that it stands apart from the
// sentence it is filled into. moodleCodewort and moodleProbeBits both name characters through it.
std::string zeichenZitat(unsigned char c) {
    return "„" + sichtbaresZeichen(c) + "“";
}

} // namespace

// Asks for sums and not for the nodes, since ties leave the choice of nodes open. For the counts
// 1, 1, 2, 2 the first sum is 2; then three nodes of 2 are left, and whichever pair is taken the
// next sums are 4 and 6.
std::string moodleBaumBauen() {
    return uebersetze("Moodle", "Bauen Sie den Huffman-Baum für diese Häufigkeiten: Verbinden "
                                "Sie immer zwei Knoten mit den kleinsten Häufigkeiten, bis nur "
                                "noch einer übrig ist. Geben Sie die Summe jeder Verbindung in "
                                "ihrer Reihenfolge an. Bei gleichen Häufigkeiten ist jede Wahl "
                                "richtig; die Summen sind bei jeder dieselben.");
}

// Caption of the field after the sums. Its answer is also the total of those sums: 2 + 4 + 6 = 12
// bits for the counts 1, 1, 2, 2.
std::string moodleBaumBits() {
    return uebersetze("Moodle", "Alle Zeichen zusammen brauchen mit diesem Code so viele Bit:");
}

// The text is looked up with %1 still in it and filled afterwards, so one translation serves every
// number. The number 1 gives "1. Verbindung:"; the dot belongs to the text, not to the number.
std::string moodleVerbindung(int nummer) {
    return fuelle(uebersetze("Moodle", "%1. Verbindung:"), {std::to_string(nummer)});
}

// The flag changes the wording, not the number asked for: a Huffman code is an optimal prefix-free
// code, so both questions have the same total of bits as their answer.
std::string moodleCodetabelle(bool huffman) {
    if (huffman)
        return uebersetze("Moodle", "Für diese Häufigkeiten gibt es oft mehrere Huffman-Codes. "
                                    "Eines haben alle gemeinsam: Wie viele Bit brauchen alle "
                                    "Zeichen zusammen mit einem Huffman-Code?");
    return uebersetze("Moodle", "Für diese Häufigkeiten gibt es viele optimale präfixfreie "
                                "Codes. Eines haben alle gemeinsam: Wie viele Bit brauchen alle "
                                "Zeichen zusammen mit einem optimalen präfixfreien Code?");
}

// The ban on blanks matters here: the question in Codieren.cpp gives its text field just one
// string of bits to compare with.
std::string moodleCodieren() {
    return uebersetze("Moodle", "Codieren Sie den Text mit der Codetabelle. Schreiben Sie die "
                                "Bits ohne Leerzeichen.");
}

// The rule "left 0, right 1" has to agree with the task's own code words, which the question uses
// as its answers.
std::string moodleAblesen() {
    return uebersetze("Moodle", "Lesen Sie am Baum das Codewort jedes Zeichens ab: nach links 0, "
                                "nach rechts 1. Schreiben Sie die Bits ohne Leerzeichen.");
}

std::string moodleOhneLeerzeichen() {
    return uebersetze("Moodle", "Schreiben Sie die Bits ohne Leerzeichen.");
}

std::string moodleLeerzeichen() {
    return uebersetze("Moodle", "Ein Leerzeichen im Text dürfen Sie als Leerzeichen oder als ␣ "
                                "schreiben, am Anfang und am Ende des Textes als ␣.");
}

// Tells the student how the fields are graded, so it has to change together with the fields: each
// is checked alone, and values from rounded as well as unrounded L and H count.
std::string moodleKennzahlen() {
    return uebersetze("Moodle", "Schreiben Sie die Effizienz ohne Prozentzeichen und die Bits "
                                "als ganze Zahlen. Moodle prüft jedes Feld für sich: Effizienz, "
                                "Redundanz und die Bits mit dem Huffman-Code zählen aus den "
                                "gerundeten wie aus den ungerundeten Werten von L und H, "
                                "gleich, was Sie bei L und H eintragen.");
}

std::string moodlePraefixfrei() {
    return uebersetze("Moodle", "Ist dieser Code präfixfrei? Wählen Sie die richtige Antwort; "
                                "bei „Nein“ muss auch das genannte Paar stimmen.");
}

std::string moodleGruppe(int nummer) {
    return fuelle(uebersetze("Moodle", "Gruppe %1:"), {std::to_string(nummer)});
}

// Names the two forms an answer can take: numbers with blanks between them, or the word "keine"
// when there is no such group.
std::string moodleNullgruppen() {
    return uebersetze("Moodle", "Nummern der Nullgruppen, durch Leerzeichen getrennt, oder "
                                "„keine“:");
}

// %1 is the quoted character and %2 the word as it stands: 'a' with "01" gives "Codewort von „a“:
// 01".
std::string moodleCodewort(unsigned char zeichen, std::string_view wort) {
    return fuelle(uebersetze("Moodle", "Codewort von %1: %2"), {zeichenZitat(zeichen), wort});
}

// The position is named beside the character because a character can occur more than once in the
// sample text. Number 3, 'b' and "10" give "Probetext, 3. Zeichen „b“: 10".
std::string moodleProbeBits(int nummer, unsigned char zeichen, std::string_view bits) {
    return fuelle(uebersetze("Moodle", "Probetext, %1. Zeichen %2: %3"),
                  {std::to_string(nummer), zeichenZitat(zeichen), bits});
}

std::string moodleLoesung() {
    return uebersetze("Moodle", "Lösung");
}

std::string moodleBildBaum() {
    return uebersetze("Moodle", "Huffman-Baum");
}

std::string moodleBildTabelle() {
    return uebersetze("Moodle", "Tabelle");
}

std::string text(TMoodleFehler fehler) {
    switch (fehler) {
    case TMoodleFehler::KeineDatei:
        return uebersetze("Moodle", "Nach --moodle fehlt der Name der XML-Datei.");
    case TMoodleFehler::MitArbeitsblatt:
        return uebersetze("Moodle", "--moodle und --arbeitsblatt lassen sich nicht zusammen "
                                    "angeben.");
    case TMoodleFehler::LoesungenImTest:
        return uebersetze("Moodle", "--loesungen gilt nur für Arbeitsblätter: Im Moodle-Test "
                                    "zeigt jede Frage ihre Lösung nach dem Beantworten.");
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a new
    // enumerator needs its own case, or its message comes out empty.
    return {};
}

// The blanks in front of and behind the option are part of the text and set the columns of the
// help, so a translation has to keep them.
std::vector<std::string> moodleHilfe() {
    return {
        uebersetze("Moodle", "  --moodle DATEI.xml        schreibt die Aufgaben als Moodle-Test "
                             "(Moodle-XML), ohne Fenster; dieselben Optionen wie "
                             "--arbeitsblatt"),
    };
}
