// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/TexteVergleich.h"

#include "teaching/Texte.h"
#include "teaching/Zahlen.h"

namespace {

// Turns the results of a comparison of coding methods into German text: names, captions,
// explanations, formatted figures and error messages. The functions keep no state and do none of
// the coding themselves: callers hand in finished numbers, and each text is looked up with
// uebersetze and, where it has placeholders such as %1, filled in by fuelle. Titles that name a
// method build on verfahrensName, so a row and the headings about it read alike. Figures take two
// routes: the anzeige functions format one cell each for display, while tabellenZeile joins a
// whole row with tabs. Numbers inside sentences mostly pass through zahl, which gives plain digits
// without grouping.
std::string zahl(std::uint64_t n) {
    return std::to_string(n);
}

// Stands in a displayed cell whose figure is absent. Only the anzeige functions use it;
// tabellenZeile leaves such a field empty instead.
const char* const kStrich = "–";

} // namespace

// The limit matters for HuffmanBegrenzt alone and is ignored for the other methods, so a caller
// can pass the current limit for any row. The switch has no default, which lets a compiler warn
// when a new enumerator lacks a case.
std::string verfahrensName(TVerfahren verfahren, std::uint32_t grenze) {
    switch (verfahren) {
    case TVerfahren::AchtBit:
        return uebersetze("Vergleich", "8 Bit je Zeichen");
    case TVerfahren::FesteLaenge:
        return uebersetze("Vergleich", "feste Länge");
    case TVerfahren::Shannon:
        return uebersetze("Vergleich", "Shannon");
    case TVerfahren::ShannonFano:
        return uebersetze("Vergleich", "Shannon-Fano");
    case TVerfahren::Huffman:
        return uebersetze("Vergleich", "Huffman");
    case TVerfahren::HuffmanKanonisch:
        return uebersetze("Vergleich", "Huffman, kanonisch");
    case TVerfahren::HuffmanBegrenzt:
        return fuelle(uebersetze("Vergleich", "Huffman, höchstens %1 Bit"), {zahl(grenze)});
    case TVerfahren::Arithmetisch:
        return uebersetze("Vergleich", "arithmetische Codierung");
    // Leaves the switch for the return below it, so that every path through the function ends in a
    // string.
    case TVerfahren::Entropie:
        break;
    }
    return uebersetze("Vergleich", "Entropie (Grenze)");
}

// Takes no limit, unlike verfahrensName, so the text for HuffmanBegrenzt speaks of L instead of a
// number. A new method needs a case in both functions; without one it would get the texts of the
// entropy row.
std::string verfahrensErklaerung(TVerfahren verfahren) {
    switch (verfahren) {
    case TVerfahren::AchtBit:
        return uebersetze("Vergleich", "Jedes Zeichen mit seinen 8 Bit im Zeichensatz "
                                       "Windows-1252, wie es in der Datei steht.");
    case TVerfahren::FesteLaenge:
        // With n = 5 different characters the length is 3 bits, since 2 bits give only 4 words.
        return uebersetze("Vergleich",
                          "Alle Codewörter gleich lang: ⌈log₂ n⌉ Bit unterscheiden die n "
                          "Zeichen, die vorkommen. Jedes Zeichen bekommt seine Nummer unter "
                          "ihnen, nach Zeichencode gezählt.");
    case TVerfahren::Shannon:
        // Example: a character with p = 0.2 has −log₂ p ≈ 2.32 and so gets 3 bits. If the shares
        // before it add up to 0.4, which is 0.0110… in binary, its word is 011.
        return uebersetze("Vergleich",
                          "Shannons Code (1948): Die Zeichen nach Häufigkeit geordnet, das "
                          "häufigste zuerst; ein Zeichen mit dem Anteil p bekommt ⌈−log₂ p⌉ "
                          "Bit, und zwar die ersten Nachkommastellen der Summe der Anteile "
                          "vor ihm, als Dualbruch geschrieben.");
    case TVerfahren::ShannonFano:
        // Example with the frequencies 5, 2, 2, 1, 1: cutting after the 5 leaves 5 against 6, the
        // smallest difference, so the first character gets 0 and the rest 1. In that rest, 2
        // against 4 and 4 against 2 differ equally, and the rule of the first place decides for
        // the cut after the first 2.
        return uebersetze("Vergleich",
                          "Fanos Teilung: Die Zeichen nach Häufigkeit geordnet (gleich häufige "
                          "nach Zeichencode), die Liste an der ersten Stelle geteilt, an der "
                          "oberer und unterer Teil am wenigsten voneinander abweichen; der obere "
                          "Teil bekommt 0, der untere 1, und jeder Teil wird wieder geteilt.");
    case TVerfahren::Huffman:
        return uebersetze("Vergleich", "Bitwerks eigener Codebaum: die beiden seltensten "
                                       "Knoten werden verbunden, bis einer übrig ist.");
    case TVerfahren::HuffmanKanonisch:
        return uebersetze("Vergleich",
                          "Dieselben Längen wie Huffman, die Codewörter aber nach der Regel von "
                          "DEFLATE (RFC 1951): Gespeichert werden nur die Längen.");
    case TVerfahren::HuffmanBegrenzt:
        return uebersetze("Vergleich",
                          "Der beste Code, dessen Codewörter höchstens L Bit lang sind "
                          "(Package-Merge), mit kanonischen Codewörtern. DEFLATE begrenzt auf "
                          "15 Bit, JPEG auf 16.");
    case TVerfahren::Arithmetisch:
        return uebersetze("Vergleich",
                          "Der ganze Text wird eine Zahl: Jedes Zeichen verkleinert ein "
                          "Intervall auf seinen Anteil. Gezählt sind die Bits, die Bitwerks "
                          "Codierer wirklich schreibt; ein Zeichen kostet hier auch Bruchteile "
                          "eines Bits.");
    case TVerfahren::Entropie:
        break;
    }
    // Example with the frequencies 5, 2, 2, 1, 1: N = 11 and N · H ≈ 22.44 bits, while a Huffman
    // code needs 23. The bound is rarely whole, which is why the entropy row is formatted with
    // decimals in anzeigeBits and tabellenZeile.
    return uebersetze("Vergleich",
                      "N · H: So viele Bit braucht im Mittel jeder Code, der die Zeichen mit "
                      "diesen Häufigkeiten unabhängig voneinander codiert, mindestens.");
}

// The position in this list ties a caption to its explanation in vergleichSpaltenErklaerung, so a
// column added, removed or moved here must change there too. The row from tabellenZeile has its
// own, shorter set of fields, without the efficiency.
std::vector<std::string> vergleichSpalten() {
    return {uebersetze("Vergleich", "Verfahren"), uebersetze("Vergleich", "Bits gesamt"),
            uebersetze("Vergleich", "Bit je Zeichen"), uebersetze("Vergleich", "Effizienz H ÷ L"),
            uebersetze("Vergleich", "Bits für den Code")};
}

// H and L, which the caption of the efficiency column uses, are explained here: L is total bits
// divided by N, so 23 bits for 11 characters give about 2.09.
std::vector<std::string> vergleichSpaltenErklaerung() {
    return {
        uebersetze("Vergleich", "Das Verfahren. Zeigt die Maus auf seinen Namen, sagt ein Hinweis, "
                                "wie es codiert."),
        uebersetze("Vergleich", "So viele Bit ergibt der ganze Text, ohne Zeilenwechsel."),
        uebersetze("Vergleich", "L: die Bits gesamt geteilt durch die Zahl der Zeichen N."),
        uebersetze("Vergleich", "Die Entropie H geteilt durch L, in Prozent: 100 % erreicht "
                                "nur die Grenze selbst."),
        uebersetze("Vergleich", "So viele Bit braucht der Empfänger, um den Code zu kennen. Zeigt "
                                "die Maus auf eine Zelle, sagt ein Hinweis, was gezählt ist.")};
}

// Explains the figure that anzeigeSpeicher shows. The sizes in these sentences are fixed wording,
// not computed here, so a change to how a form is counted must be carried into its text. KeinCode
// takes the return after the switch.
std::string speicherErklaerung(TSpeicherform form) {
    switch (form) {
    case TSpeicherform::Keine:
        return uebersetze("Vergleich", "Nichts: Der Zeichensatz selbst ist der Code.");
    case TSpeicherform::Zeichenmenge:
        return uebersetze("Vergleich", "256 Bit, eines je Zeichen des Zeichensatzes: ob es "
                                       "vorkommt. Die Codewörter sind die Nummern.");
    case TSpeicherform::Haeufigkeiten:
        // Example with 5 characters whose largest frequency is 5: b is 3, so the form takes 8 + 6
        // + 5 · (8 + 3) = 69 bits.
        return uebersetze("Vergleich",
                          "Die Häufigkeiten, aus denen der Empfänger den Code selbst "
                          "berechnet: 8 Bit für die Zahl der Zeichen, 6 Bit für die Breite b "
                          "der größten Häufigkeit, dann je Zeichen 8 Bit Zeichencode und b Bit "
                          "Häufigkeit.");
    case TSpeicherform::HfmBaum:
        return uebersetze("Vergleich", "Der Baum, wie ihn die .hfm-Datei speichert: 16 Bit "
                                       "Knotenzahl und 8 Bit je Knoten.");
    case TSpeicherform::DeflateLaengen:
        return uebersetze("Vergleich",
                          "Nur die Codewortlängen, wie DEFLATE sie speichert: mit 16, 17 und 18 "
                          "für Wiederholungen und einem eigenen Code für diese Symbole "
                          "(Schritte unter „Kanonischer Code“).");
    case TSpeicherform::KeinCode:
        break;
    }
    return uebersetze("Vergleich", "Die Entropie ist eine Grenze, kein Code.");
}

// The test for an absent value has to come first, because both later branches dereference bits.
std::string anzeigeBits(const TVerfahrensZeile& zeile) {
    if (!zeile.bits)
        return kStrich;
    // The entropy bound is a calculated value with a fraction and keeps two decimals. The other
    // rows count written bits, so they are shown as whole numbers with grouping; the cast would
    // drop a fraction, not round it.
    if (zeile.verfahren == TVerfahren::Entropie)
        return dezimal(*zeile.bits, 2);
    return gruppiert(static_cast<std::uint64_t>(*zeile.bits));
}

std::string anzeigeBitsJeZeichen(const TVerfahrensZeile& zeile) {
    return zeile.bitsJeZeichen ? bitZahl(*zeile.bitsJeZeichen) : kStrich;
}

// The test asks whether a value is present, not whether it is nonzero: an efficiency of 0 would
// still appear as a percentage.
std::string anzeigeEffizienz(const TVerfahrensZeile& zeile) {
    return zeile.effizienz ? prozent(*zeile.effizienz) : kStrich;
}

// As with the efficiency, a size of 0 that is present is shown as a number; the dash is left for
// rows without a size.
std::string anzeigeSpeicher(const TVerfahrensZeile& zeile) {
    return zeile.speicherBits ? gruppiert(*zeile.speicherBits) : kStrich;
}

std::string hinweisOhneHaeufigkeiten() {
    return uebersetze("Vergleich",
                      "Der Codebaum stammt aus einer Codedatei, und sie enthält keine "
                      "Häufigkeiten. Gezeigt wird, was aus dem Baum allein folgt: seine "
                      "Codewörter, der kanonische Code und die Größe des gespeicherten Codes. "
                      "Die Bits des Textes und die Verfahren, die Häufigkeiten brauchen, sind "
                      "unbekannt.");
}

// States the rule for a character found on several leaves: the word of the last leaf counts. The
// figures shown beside this note have to follow the same rule.
std::string hinweisDoppelteZeichen() {
    return uebersetze("Vergleich", "Der Baum ist beschädigt: Ein Zeichen steht auf mehreren "
                                   "Blättern. Gezählt wird jedes Zeichen einmal, mit dem Codewort "
                                   "seines letzten Blatts, wie beim Codieren.");
}

// Does not compare the length with 15 itself; the sentence only makes sense for a longer word, so
// the caller decides when it applies.
std::string hinweisNichtDeflate(std::uint32_t laengstes) {
    return fuelle(uebersetze("Vergleich", "DEFLATE speichert Codewortlängen bis 15 Bit; das "
                                          "längste Codewort hat hier %1 Bit."),
                  {zahl(laengstes)});
}

// Here too the caller makes the check. The 63 is part of the sentence and must agree with the
// longest word that the canonical code is shown for.
std::string hinweisKeinKanonischerCode(std::uint32_t laengstes) {
    return fuelle(uebersetze("Vergleich", "Kein kanonischer Code: Das längste Codewort hat %1 "
                                          "Bit, gezeigt werden Codewörter bis 63 Bit."),
                  {zahl(laengstes)});
}

std::string grenzeBeschriftung() {
    return uebersetze("Vergleich", "Längste Codewortlänge L:");
}

// Both ends come from the caller, shortest first. For 5 characters the lower end is 3, as 2 bits
// would tell only 4 apart; above the upper end a larger limit no longer changes anything, since no
// word is that long.
std::string grenzeErklaerung(std::uint32_t kuerzeste, std::uint32_t laengste) {
    return fuelle(uebersetze("Vergleich",
                             "Die Grenze L für „Huffman, höchstens L Bit“: von %1 Bit "
                             "(⌈log₂ n⌉, weniger reicht nicht für alle Zeichen) bis %2 Bit, "
                             "dem längsten Codewort ohne Grenze."),
                  {zahl(kuerzeste), zahl(laengste)});
}

// The method's name is completed first, with its own limit filled in, and then placed as a whole
// into the title: a limit of 12 gives „Codewörter: Huffman, höchstens 12 Bit“.
std::string woerterTitel(TVerfahren verfahren, std::uint32_t grenze) {
    return fuelle(uebersetze("Vergleich", "Codewörter: %1"), {verfahrensName(verfahren, grenze)});
}

// Both variants have four columns and share the first two, so a table keeps its shape when the
// selection changes; only the last two switch from word and length to share and −log₂ p.
std::vector<std::string> woerterSpalten(bool mitWort) {
    if (mitWort)
        return {uebersetze("Vergleich", "Zeichen"), uebersetze("Vergleich", "Häufigkeit"),
                uebersetze("Vergleich", "Codewort"), uebersetze("Vergleich", "Länge")};
    return {uebersetze("Vergleich", "Zeichen"), uebersetze("Vergleich", "Häufigkeit"),
            uebersetze("Vergleich", "Anteil p"), uebersetze("Vergleich", "−log₂ p (Bit)")};
}

// Meant for rows without words to list. Arithmetic coding and entropy have none by nature; for any
// other method the text takes missing frequencies as the reason, so it must not be asked for when
// words exist.
std::string woerterKeine(TVerfahren verfahren) {
    if (verfahren == TVerfahren::Arithmetisch || verfahren == TVerfahren::Entropie)
        return uebersetze("Vergleich", "Keine Codewörter: Jedes Zeichen ist −log₂ p Bit wert, "
                                       "auch Bruchteile eines Bits.");
    return uebersetze("Vergleich", "Ohne Häufigkeiten sind diese Codewörter unbekannt.");
}

// ------------------------------------------------------------- Kanonisch

std::string kanonischTitel(TVerfahren verfahren, std::uint32_t grenze) {
    return fuelle(uebersetze("Vergleich", "Der kanonische Code zu „%1“"),
                  {verfahrensName(verfahren, grenze)});
}

// The step numbers are part of the four sentences, so a step inserted or moved means renumbering
// the others.
std::string kanonischSchrittLaengen() {
    return uebersetze("Vergleich", "1. Die Codewortlängen: Nur sie werden gespeichert.");
}

std::string kanonischSchrittAnzahl() {
    return uebersetze("Vergleich", "2. Wie viele Codewörter jede Länge hat.");
}

// Ends in a colon because the formula from kanonischErsterFormel is its continuation.
std::string kanonischSchrittErster() {
    return uebersetze("Vergleich", "3. Das erste Codewort jeder Länge:");
}

// Example with one word of length 1 and four of length 3: erstes(1) = (0 + 0) · 2 = 0, erstes(2) =
// (0 + 1) · 2 = 2 and erstes(3) = (2 + 0) · 2 = 4, which is 100 in three bits. Lengths without
// words still take part, since each step doubles the value.
std::string kanonischErsterFormel() {
    return uebersetze("Vergleich", "erstes(l) = (erstes(l − 1) + Anzahl(l − 1)) · 2, mit "
                                   "erstes(0) = 0 und Anzahl(0) = 0");
}

// Continuing the example of the formula, the four words of length 3 are 100, 101, 110 and 111,
// given out by rising character code, not by frequency.
std::string kanonischSchrittWoerter() {
    return uebersetze("Vergleich", "4. Die Codewörter in der Reihenfolge der Zeichencodes: "
                                   "Jede Länge vergibt ihre Codewörter vom ersten an, eines nach "
                                   "dem anderen.");
}

std::vector<std::string> kanonischAnzahlSpalten() {
    return {uebersetze("Vergleich", "Länge"), uebersetze("Vergleich", "Anzahl"),
            uebersetze("Vergleich", "erstes Codewort")};
}

std::vector<std::string> kanonischWoerterSpalten() {
    return {uebersetze("Vergleich", "Zeichen"), uebersetze("Vergleich", "Länge"),
            uebersetze("Vergleich", "Codewort")};
}

std::string gespeichertTitel() {
    return uebersetze("Vergleich", "Gespeichert wie bei DEFLATE");
}

std::string gespeichertErklaerung() {
    // The ranges follow from the extra bits, which are added to the smallest count: 2 bits hold 0
    // to 3 and give 3 to 6, 3 bits hold 0 to 7 and give 3 to 10, 7 bits hold 0 to 127 and give 11
    // to 138.
    return uebersetze("Vergleich",
                      "Die Längen der Zeichen 0 bis zum letzten mit Codewort, in Symbolen von 0 "
                      "bis 18: 0 bis 15 sind Längen, 16 wiederholt die Länge davor 3- bis 6-mal "
                      "(2 Zusatzbits), 17 schreibt 3 bis 10 Nullen (3 Zusatzbits), 18 schreibt "
                      "11 bis 138 Nullen (7 Zusatzbits). Diese Symbole haben wieder einen "
                      "Huffman-Code mit höchstens 7 Bit, dessen Längen vorn zu je 3 Bit stehen.");
}

std::vector<std::string> gespeichertSpalten() {
    return {uebersetze("Vergleich", "Symbol"), uebersetze("Vergleich", "steht für"),
            uebersetze("Vergleich", "Zusatzbits")};
}

// The second argument is used for symbol 16 alone: there it must be the length being repeated,
// which the symbol itself does not carry. For other symbols its value has no effect.
std::string symbolBedeutung(const kanonisch::TLaengenSymbol& symbol, std::uint32_t laenge) {
    // Up to 15 the symbol is itself the length, so 5 gives „Länge 5“.
    if (symbol.symbol <= 15)
        return fuelle(uebersetze("Vergleich", "Länge %1"), {zahl(symbol.symbol)});
    if (symbol.symbol == 16)
        return fuelle(uebersetze("Vergleich", "%1 × Länge %2"),
                      {zahl(symbol.anzahl), zahl(laenge)});
    // Reached by 17 and 18. Both write zeros and differ only in their range, so the count is
    // enough: 18 with a count of 65 gives „65 × Länge 0“.
    return fuelle(uebersetze("Vergleich", "%1 × Länge 0"), {zahl(symbol.anzahl)});
}

std::string laengencodeTitel() {
    return uebersetze("Vergleich", "Der Code der Symbole");
}

std::vector<std::string> laengencodeSpalten() {
    return {uebersetze("Vergleich", "Symbol"), uebersetze("Vergleich", "Häufigkeit"),
            uebersetze("Vergleich", "Länge"), uebersetze("Vergleich", "Codewort")};
}

// Zeros at the end of this order are left out, which is why the number of these lengths varies and
// gespeichertSumme names it.
std::string laengencodeReihenfolge() {
    return uebersetze("Vergleich", "Die Längen des Symbolcodes, in der Reihenfolge, in der "
                                   "DEFLATE sie zu je 3 Bit speichert, bis zur letzten, die nicht "
                                   "0 ist:");
}

// The total comes from form.bits() and is not added up here. Its parts are %2, %4, %6 and %7; %3
// and %5 are counts shown in brackets and do not belong to the sum. The order of the arguments
// must match the numbers in the sentence.
std::string gespeichertSumme(const kanonisch::TDeflateForm& form) {
    return fuelle(
        uebersetze("Vergleich", "Zusammen %1 Bit: %2 Bit für die Zahl der Längen (%3), %4 Bit für "
                                "die Zahl der Längen des Symbolcodes (%5), %6 Bit für diese Längen "
                                "und %7 Bit für die Symbole mit ihren Zusatzbits."),
        {zahl(form.bits()), zahl(form.bitsAnzahl), zahl(form.anzahlLaengen), zahl(form.bitsHclen),
         zahl(form.hclen), zahl(form.bitsCodeLaengen), zahl(form.bitsSymbole)});
}

// Sets two sizes side by side that the caller has counted. A tree with 5 leaves has 9 nodes and so
// takes 16 + 9 · 8 = 88 bits in the first form.
std::string hfmVergleich(std::uint64_t hfmBits, std::uint64_t deflateBits) {
    return fuelle(uebersetze("Vergleich",
                             "Der Baum in der .hfm-Datei braucht %1 Bit (16 Bit Knotenzahl und "
                             "8 Bit je Knoten), die Längen wie bei DEFLATE %2 Bit."),
                  {zahl(hfmBits), zahl(deflateBits)});
}

// ---------------------------------------------------------- Arithmetisch

std::string arithmetischTitel() {
    return uebersetze("Vergleich", "Arithmetische Codierung: das Intervall Zeichen für Zeichen");
}

std::string arithmetischErklaerung() {
    // Example for the fixed digits: a character with the share from 3/11 to 5/11 narrows [0; 1) to
    // about 0.273 to 0.455. In binary these begin with 0.0100 and 0.0111, so the digits 01 are
    // settled and the bounds go on after them.
    return uebersetze("Vergleich",
                      "Das Intervall beginnt als [0; 1). Jedes Zeichen behält davon nur seinen "
                      "Anteil: so viel, wie das Zeichen vom Text ausmacht, an der Stelle der "
                      "Zeichen mit kleinerem Code. Die Zahlen stehen als Dualbrüche da. Die "
                      "Stellen, die alle Zahlen im Intervall gemeinsam haben, stehen fest; die "
                      "Grenzen zeigen die nächsten Stellen danach. Am Ende schreibt der Codierer "
                      "die kürzesten Bits, deren Zahlen alle im Intervall liegen. Er rechnet mit "
                      "ganzen Zahlen, daher weichen die Grenzen in den letzten Stellen vom genauen "
                      "Anteil ab.");
}

// The interval is half open, so the caption of the upper bound says that the number shown is the
// last one still inside. The last column grows with each narrowing: a width of 2/11 stands for
// about 2.46 bits.
std::vector<std::string> arithmetischSpalten() {
    return {uebersetze("Vergleich", "Zeichen"),
            uebersetze("Vergleich", "Anteil"),
            uebersetze("Vergleich", "feste Stellen"),
            uebersetze("Vergleich", "untere Grenze"),
            uebersetze("Vergleich", "obere Grenze (letzte Zahl darin)"),
            uebersetze("Vergleich", "Bits bisher (−log₂ Breite)")};
}

// The upper end is the sum of the frequencies before the character and its own: 5, 2 and 11 give
// „5/11 bis 7/11“. The fractions are not reduced, so all characters keep the same denominator and
// one share visibly begins where the previous one ends.
std::string arithmetischAnteil(std::uint64_t davor, std::uint64_t h, std::uint64_t summe) {
    return fuelle(uebersetze("Vergleich", "%1/%3 bis %2/%3"),
                  {zahl(davor), zahl(davor + h), zahl(summe)});
}

// The number of bits is passed separately and not taken from the length of the digit string, so
// the caller must keep the two in step.
std::string arithmetischErgebnis(std::string_view bits, std::uint64_t anzahl, double nMalH) {
    return fuelle(uebersetze("Vergleich", "Geschrieben: %1, also %2 Bit. Die Grenze N · H liegt "
                                          "bei %3 Bit."),
                  {bits, zahl(anzahl), dezimal(nMalH, 2)});
}

// The 20 is fixed in the sentence, not passed in, so it must agree with the limit at which the
// caller stops showing single steps. Texts here can be long, hence the grouped figures.
std::string arithmetischNurZahlen(std::uint64_t zeichen, std::uint64_t bits, double nMalH) {
    return fuelle(uebersetze("Vergleich", "Der Text hat %1 Zeichen: Das Intervall wird bis 20 "
                                          "Zeichen Schritt für Schritt gezeigt, hier nur die "
                                          "Zahlen. Der Codierer schreibt %2 Bit; die Grenze N · H "
                                          "liegt bei %3 Bit."),
                  {gruppiert(zeichen), gruppiert(bits), dezimal(nMalH, 2)});
}

std::string arithmetischUnbekannt() {
    return uebersetze("Vergleich", "Ohne den Text und seine Häufigkeiten gibt es hier nichts zu "
                                   "codieren.");
}

// ---------------------------------------------------------- Befehlszeile

std::string text(TVergleichFehler fehler, std::string_view detail, std::string_view detail2,
                 std::string_view detail3) {
    // What the three details mean depends on the error; cases that need fewer ignore the rest, and
    // a detail left out appears as empty text. ZuWenigeZeichen takes the return after the switch.
    switch (fehler) {
    case TVergleichFehler::KeineDatei:
        return uebersetze("Vergleich", "Nach --vergleich fehlt der Name der Textdatei.");
    case TVergleichFehler::OptionOhneWert:
        return fuelle(uebersetze("Vergleich", "Nach %1 fehlt ein Wert."), {detail});
    case TVergleichFehler::UnbekannteOption:
        return fuelle(uebersetze("Vergleich", "Die Option „%1“ gibt es für den Vergleich nicht; "
                                              "möglich ist --max-laenge."),
                      {detail});
    case TVergleichFehler::KeineGrenze:
        // The range is only stated here; the check of the option's value has to use the same
        // bounds.
        return fuelle(uebersetze("Vergleich", "„%1“ ist keine Länge: Nach --max-laenge steht "
                                              "eine ganze Zahl von 1 bis 64."),
                      {detail});
    case TVergleichFehler::GrenzeZuKlein:
        // Example: limit 2, 4 possible words and 5 different characters. The limit appears twice
        // through the repeated %1, and the power of two arrives already computed as the second
        // detail.
        return fuelle(uebersetze("Vergleich", "--max-laenge %1 ist zu klein: Codewörter bis %1 "
                                              "Bit unterscheiden höchstens %2 Zeichen, der Text "
                                              "hat %3 verschiedene."),
                      {detail, detail2, detail3});
    case TVergleichFehler::NichtLesbar:
        return fuelle(uebersetze("Vergleich", "Die Datei „%1“ kann nicht gelesen werden: %2"),
                      {detail, detail2});
    case TVergleichFehler::Nullzeichen:
        return fuelle(uebersetze("Vergleich", "Zeile %1 der Datei enthält das Nullzeichen. Eine "
                                              "Textzeile dieses Programms darf kein Zeichen mit "
                                              "dem Zeichencode 0 enthalten; es wurde nichts "
                                              "verglichen."),
                      {detail});
    case TVergleichFehler::ZuWenigeZeichen:
        break;
    }
    return uebersetze("Vergleich", "Es müssen mindestens zwei verschiedene Zeichen im zu "
                                   "codierenden Text vorkommen");
}

// The spaces are part of the text: they bring both descriptions to the same column, so a longer
// option name needs fewer of them. The default of 15 is also only wording here.
std::vector<std::string> vergleichHilfe() {
    return {uebersetze("Vergleich", "  --vergleich DATEI         vergleicht die Verfahren auf dem "
                                    "Text der Datei, ohne Fenster"),
            uebersetze("Vergleich", "  --max-laenge L            die Grenze L für „Huffman, "
                                    "höchstens L Bit“ (sonst 15)")};
}

// The tabs are added outside the conditions, so a row has four fields even when figures are
// missing, and later ones never slip to the left. Figures are not grouped, unlike in the anzeige
// functions. For Huffman with 23 bits, 11 characters and a stored tree of 88 bits the fields after
// the name are 23, 2.0909 and 88. The caller adds the line break.
std::string tabellenZeile(const TVerfahrensZeile& zeile, std::uint32_t grenze) {
    std::string text = verfahrensName(zeile.verfahren, grenze);
    text += '\t';
    // The entropy bound keeps its fraction here as well, with four decimals where the display has
    // two; the other methods give whole bits.
    if (zeile.bits)
        text += zeile.verfahren == TVerfahren::Entropie
                    ? dezimal(*zeile.bits, 4)
                    : zahl(static_cast<std::uint64_t>(*zeile.bits));
    text += '\t';
    if (zeile.bitsJeZeichen)
        text += dezimal(*zeile.bitsJeZeichen, 4);
    text += '\t';
    // Without a stored size the line ends in its third tab, which marks the empty last field.
    if (zeile.speicherBits)
        text += zahl(*zeile.speicherBits);
    return text;
}
