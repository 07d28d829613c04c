// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/TexteCodetabelle.h"

#include "teaching/Uebersetzung.h"
#include "teaching/Zahlen.h"

// ------------------------------------------------------------ Codetabelle

std::vector<std::string> codetabelleSpalten() {
    // Position is meaning here, so a new or moved caption needs the same change in the cells below
    // it. The last column multiplies two others: a character with 3 of 12 occurrences has p =
    // 0.25, and with a code word of 2 bits its share is 0.5. These shares add up to L.
    return {
        uebersetze("Codetabelle", "Zeichen"),    uebersetze("Codetabelle", "Zeichencode"),
        uebersetze("Codetabelle", "Häufigkeit"), uebersetze("Codetabelle", "relative Häufigkeit p"),
        uebersetze("Codetabelle", "Codewort"),   uebersetze("Codetabelle", "Codewortlänge l"),
        uebersetze("Codetabelle", "Anteil p·l")};
}

std::string bezeichnungAnzahlZeichen() {
    return uebersetze("Codetabelle", "Anzahl der Zeichen N");
}

std::string bezeichnungVerschiedeneZeichen() {
    return uebersetze("Codetabelle", "Anzahl verschiedener Zeichen n");
}

std::string bezeichnungEntropie() {
    return uebersetze("Codetabelle", "Entropie H (Bit/Zeichen)");
}

std::string bezeichnungMittlereLaenge() {
    return uebersetze("Codetabelle", "mittlere Codewortlänge L (Bit/Zeichen)");
}

std::string bezeichnungEffizienz() {
    return uebersetze("Codetabelle", "Effizienz H/L (%)");
}

std::string bezeichnungRedundanz() {
    return uebersetze("Codetabelle", "Redundanz L − H (Bit/Zeichen)");
}

// The rounded-up logarithm is passed in, not computed here. For n = 5, log₂ n is about 2.32, so
// the caller passes 3.
std::string bezeichnungBitsFest(int bitsProZeichen) {
    return fuelle(uebersetze("Codetabelle", "Bits bei fester Codelänge ⌈log₂ n⌉ = %1 Bit/Zeichen"),
                  {std::to_string(bitsProZeichen)});
}

std::string bezeichnungBitsAscii() {
    return uebersetze("Codetabelle", "Bits bei 8 Bit je Zeichen (Windows-1252)");
}

std::string bezeichnungBitsHuffman() {
    return uebersetze("Codetabelle", "Bits mit dem Huffman-Code");
}

std::string bezeichnungKomprimierungsgrad() {
    return uebersetze("Codetabelle", "Komprimierungsgrad des Programms (%)");
}

// Compares the key exactly, including case, and the keys stay untranslated because they are field
// names. A renamed field must be renamed here too, or its explanation silently becomes empty.
std::string erlaeuterungKennzahl(std::string_view schluessel) {
    if (schluessel == "AnzahlZeichen")
        return uebersetze("Codetabelle", "Anzahl der Zeichen N: alle Zeichen des Textes, ohne "
                                         "die Zeilenwechsel");
    if (schluessel == "VerschiedeneZeichen")
        return uebersetze("Codetabelle", "Anzahl verschiedener Zeichen n: die Anzahl der Blätter "
                                         "des Codebaums");
    // Two characters with p = 0.9 and 0.1 give H of about 0.47, while each needs a code word of 1
    // bit, so L = 1. Effizienz is then about 47 % and Redundanz about 0.53.
    if (schluessel == "Entropie")
        return uebersetze("Codetabelle", "H = −Σ p · log₂ p: so viele Bit je Zeichen braucht "
                                         "jeder Code, der jedes Zeichen einzeln codiert, im "
                                         "Mittel mindestens (L ≥ H)");
    if (schluessel == "MittlereLaenge")
        return uebersetze("Codetabelle", "L = Σ p · l: so viele Bit je Zeichen braucht der "
                                         "Huffman-Code im Mittel");
    if (schluessel == "Effizienz")
        return uebersetze("Codetabelle", "H ÷ L · 100 %: wie nahe der Code an die Entropie "
                                         "herankommt");
    if (schluessel == "Redundanz")
        return uebersetze("Codetabelle", "L − H: so viele Bit je Zeichen braucht der Code im "
                                         "Mittel mehr, als die Entropie als Untergrenze angibt. "
                                         "Für den Huffman-Code gilt immer 0 ≤ L − H < 1.");
    // With N = 12 and n = 5 this is 12 · 3 = 36 bits, against 12 · 8 = 96 for BitsAscii.
    if (schluessel == "BitsFest")
        return uebersetze("Codetabelle", "N · ⌈log₂ n⌉: jedes Zeichen gleich lang codiert; ⌈ ⌉ "
                                         "bedeutet: aufgerundet auf die nächste ganze Zahl");
    if (schluessel == "BitsAscii")
        return uebersetze("Codetabelle", "N · 8: ein Byte je Zeichen, wie im Text ohne Codierung");
    // Both forms give the same number: counts 1, 1, 2, 2 with lengths 3, 3, 2, 1 add up to 12, and
    // N · L is 6 · 2.
    if (schluessel == "BitsHuffman")
        return uebersetze("Codetabelle", "Σ Häufigkeit · l = N · L: die Länge aller Bitfolgen "
                                         "zusammen");
    // The tree counts as well, so a short text can exceed 100 %: 5 nodes and 2 groups for 4
    // characters give 175 %.
    if (schluessel == "Komprimierungsgrad")
        return uebersetze("Codetabelle", "(Anzahl der Baumknoten + Anzahl der 8-Bit-Gruppen) · "
                                         "100 % ÷ Anzahl der Zeichen des Textes: derselbe Wert "
                                         "wie im Hauptfenster");
    return {};
}

// Spells out the formula that erlaeuterungKennzahl gives for Komprimierungsgrad; the two texts
// must change together.
std::string erklaerungKomprimierungsgrad() {
    return uebersetze("Codetabelle",
                      "Komprimierungsgrad = (Anzahl der Baumknoten + Anzahl der 8-Bit-Gruppen) · "
                      "100 % ÷ Anzahl der Zeichen des Textes. Jeder Knoten, jede Gruppe (auch "
                      "jede Nullgruppe) und jedes Textzeichen zählt als ein Byte. Nicht "
                      "mitgezählt werden die Füllziffern, die Positionszeilen und die "
                      "Zeilenwechsel.");
}

std::string hinweisKeineHaeufigkeiten() {
    return uebersetze("Codetabelle",
                      "Der Codebaum stammt aus einer Codedatei. Eine Codedatei speichert keine "
                      "Häufigkeiten, daher zeigt die Tabelle nur Codewörter und Codewortlängen.");
}

// One plural form is enough: a repeated character needs at least two leaves, and „Zeichen“ is the
// same in singular and plural.
std::string hinweisDoppelteBlaetter(std::size_t blaetter, std::size_t zeichen) {
    return fuelle(uebersetze("Codetabelle",
                             "Der Codebaum ist beschädigt: Seine %1 Blätter tragen nur %2 "
                             "Zeichen; manche Zeichen stehen auf mehreren Blättern. Die "
                             "Kennzahlen zählen jedes Zeichen einmal."),
                  {gruppiert(blaetter), gruppiert(zeichen)});
}

// laenge is the length of the whole code word, not of the two pieces shown. The caller does the
// cutting: 0101, 0011 and a length of 40 give „0101…0011 (40 Bit)“.
std::string codewortGekuerzt(std::string_view anfang, std::string_view ende, std::size_t laenge) {
    return fuelle(uebersetze("Codetabelle", "%1…%2 (%3 Bit)"), {anfang, ende, gruppiert(laenge)});
}
