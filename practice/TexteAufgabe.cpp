// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/TexteAufgabe.h"

#include "practice/Kennwerte.h"
#include "teaching/Uebersetzung.h"
#include "teaching/Zahlen.h"

#include <algorithm>

namespace {

// Placeholder values for fuelle are handed over as text, and the ints of this file are turned into
// it here. The parameter is an int on purpose of range: the weights and sums in elementText go
// straight to std::to_string, so that their own type picks the overload and nothing is narrowed on
// the way.
std::string zahl(int n) {
    return std::to_string(n);
}

} // namespace

// Looks the wording up on each call and keeps nothing. The switch has no default: a value without
// a case falls through to the empty string at the end, so a new kind needs a case here and another
// in aufgabenstellung, or it shows up without a name or a text.
std::string name(TAufgabenArt art) {
    switch (art) {
    case TAufgabenArt::BaumBauen:
        return uebersetze("Ueben", "Baum bauen");
    case TAufgabenArt::CodewoerterAblesen:
        return uebersetze("Ueben", "Codewörter ablesen");
    case TAufgabenArt::CodetabelleAngeben:
        return uebersetze("Ueben", "Codetabelle angeben");
    case TAufgabenArt::Codieren:
        return uebersetze("Ueben", "Codieren");
    case TAufgabenArt::Decodieren:
        return uebersetze("Ueben", "Decodieren");
    case TAufgabenArt::Kennzahlen:
        return uebersetze("Ueben", "Kennzahlen");
    case TAufgabenArt::Praefixfrei:
        return uebersetze("Ueben", "Präfixfrei?");
    case TAufgabenArt::FehlerFinden:
        return uebersetze("Ueben", "Fehler finden");
    case TAufgabenArt::Packen:
        return uebersetze("Ueben", "Packen");
    case TAufgabenArt::KanonischerCode:
        return uebersetze("Ueben", "Kanonischer Code");
    case TAufgabenArt::ShannonFano:
        return uebersetze("Ueben", "Shannon-Fano und Huffman");
    }
    return {};
}

// These are names for display. The message for an unknown level in TexteBefehl.cpp and the help
// there spell the levels out in their own strings, so a new level has to be written in those
// places too.
std::string name(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return uebersetze("Ueben", "leicht");
    case TStufe::Mittel:
        return uebersetze("Ueben", "mittel");
    case TStufe::Schwer:
        return uebersetze("Ueben", "schwer");
    }
    return {};
}

// Unlike its siblings this has no empty result for an unknown value: whatever is not Eindeutig
// reads as the other mode, so a third mode would need a real switch.
std::string name(TGleichstand gleichstand) {
    // Equal counts may occur in either mode; what is unique is the shape.
    return gleichstand == TGleichstand::Eindeutig ? uebersetze("Ueben", "Baumform eindeutig")
                                                  : uebersetze("Ueben", "mit Gleichständen");
}

std::string name(TQuelle quelle) {
    switch (quelle) {
    case TQuelle::Zufall:
        return uebersetze("Ueben", "zufällige Häufigkeiten");
    case TQuelle::Wortliste:
        return uebersetze("Ueben", "Wort oder Satz");
    case TQuelle::EigenerText:
        return uebersetze("Ueben", "aus meinem Text");
    case TQuelle::EigeneHaeufigkeiten:
        return uebersetze("Ueben", "aus eigenen Häufigkeiten");
    }
    return {};
}

// elementText puts these names before the colon of a figure, so a new wording also changes the
// elements listed there.
std::string name(TKennwert k) {
    switch (k) {
    case TKennwert::MittlereLaenge:
        return uebersetze("Ueben", "Mittlere Codewortlänge");
    case TKennwert::Entropie:
        return uebersetze("Ueben", "Entropie");
    case TKennwert::Effizienz:
        return uebersetze("Ueben", "Effizienz");
    case TKennwert::Redundanz:
        return uebersetze("Ueben", "Redundanz");
    case TKennwert::GesamtBits:
        return uebersetze("Ueben", "Bits mit dem Huffman-Code");
    case TKennwert::BitsFest:
        return uebersetze("Ueben", "Bits bei fester Länge");
    }
    return {};
}

// A tie is an answer of its own. A Huffman code is optimal among prefix-free codes, so for two or
// more characters Shannon-Fano can at best draw level; the first text is then a choice that does
// not hold.
std::string name(TKuerzer k) {
    switch (k) {
    case TKuerzer::ShannonFano:
        return uebersetze("Ueben", "Shannon-Fano ist kürzer");
    case TKuerzer::Huffman:
        return uebersetze("Ueben", "Huffman ist kürzer");
    case TKuerzer::Gleich:
        return uebersetze("Ueben", "gleich lang");
    }
    return {};
}

// Both extra parameters matter to one kind each: huffmanVerlangt to CodetabelleAngeben, stellen to
// Kennzahlen. The other kinds ignore them.
std::string aufgabenstellung(TAufgabenArt art, bool huffmanVerlangt, int stellen) {
    switch (art) {
    case TAufgabenArt::BaumBauen:
        return uebersetze("Ueben", "Bauen Sie den Huffman-Baum: Verbinden Sie immer zwei Knoten "
                                   "mit den kleinsten Häufigkeiten, bis nur noch einer übrig ist.");
    case TAufgabenArt::CodewoerterAblesen:
        return uebersetze("Ueben", "Lesen Sie am Baum das Codewort jedes Zeichens ab: nach links "
                                   "0, nach rechts 1.");
    case TAufgabenArt::CodetabelleAngeben:
        // The two wordings ask for different things. For a:3, b:3, c:2, d:2 the code a 00, c 01, b
        // 10, d 11 needs 20 bits, as few as Huffman's, and so is optimal; but it joins a 3 with a
        // 2 first, where Huffman joins the two 2s. It answers the second wording, not the first.
        if (huffmanVerlangt)
            return uebersetze("Ueben", "Geben Sie für diese Häufigkeiten einen Huffman-Code an.");
        return uebersetze("Ueben", "Geben Sie für diese Häufigkeiten einen optimalen "
                                   "präfixfreien Code an.");
    case TAufgabenArt::Codieren:
        return uebersetze("Ueben", "Codieren Sie den Text mit der Codetabelle. Leerzeichen "
                                   "zwischen den Bits sind erlaubt.");
    case TAufgabenArt::Decodieren:
        // With a = 0 and b = 10, the bits 0101 give a, then b, and leave a single 1 that ends
        // inside the tree: the rest the text speaks of.
        return uebersetze("Ueben", "Decodieren Sie die Bitfolge mit dem Baum. Am Ende kann ein "
                                   "Rest stehen, der kein vollständiges Codewort ist; er ergibt "
                                   "kein Zeichen.");
    case TAufgabenArt::Kennzahlen:
        // Only the places of L, H and the redundancy come from stellen; the one decimal of the
        // efficiency is fixed in the words. Both ways of calculating are allowed because they can
        // differ: at two places, L = 2.254 and H = 1.986 give 0.268, so 0.27, but from the rounded
        // 2.25 and 1.99 it is 0.26.
        return fuelle(uebersetze("Ueben", "Berechnen Sie die mittlere Codewortlänge L, die "
                                          "Entropie H und die Redundanz, gerundet auf %1 "
                                          "Nachkommastellen, die Effizienz in Prozent auf 1 "
                                          "Nachkommastelle, die Bits mit dem Huffman-Code und die "
                                          "Bits bei fester Länge. Effizienz und Redundanz dürfen "
                                          "Sie aus Ihren gerundeten Werten von L und H berechnen "
                                          "oder aus den ungerundeten; beides zählt."),
                      {zahl(stellen)});
    case TAufgabenArt::Praefixfrei:
        // Either proof is enough, as the second may not exist. With a = 0 and b = 01 there is a
        // prefix pair, yet each bit string has at most one reading; with c = 1 added, 01 reads as
        // b or as a and c.
        return uebersetze("Ueben", "Ist dieser Code präfixfrei? Wenn nicht, geben Sie zwei "
                                   "Zeichen an, bei denen ein Codewort Anfang (Präfix) des anderen "
                                   "ist, oder eine Bitfolge mit zwei Lesarten.");
    case TAufgabenArt::FehlerFinden:
        return uebersetze("Ueben", "In dieser Lösung steckt genau ein Fehler. Wählen Sie das "
                                   "falsche Element aus.");
    case TAufgabenArt::Packen:
        // For 00000000101 the answer is the values 0 and 160, fill digit 5 and zero group 1. A
        // last group that is already full needs no zeros, so its fill digit is 0.
        return uebersetze("Ueben", "Packen Sie die Bitfolge: die Werte der Gruppen zu 8 Bit "
                                   "(mit Füllbits) als Dezimalzahlen, die Füllziffer und die "
                                   "Nummern der Nullgruppen. Die Füllziffer zählt die Nullen, die "
                                   "an die letzte Gruppe angehängt werden, bis sie 8 Bit hat: Aus "
                                   "101 wird 10100000, Füllziffer 5. Eine Nullgruppe besteht nur "
                                   "aus Nullen (Wert 0); ihre Nummer, ab 1 gezählt, wird eigens "
                                   "angegeben, weil das Zeichen 0 nicht in einer gepackten Zeile "
                                   "stehen darf.");
    case TAufgabenArt::KanonischerCode:
        // With lengths b 1, a 2 and c 2, the first word of length 1 is 0, that of length 2 is (0 +
        // 1) doubled, so 10. That gives b 0, a 10 and c 11.
        return uebersetze("Ueben", "Geben Sie den kanonischen Code zu diesen Codewortlängen an, "
                                   "wie DEFLATE ihn bildet: Zählen Sie, wie viele Codewörter "
                                   "jede Länge hat, bestimmen Sie das erste Codewort jeder "
                                   "Länge, und vergeben Sie die Codewörter einer Länge der "
                                   "Reihe nach an ihre Zeichen in der Reihenfolge der "
                                   "Zeichencodes.");
    case TAufgabenArt::ShannonFano:
        // The rules for ties make the answer unique. Three characters with count 2 each can be
        // split 2 to 4 or 4 to 2, both with a difference of 2; taking the first place gives 0, 10,
        // 11 and not 00, 01, 1.
        return uebersetze("Ueben", "Wie viele Bits brauchen alle Zeichen zusammen mit dem Code "
                                   "von Shannon-Fano, wie viele mit dem Huffman-Code, und "
                                   "welcher ist kürzer? Shannon-Fano: Ordnen Sie die Zeichen "
                                   "nach Häufigkeit absteigend, gleich häufige nach dem "
                                   "Zeichencode; teilen Sie die Liste an der ersten Stelle, an "
                                   "der sich die Summen der beiden Teile am wenigsten "
                                   "unterscheiden; der obere Teil bekommt 0, der untere 1; "
                                   "teilen Sie jeden Teil ebenso weiter.");
    }
    return {};
}

std::string codeBeschriftung(std::string_view code, bool eigenerText) {
    if (eigenerText)
        return fuelle(uebersetze("Ueben", "%1 (eigener Text)"), {code});
    return std::string(code);
}

// The colon belongs to the translated text of these three captions, so a caller must not add
// another.
std::string titelText() {
    return uebersetze("Ueben", "Text:");
}

std::string titelBitfolge() {
    return uebersetze("Ueben", "Bitfolge:");
}

std::string titelGezaehltAus() {
    return uebersetze("Ueben", "Gezählt aus:");
}

// What e.index means depends on e.art: a number from 1 for a merge or a sample character, the
// character's code for a code word, and the value of a TKennwert for a figure. Only the figure
// uses stellen.
std::string elementText(const TAusarbeitung& aus, const TElement& e, int stellen) {
    // Adds the quotation marks, so the patterns below have none around a character.
    const auto zeichen = [](int c) {
        return "„" + sichtbaresZeichen(static_cast<unsigned char>(c)) + "“";
    };
    switch (e.art) {
    case TElementArt::Verbindung: {
        // Numbers shown start at 1, positions at 0. An index of 0 would wrap to a huge position,
        // which at() answers with std::out_of_range.
        const TVerbindung& v = aus.verbindungen.at(static_cast<std::size_t>(e.index - 1));
        return fuelle(uebersetze("Ueben", "Verbindung %1: %2 + %3 = %4"),
                      {zahl(e.index), std::to_string(v.gewichtA), std::to_string(v.gewichtB),
                       std::to_string(v.summe)});
    }
    case TElementArt::Codewort: {
        // Searched by character, not by position, so the order of the code table does not matter:
        // index 97 finds the word of a wherever it stands. A character without an entry leaves the
        // place after the colon empty.
        const auto c = std::find_if(aus.codes.begin(), aus.codes.end(),
                                    [&](const TCodewort& w) { return w.zeichen == e.index; });
        return fuelle(uebersetze("Ueben", "Codewort %1: %2"),
                      {zeichen(e.index), c != aus.codes.end() ? c->bits : std::string()});
    }
    case TElementArt::Bitfolge: {
        // One position serves both lists, so probeBits has to hold one entry per character of
        // probeText, in the same order: index 3 takes entry 2 of each. The cast to unsigned char
        // keeps a byte such as 0xE4 at 228 where char is signed.
        const auto i = static_cast<std::size_t>(e.index - 1);
        return fuelle(uebersetze("Ueben", "Probetext, %1. Zeichen (%2): %3"),
                      {zahl(e.index), zeichen(static_cast<unsigned char>(aus.probeText.at(i))),
                       aus.probeBits.at(i)});
    }
    case TElementArt::Kennzahl: {
        // The index is both the enumerator and the position in aus.kennzahlen, so the figures must
        // be stored in the order of TKennwert; reordering one without the other would put a name
        // beside the wrong value.
        const auto k = static_cast<TKennwert>(e.index);
        return fuelle(
            uebersetze("Ueben", "%1: %2"),
            {name(k),
             kennzahlText(k, aus.kennzahlen.at(static_cast<std::size_t>(e.index)), stellen)});
    }
    }
    return {};
}
