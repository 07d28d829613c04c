/*
 * Supplies the German wording of printable exercise sheets: messages for bad options, captions for
 * tasks and answers, solution lines and the help text. The public functions pass constant German
 * text to uebersetze under one shared context; where values belong in a sentence, fuelle then puts
 * them in for %1, %2 and so on. Translation comes before filling, so the text looked up never
 * varies and a translation may move its placeholders. Sums, bit counts and code words come
 * ready-made from the caller. Nothing is kept between calls, so the functions can be called in any
 * order.
 */
#include "teaching/TexteArbeitsblatt.h"

#include "teaching/Texte.h"
#include "teaching/Zahlen.h"

namespace {

// Goes to uebersetze with each text here. The code table has captions such as „Zeichen“ too, under
// its own context, so the two can be translated differently.
constexpr const char* kKontext = "Arbeitsblatt";

std::string zahl(std::uint64_t n) {
    return std::to_string(n);
}

std::string zeichen(unsigned char c) {
    return "„" + sichtbaresZeichen(c) + "“";
}

} // namespace

// detail is the rejected word, option or file name, and detail2 is read for Schreiben alone, where
// it gives the reason. KeineDatei and KeineArt use neither. The switch has no default; a value
// outside the listed cases ends in an empty string.
std::string text(TBlattFehler fehler, std::string_view detail, std::string_view detail2) {
    switch (fehler) {
    case TBlattFehler::KeineDatei:
        return uebersetze(kKontext, "Nach --arbeitsblatt fehlt der Name der PDF-Datei.");
    case TBlattFehler::OptionOhneWert:
        return fuelle(uebersetze(kKontext, "Nach %1 fehlt ein Wert."), {detail});
    case TBlattFehler::UnbekannteOption:
        return fuelle(uebersetze(kKontext, "Die Option „%1“ gibt es für Arbeitsblätter nicht."),
                      {detail});
    case TBlattFehler::KeineZahl:
        return fuelle(uebersetze(kKontext, "„%1“ ist keine Anzahl von Aufgaben."), {detail});
    // The limits 1 and 30 are part of the sentence and stand again in blattHilfe, so a changed
    // limit must be altered in both texts.
    case TBlattFehler::AnzahlBereich:
        return fuelle(uebersetze(kKontext, "Ein Arbeitsblatt hat 1 bis 30 Aufgaben, nicht %1."),
                      {detail});
    // The nine words are what a user types, so a translation must leave them as they are.
    // blattHilfe lists the same nine; the words for Stufe and Gleichstand are repeated there as
    // well.
    case TBlattFehler::UnbekannteArt:
        return fuelle(uebersetze(kKontext, "Die Aufgabenart „%1“ gibt es nicht. Möglich sind: "
                                           "baum, ablesen, codetabelle, codieren, decodieren, "
                                           "kennzahlen, praefixfrei, fehler, packen."),
                      {detail});
    case TBlattFehler::UnbekannteStufe:
        return fuelle(uebersetze(kKontext, "Die Stufe „%1“ gibt es nicht. Möglich sind: leicht, "
                                           "mittel, schwer."),
                      {detail});
    case TBlattFehler::KeinGleichstand:
        return fuelle(uebersetze(kKontext, "„%1“ ist keine Art von Gleichstand. Möglich sind: "
                                           "eindeutig, gleichstaende."),
                      {detail});
    case TBlattFehler::KeineArt:
        return uebersetze(kKontext, "Bitte mindestens eine Aufgabenart wählen.");
    case TBlattFehler::Schreiben:
        return fuelle(uebersetze(kKontext, "Das Arbeitsblatt „%1“ konnte nicht geschrieben "
                                           "werden: %2"),
                      {detail, detail2});
    }
    return {};
}

std::string blattTitel() {
    return uebersetze(kKontext, "Arbeitsblatt: Huffman-Codierung");
}

std::string blattName() {
    return uebersetze(kKontext, "Name:");
}

std::string blattDatum() {
    return uebersetze(kKontext, "Datum:");
}

std::string blattEinstellungen(TStufe stufe, TGleichstand gleichstand) {
    return fuelle(uebersetze(kKontext, "Stufe: %1 · Gleichstände: %2"),
                  {name(stufe), name(gleichstand)});
}

std::string blattCodeHinweis() {
    return uebersetze(kKontext, "Jede Aufgabe hat einen Aufgabencode. Im Fenster „Üben“ bringt "
                                "dieser Code genau dieselbe Aufgabe zurück.");
}

std::string blattAufgabeTitel(int nummer, TAufgabenArt art) {
    return fuelle(uebersetze(kKontext, "Aufgabe %1: %2"), {std::to_string(nummer), name(art)});
}

std::string blattCode(std::string_view code) {
    return fuelle(uebersetze(kKontext, "Aufgabencode %1"), {code});
}

std::string blattText(std::string_view text) {
    return fuelle(uebersetze(kKontext, "Text: %1"), {text});
}

std::string blattBitfolge(std::string_view bits) {
    return fuelle(uebersetze(kKontext, "Bitfolge: %1"), {bits});
}

std::string blattBaumPlatz() {
    return uebersetze(kKontext, "Platz für den Baum");
}

std::string blattFehlerFinden() {
    return uebersetze(kKontext, "In dieser Lösung steckt genau ein Fehler. Kreisen Sie das "
                                "falsche Element ein und schreiben Sie daneben, was richtig "
                                "wäre.");
}

std::string blattPraefixAntwort() {
    return uebersetze(kKontext, "Präfixfrei (ja/nein), und wenn nicht, warum:");
}

std::string blattPackenGruppen() {
    return uebersetze(kKontext, "Gruppen als Dezimalzahlen:");
}

std::string blattPackenFuellziffer() {
    return uebersetze(kKontext, "Füllziffer:");
}

std::string blattPackenNullgruppen() {
    return uebersetze(kKontext, "Nummern der Nullgruppen:");
}

std::string blattVerbindungen() {
    return uebersetze(kKontext, "Verbindungen in dieser Reihenfolge:");
}

std::string blattProbetext() {
    return uebersetze(kKontext, "Probetext, Zeichen für Zeichen codiert:");
}

std::string blattKennzahlen() {
    return uebersetze(kKontext, "Kennzahlen:");
}

std::string spalteZeichen() {
    return uebersetze(kKontext, "Zeichen");
}

std::string spalteHaeufigkeit() {
    return uebersetze(kKontext, "Häufigkeit");
}

std::string spalteCodewort() {
    return uebersetze(kKontext, "Codewort");
}

std::string spalteBits() {
    return uebersetze(kKontext, "Bits");
}

// Adds the unit to the name of the figure. In the text for Effizienz the second percent sign is
// the unit and no placeholder, since no digit follows it. The two bit totals are plain counts and
// get just a colon.
std::string kennzahlZeile(TKennwert kennzahl) {
    switch (kennzahl) {
    case TKennwert::MittlereLaenge:
    case TKennwert::Entropie:
        return fuelle(uebersetze(kKontext, "%1 in Bit je Zeichen:"), {name(kennzahl)});
    case TKennwert::Effizienz:
        return fuelle(uebersetze(kKontext, "%1 in %:"), {name(kennzahl)});
    case TKennwert::Redundanz:
        return fuelle(uebersetze(kKontext, "%1 in Bit je Zeichen:"), {name(kennzahl)});
    case TKennwert::GesamtBits:
    case TKennwert::BitsFest:
        return fuelle(uebersetze(kKontext, "%1:"), {name(kennzahl)});
    }
    return {};
}

std::string blattLoesungenTitel() {
    return uebersetze(kKontext, "Lösungen");
}

std::string blattLoesungTitel(int nummer, TAufgabenArt art) {
    return fuelle(uebersetze(kKontext, "Lösung zu Aufgabe %1: %2"),
                  {std::to_string(nummer), name(art)});
}

// The sum is printed as given, not worked out here: 1, 2, 3 and 5 give „1. 2 + 3 = 5“.
std::string blattVerbindung(int nummer, std::uint64_t a, std::uint64_t b, std::uint64_t summe) {
    return fuelle(uebersetze(kKontext, "%1. %2 + %3 = %4"),
                  {std::to_string(nummer), zahl(a), zahl(b), zahl(summe)});
}

std::string blattGesamtBits(std::uint64_t bits) {
    return fuelle(uebersetze(kKontext, "Der Text braucht mit diesem Code %1 Bit."), {zahl(bits)});
}

// The total is the test for another tree, since ties change code lengths but not the sum. Counts
// 1, 1, 2, 2 allow lengths 3, 3, 2, 1 or 2, 2, 2, 2, and both need 12 bits.
std::string blattGleichstandHinweis(std::uint64_t bits) {
    return fuelle(uebersetze(kKontext, "Hier gibt es Gleichstände: Auch andere Bäume sind "
                                       "richtig, wenn sie ebenfalls %1 Bit ergeben."),
                  {zahl(bits)});
}

std::string blattPraefixfrei() {
    return uebersetze(kKontext, "Ja, der Code ist präfixfrei.");
}

// The parameters come as character then word, but the sentence wants the word first, so the list
// swaps each pair. wortA must be the shorter word: 01 is the beginning of 011, not the other way
// round.
std::string blattNichtPraefixfrei(unsigned char a, std::string_view wortA, unsigned char b,
                                  std::string_view wortB) {
    return fuelle(uebersetze(kKontext, "Nein: %1 (%2) ist Anfang von %3 (%4)."),
                  {wortA, zeichen(a), wortB, zeichen(b)});
}

// Both readings arrive as finished text. With the code words 0, 01 and 10, for example, the bits
// 010 split into 0 and 10 or into 01 and 0.
std::string blattZweiLesarten(std::string_view bits, std::string_view lesartA,
                              std::string_view lesartB) {
    return fuelle(uebersetze(kKontext, "Die Bitfolge %1 lässt sich zweifach lesen: %2 und %3."),
                  {bits, lesartA, lesartB});
}

std::string blattRest(std::string_view rest) {
    return fuelle(uebersetze(kKontext, "Der Rest %1 ist kein vollständiges Codewort."), {rest});
}

std::string blattKeineNullgruppen() {
    return uebersetze(kKontext, "keine");
}

// One string per line of output. The spaces are part of the texts: each explanation starts after
// 28 columns, with „…“ counting as one column although it takes several bytes in UTF-8. A
// translation must keep that padding for the lines to stay aligned.
std::vector<std::string> blattHilfe() {
    return {
        uebersetze(kKontext, "  --arbeitsblatt DATEI.pdf  schreibt ein Arbeitsblatt mit "
                             "Lösungen als PDF, ohne Fenster"),
        uebersetze(kKontext, "  --aufgaben N              Anzahl der Aufgaben (1 bis 30, "
                             "sonst 4)"),
        uebersetze(kKontext, "  --art ART,…               baum, ablesen, codetabelle, codieren, "
                             "decodieren, kennzahlen, praefixfrei, fehler, packen"),
        uebersetze(kKontext, "  --stufe STUFE             leicht, mittel (sonst) oder schwer"),
        uebersetze(kKontext, "  --gleichstand ART         eindeutig (sonst) oder gleichstaende"),
        uebersetze(kKontext, "  --code CODE,…             genau diese Aufgaben, in dieser "
                             "Reihenfolge"),
    };
}

std::string blattSeite(int seite) {
    return fuelle(uebersetze(kKontext, "Seite %1"), {std::to_string(seite)});
}
