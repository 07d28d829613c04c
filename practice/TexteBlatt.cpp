// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/TexteBlatt.h"

#include "practice/TexteAufgabe.h"
#include "teaching/Uebersetzung.h"
#include "teaching/Zahlen.h"

// ----------------------------------------------------------- Arbeitsblatt

namespace {

// Plain decimal digits, with no grouping and no sign. The 32-bit code lengths of the canonical
// steps widen to 64 bits on the way in, so one helper serves lengths, counts, weights and bit
// sums.
std::string blattZahl(std::uint64_t n) {
    return std::to_string(n);
}

// The German quotation marks set the character apart from the sentence around it. The character
// goes through sichtbaresZeichen first instead of being appended as a raw byte.
std::string blattZeichen(unsigned char c) {
    return "„" + sichtbaresZeichen(c) + "“";
}

} // namespace
std::string blattTitel() {
    return uebersetze("Arbeitsblatt", "Arbeitsblatt: Huffman-Codierung");
}

std::string blattName() {
    return uebersetze("Arbeitsblatt", "Name:");
}

std::string blattDatum() {
    return uebersetze("Arbeitsblatt", "Datum:");
}

// The values in the braces fill the placeholders by position: the first replaces %1, the second
// %2. Both are display names obtained through name(), and the dot between them belongs to the
// template.
std::string blattEinstellungen(TStufe stufe, TGleichstand gleichstand) {
    return fuelle(uebersetze("Arbeitsblatt", "Stufe: %1 · %2"), {name(stufe), name(gleichstand)});
}

// The sentence quotes the window name „Üben“ literally, so it has to change along with that name.
std::string blattCodeHinweis() {
    return uebersetze("Arbeitsblatt",
                      "Jede Aufgabe hat einen Aufgabencode. Im Fenster „Üben“ bringt "
                      "dieser Code genau dieselbe Aufgabe zurück.");
}

std::string blattGruppe(std::string_view gruppe) {
    return fuelle(uebersetze("Arbeitsblatt", "Gruppe %1"), {gruppe});
}

// A whole template of its own, not blattTitel() with an ending glued on. A change to the wording
// of the title must therefore be made in both functions.
std::string blattGruppenTitel(std::string_view gruppe) {
    return fuelle(uebersetze("Arbeitsblatt", "Arbeitsblatt: Huffman-Codierung – Gruppe %1"),
                  {gruppe});
}

std::string blattLoesungenGruppe(std::string_view gruppe) {
    return fuelle(uebersetze("Arbeitsblatt", "Lösungen – Gruppe %1"), {gruppe});
}

// The number is printed as passed, with no offset added, so counting from 1 is up to the caller.
// blattLoesungTitel takes the same pair; task and solution match on paper when both get the same
// number.
std::string blattAufgabeTitel(int nummer, TAufgabenArt art) {
    return fuelle(uebersetze("Arbeitsblatt", "Aufgabe %1: %2"),
                  {std::to_string(nummer), name(art)});
}

std::string blattCode(std::string_view code) {
    return fuelle(uebersetze("Arbeitsblatt", "Aufgabencode %1"), {code});
}

std::string blattText(std::string_view text) {
    return fuelle(uebersetze("Arbeitsblatt", "Text: %1"), {text});
}

std::string blattBitfolge(std::string_view bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Bitfolge: %1"), {bits});
}

std::string blattBaumPlatz() {
    return uebersetze("Arbeitsblatt", "Platz für den Baum");
}

std::string blattFehlerFinden() {
    return uebersetze("Arbeitsblatt", "In dieser Lösung steckt genau ein Fehler. Kreisen Sie das "
                                      "falsche Element ein und schreiben Sie daneben, was richtig "
                                      "wäre.");
}

std::string blattPraefixAntwort() {
    return uebersetze("Arbeitsblatt", "Präfixfrei (ja/nein), und wenn nicht, warum:");
}

std::string blattPackenGruppen() {
    return uebersetze("Arbeitsblatt", "Gruppen als Dezimalzahlen:");
}

std::string blattPackenFuellziffer() {
    return uebersetze("Arbeitsblatt", "Füllziffer:");
}

std::string blattPackenNullgruppen() {
    return uebersetze("Arbeitsblatt", "Nummern der Nullgruppen:");
}

std::string blattVerbindungen() {
    return uebersetze("Arbeitsblatt", "Verbindungen in dieser Reihenfolge:");
}

std::string blattProbetext() {
    return uebersetze("Arbeitsblatt", "Probetext, Zeichen für Zeichen codiert:");
}

std::string blattKennzahlen() {
    return uebersetze("Arbeitsblatt", "Kennzahlen:");
}

std::string spalteZeichen() {
    return uebersetze("Arbeitsblatt", "Zeichen");
}

std::string spalteHaeufigkeit() {
    return uebersetze("Arbeitsblatt", "Häufigkeit");
}

std::string spalteCodewort() {
    return uebersetze("Arbeitsblatt", "Codewort");
}

std::string spalteBits() {
    return uebersetze("Arbeitsblatt", "Bits");
}

std::string spalteLaenge() {
    return uebersetze("Arbeitsblatt", "Länge");
}

std::string spalteShannonFano() {
    return uebersetze("Arbeitsblatt", "Shannon-Fano");
}

std::string spalteHuffman() {
    return uebersetze("Arbeitsblatt", "Huffman");
}

std::string blattFanoBits() {
    return uebersetze("Arbeitsblatt", "Bits mit Shannon-Fano:");
}

std::string blattHuffmanBits() {
    return uebersetze("Arbeitsblatt", "Bits mit Huffman:");
}

// The three choices cover every outcome that blattVergleichErgebnis can report, including the tie.
std::string blattKuerzer() {
    return uebersetze("Arbeitsblatt", "Kürzer ist (Shannon-Fano, Huffman oder gleich lang):");
}

std::string kennzahlZeile(TKennwert kennzahl) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when TKennwert grows.
    switch (kennzahl) {
    case TKennwert::MittlereLaenge:
    case TKennwert::Entropie:
        return fuelle(uebersetze("Arbeitsblatt", "%1 in Bit je Zeichen:"), {name(kennzahl)});
    case TKennwert::Effizienz:
        // The second percent sign is the unit itself. No digit follows it, so it is not a numbered
        // placeholder like %1.
        return fuelle(uebersetze("Arbeitsblatt", "%1 in %:"), {name(kennzahl)});
    case TKennwert::Redundanz:
        return fuelle(uebersetze("Arbeitsblatt", "%1 in Bit je Zeichen:"), {name(kennzahl)});
    case TKennwert::GesamtBits:
    case TKennwert::BitsFest:
        // These two are counts of bits, and the caption adds no unit to the name.
        return fuelle(uebersetze("Arbeitsblatt", "%1:"), {name(kennzahl)});
    }
    // Reached when the value matches none of the cases above; the caption is then empty.
    return {};
}

std::string blattLoesungenTitel() {
    return uebersetze("Arbeitsblatt", "Lösungen");
}

std::string blattLoesungTitel(int nummer, TAufgabenArt art) {
    return fuelle(uebersetze("Arbeitsblatt", "Lösung zu Aufgabe %1: %2"),
                  {std::to_string(nummer), name(art)});
}

// The sum is printed as given, neither computed nor checked, so the caller must pass a + b. Number
// 1 with 2, 3 and 5 gives "1. 2 + 3 = 5": the leading number is that of the merge.
std::string blattVerbindung(int nummer, std::uint64_t a, std::uint64_t b, std::uint64_t summe) {
    return fuelle(uebersetze("Arbeitsblatt", "%1. %2 + %3 = %4"),
                  {std::to_string(nummer), blattZahl(a), blattZahl(b), blattZahl(summe)});
}

std::string blattGesamtBits(std::uint64_t bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Alle Zeichen zusammen brauchen mit diesem Code "
                                             "%1 Bit."),
                  {blattZahl(bits)});
}

// Swapping 0 and 1 at a node changes digits but no codeword's length, so the total number of bits
// stays the same and the code stays prefix-free.
std::string blattSeitenHinweis() {
    return uebersetze("Arbeitsblatt", "Nach links steht 0, nach rechts 1; beim Verbinden wird der "
                                      "Knoten, der in der Liste weiter links steht, das linke "
                                      "Kind. Wer an einem Knoten 0 und 1 vertauscht, erhält einen "
                                      "ebenso richtigen Code.");
}

// The same bit count can be quoted for the other trees because every Huffman tree for the same
// weights has the same minimal total, whatever its shape.
std::string blattGleichstandHinweis(std::uint64_t bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Hier gibt es Gleichstände, die die Form des Baums "
                                             "ändern: Auch ein anderer Baum ist richtig, wenn jede "
                                             "Verbindung zwei kleinste Gewichte nimmt. Er ergibt "
                                             "ebenfalls %1 Bit."),
                  {blattZahl(bits)});
}

// The flag picks which answers the sentence admits. With huffman set, the merging rule must have
// been followed and an equal bit count is not enough; otherwise any prefix-free code with the same
// total counts.
std::string blattOptimalHinweis(std::uint64_t bits, bool huffman) {
    if (huffman)
        return fuelle(uebersetze("Arbeitsblatt", "Richtig ist jeder Huffman-Code: Jede "
                                                 "Verbindung nimmt zwei kleinste Gewichte, und "
                                                 "alle Zeichen brauchen zusammen %1 Bit. Dieselbe "
                                                 "Bitzahl allein reicht nicht."),
                      {blattZahl(bits)});
    return fuelle(uebersetze("Arbeitsblatt", "Richtig ist jeder präfixfreie Code, mit dem alle "
                                             "Zeichen zusammen ebenfalls %1 Bit brauchen, auch "
                                             "einer, der nicht aus dem Huffman-Verfahren stammt."),
                  {blattZahl(bits)});
}

// Both figures arrive as finished text, so rounding, decimal separator and a percent sign, if
// wanted, are settled before the call.
std::string blattKennzahlenWege(const std::string& effizienz, const std::string& redundanz) {
    return fuelle(uebersetze("Arbeitsblatt", "Aus den gerundeten Werten von L und H ergeben sich "
                                             "Effizienz %1 und Redundanz %2; auch das ist "
                                             "richtig."),
                  {effizienz, redundanz});
}

std::string blattPraefixfrei() {
    return uebersetze("Arbeitsblatt", "Ja, der Code ist präfixfrei.");
}

// wortA must be the word that begins wortB; the order is not checked here.
std::string blattNichtPraefixfrei(unsigned char a, std::string_view wortA, unsigned char b,
                                  std::string_view wortB) {
    // The words come before their characters here, unlike in the parameter list. Words 0 and 01
    // give "Nein: 0 (…) ist Anfang von 01 (…).", with the quoted characters in the brackets.
    return fuelle(uebersetze("Arbeitsblatt", "Nein: %1 (%2) ist Anfang von %3 (%4)."),
                  {wortA, blattZeichen(a), wortB, blattZeichen(b)});
}

std::string blattZweiLesarten(std::string_view bits, std::string_view lesartA,
                              std::string_view lesartB) {
    return fuelle(
        uebersetze("Arbeitsblatt", "Die Bitfolge %1 lässt sich zweifach lesen: %2 und %3."),
        {bits, lesartA, lesartB});
}

std::string blattRest(std::string_view rest) {
    return fuelle(uebersetze("Arbeitsblatt", "Der Rest %1 ist kein vollständiges Codewort."),
                  {rest});
}

std::string blattKeineNullgruppen() {
    return uebersetze("Arbeitsblatt", "keine");
}

std::string blattSeite(int seite) {
    return fuelle(uebersetze("Arbeitsblatt", "Seite %1"), {std::to_string(seite)});
}

std::string blattKanonischAnzahlen() {
    return uebersetze("Arbeitsblatt", "Schritt 1: Wie viele Codewörter hat jede Länge?");
}

std::string blattKanonischAnzahl(std::uint32_t laenge, std::uint64_t anzahl) {
    return fuelle(uebersetze("Arbeitsblatt", "Länge %1: %2"),
                  {blattZahl(laenge), blattZahl(anzahl)});
}

// For the lengths 1, 2, 3, 3 the counts are 1, 1, 2. Length 1 starts at (0 + 0) · 2 = 0, length 2
// at (0 + 1) · 2 = 2 = 10, length 3 at (2 + 1) · 2 = 6 = 110.
std::string blattKanonischErste() {
    return uebersetze("Arbeitsblatt",
                      "Schritt 2: Das erste Codewort jeder Länge ist (erstes Codewort der Länge "
                      "davor + Anzahl der Codewörter der Länge davor) · 2, mit so vielen Bits, "
                      "wie die Länge sagt; vor der Länge 1 steht 0.");
}

// Nothing is calculated here: erster must already be (ersterDavor + anzahlDavor) · 2, and bits the
// same number in binary, padded to laenge digits. The padding matters because a first word of 0 at
// length 2 is 00, which the decimal value cannot show.
std::string blattKanonischErstes(std::uint32_t laenge, std::uint64_t ersterDavor,
                                 std::uint64_t anzahlDavor, std::uint64_t erster,
                                 std::string_view bits) {
    return fuelle(uebersetze("Arbeitsblatt", "Länge %1: (%2 + %3) · 2 = %4 = %5"),
                  {blattZahl(laenge), blattZahl(ersterDavor), blattZahl(anzahlDavor),
                   blattZahl(erster), bits});
}

// If length 3 starts at 110 and has two characters, the one with the smaller character code gets
// 110 and the other 111. The fixed order makes the result unique.
std::string blattKanonischVergabe() {
    return uebersetze("Arbeitsblatt",
                      "Schritt 3: Jede Länge vergibt ihre Codewörter vom ersten an, jedes um 1 "
                      "größer als das davor, an ihre Zeichen in der Reihenfolge der "
                      "Zeichencodes:");
}

// "First place" settles ties between cuts. Three characters with frequency 1 each can be cut 1 : 2
// or 2 : 1, both with a difference of 1, and the rule takes 1 : 2.
std::string blattFanoTeilungen() {
    return uebersetze("Arbeitsblatt",
                      "Shannon-Fano: die Zeichen nach Häufigkeit absteigend, gleich häufige nach "
                      "dem Zeichencode. Jede Teilung liegt an der ersten Stelle, an der sich die "
                      "Summen der beiden Teile am wenigsten unterscheiden; der obere Teil bekommt "
                      "0, der untere 1:");
}

std::string blattFanoTeilung(std::string_view praefix, std::string_view oben,
                             std::string_view unten, std::uint64_t summeOben,
                             std::uint64_t summeUnten) {
    // The part shared by both forms of the line is filled first and then inserted as a single
    // value into the outer template.
    const std::string teile = fuelle(uebersetze("Arbeitsblatt", "%1 | %2 (%3 : %4)"),
                                     {oben, unten, blattZahl(summeOben), blattZahl(summeUnten)});
    // An empty prefix marks the first split, where no bit has been assigned yet. The line then
    // starts with "Alle Zeichen:" instead of a prefix with nothing after it.
    if (praefix.empty())
        return fuelle(uebersetze("Arbeitsblatt", "Alle Zeichen: %1"), {teile});
    return fuelle(uebersetze("Arbeitsblatt", "Präfix %1: %2"), {praefix, teile});
}

// rechnung is text, so it can hold a whole calculation and not just a total; the unit is added
// here.
std::string blattFanoSumme(std::string_view rechnung) {
    return fuelle(uebersetze("Arbeitsblatt", "Shannon-Fano: %1 Bit"), {rechnung});
}

std::string blattHuffmanSumme(std::string_view rechnung) {
    return fuelle(uebersetze("Arbeitsblatt", "Huffman: %1 Bit"), {rechnung});
}

// Both totals must belong to the same frequencies. Huffman's total is then never the larger one,
// which the subtraction below relies on.
std::string blattVergleichErgebnis(std::uint64_t fano, std::uint64_t huffman) {
    if (fano == huffman)
        return fuelle(uebersetze("Arbeitsblatt", "Beide Codes sind gleich lang: %1 Bit."),
                      {blattZahl(fano)});
    // The difference is unsigned, so swapped arguments would wrap around to a huge number. With
    // the frequencies 15, 7, 6, 6, 5 Shannon-Fano needs 89 bits and Huffman 87, and the sentence
    // reports 2.
    return fuelle(uebersetze("Arbeitsblatt", "Der Huffman-Code ist um %1 Bit kürzer. Er ist "
                                             "optimal; Shannon-Fano teilt von oben und trifft "
                                             "nicht immer die beste Form."),
                  {blattZahl(fano - huffman)});
}
