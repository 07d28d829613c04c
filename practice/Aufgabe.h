// SPDX-License-Identifier: GPL-3.0-or-later
// A practice task: what its code fixes, and everything the engine derives
// from it. Every field is computed from the code (and, for a task from the
// user's own text, from that text); nothing is written by hand per task.
#pragma once

#include "practice/Befund.h"
#include "teaching/Codebaum.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using THaeufigkeiten = std::array<std::uint32_t, 256>;

// What a task code holds: 25 bits beside its check symbol.
struct TAufgabenKopf {
    TAufgabenArt art = TAufgabenArt::BaumBauen;
    TStufe stufe = TStufe::Leicht;
    TGleichstand gleichstand = TGleichstand::Eindeutig;
    TQuelle quelle = TQuelle::Zufall;
    // Random counts: the seed of the draw. Word list: the entry in the low
    // 9 bits, the seed of the rest above. Own text: a hash of the text.
    std::uint16_t saat = 0;
    friend bool operator==(const TAufgabenKopf&, const TAufgabenKopf&) = default;
};

// A user error about tasks and codes; what() is the German text.
class EUebung : public std::runtime_error {
  public:
    explicit EUebung(const std::string& text) : std::runtime_error(text) {}
};

struct TCodewort {
    unsigned char zeichen = 0;
    std::string bits;
    friend bool operator==(const TCodewort&, const TCodewort&) = default;
};

// One merge of a worked solution: the weights taken from the list places
// (from 1) and where the new node went.
struct TVerbindung {
    int platzA = 0, platzB = 0;
    std::uint64_t gewichtA = 0, gewichtB = 0;
    std::uint64_t summe = 0;
    int neuerPlatz = 0;
    friend bool operator==(const TVerbindung&, const TVerbindung&) = default;
};

// The figures of a code for counts.
struct TKennwerte {
    std::uint64_t anzahl = 0; // N, characters of the text
    int verschiedene = 0;     // n
    double mittlereLaenge = 0;
    double entropie = 0;
    double effizienz = 0; // percent
    double redundanz = 0;
    std::uint64_t gesamtBits = 0;
    int bitsJeZeichen = 0; // ⌈log₂ n⌉
    std::uint64_t bitsFest = 0;

    double wert(TKennwert k) const;
};

// One element of a worked solution that a student can select.
struct TElement {
    TElementArt art = TElementArt::Verbindung;
    // Verbindung: merge from 1; Codewort: character code; Bitfolge:
    // character of the sample text from 1; Kennzahl: a TKennwert.
    int index = 0;
    friend bool operator==(const TElement&, const TElement&) = default;
};

// A worked solution as it is shown: merges, tree, code table in table
// order, a sample text encoded character by character, and the figures.
// The tree and the merges agree; so do the code table and the tree, and
// the figures and the code, unless an error was planted.
struct TAusarbeitung {
    std::vector<TVerbindung> verbindungen;
    TCodebaum baum;
    std::vector<TCodewort> codes;
    std::string probeText;              // code page 1252
    std::vector<std::string> probeBits; // per character of probeText
    std::array<double, kKennzahlen> kennzahlen{};
    // Every selectable element, in the order the window lists them.
    std::vector<TElement> elemente() const;
};

// The planted error of a "Fehler finden" task, with what was right.
struct TFehler {
    TFehlerArt art = TFehlerArt::FalscheSumme;
    TElement element;
    std::uint64_t summeRichtig = 0;
    std::uint64_t gewicht = 0; // NichtMinimal: the weight that was not minimal
    std::vector<std::uint64_t> kleinere;
    int zeichenB = -1; // NichtPraefixfrei: the other character of the pair
    std::string wortRichtig;
    double wertRichtig = 0;
    TPatzer patzer = TPatzer::Keiner;
};

struct TAufgabe {
    TAufgabenKopf kopf;
    std::string code; // six characters
    THaeufigkeiten haeufigkeit{};
    // The characters, ascending by code, for the table "Zeichen", "Häufigkeit".
    std::vector<unsigned char> zeichen;
    TCodebaum baum;       // the program's tree for the counts
    TcodierTabelle codes; // its code words
    TKennwerte kennwerte;
    std::string wort;             // Wortliste: the word or sentence, code page 1252
    std::string text;             // Codieren, Decodieren, Packen, Fehler finden: code page 1252
    std::string bits;             // Decodieren, Packen: the bits given
    std::string rest;             // Decodieren: the incomplete tail at the end of bits
    bool huffmanVerlangt = false; // Codetabelle angeben
    std::vector<TCodewort> praefixCode; // Präfixfrei?: the code shown
    int stellen = 2;                    // Kennzahlen: decimals of the figures in bits
    TAusarbeitung ausarbeitung;         // Fehler finden: the solution with its error
    TFehler fehler;
};

// ------------------------------------------------------------- task codes

// The 32 symbols of task codes: no I, O, 0 or 1, which are easy to mix up.
inline constexpr std::string_view kCodeZeichen = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The six characters for a head.
std::string aufgabenCode(const TAufgabenKopf& kopf);
// The head of a code as typed: lower case, blanks and hyphens are fine.
// Throws EUebung with a German text for a code that does not exist.
TAufgabenKopf ausCode(std::string_view code);

// ------------------------------------------------------------- tasks

// A new head for these settings from random bits (the window's own
// source, a clock for instance). Throws EUebung when the word list has no
// entry for this level and tie mode, or for the own-text source, which
// needs aufgabeAusText.
TAufgabenKopf neuerKopf(TAufgabenArt art, TStufe stufe, TGleichstand gleichstand, TQuelle quelle,
                        std::uint64_t zufall);

// The task of a head from random counts or the word list. Throws EUebung
// for a head from an own text or own counts: its code alone cannot bring
// it back.
TAufgabe erzeugeAufgabe(const TAufgabenKopf& kopf);
// The task of a code; the same throws as ausCode and erzeugeAufgabe.
TAufgabe aufgabeAusCode(std::string_view code);

// The most different characters a task shows: the work list of "Baum
// bauen" has a root to click for each, and more do not fit readably.
inline constexpr int kMaxAufgabenZeichen = 26;

// A task from the user's own text (lines in code page 1252, counted as the
// program counts). Its code marks it as such. Throws EUebung for a text
// with fewer than two or more than kMaxAufgabenZeichen different characters.
TAufgabe aufgabeAusText(TAufgabenArt art, TStufe stufe, const std::vector<std::string>& zeilen);
// The task of an own-text code, given the text again; throws EUebung when
// the text is not the one the code was made from.
TAufgabe aufgabeAusCode(std::string_view code, const std::vector<std::string>& zeilen);

// A task from the teacher's own counts, as for an own text; its code marks
// it as such. The same throws as aufgabeAusText.
TAufgabe aufgabeAusHaeufigkeiten(TAufgabenArt art, TStufe stufe,
                                 const THaeufigkeiten& haeufigkeiten);
// The task of an own-counts code, given the counts again; throws EUebung
// when they are not the ones the code was made from.
TAufgabe aufgabeAusCode(std::string_view code, const THaeufigkeiten& haeufigkeiten);

// Whether the word list has an entry for this level and tie mode.
bool wortVerfuegbar(TStufe stufe, TGleichstand gleichstand);

// ------------------------------------------------------------- helpers

// The characters in the order of the code tables of solutions: highest
// count first, then ascending code.
std::vector<unsigned char> tabellenOrdnung(const THaeufigkeiten& haeufigkeit);
// Whether building the tree for these counts meets a tie that changes its
// shape: a merge where the second and third smallest weights are equal.
bool hatGleichstand(const THaeufigkeiten& haeufigkeit);
// The levels' ranges of different characters.
int minZeichen(TStufe stufe);
int maxZeichen(TStufe stufe);
// The figures of the program's code for these counts.
TKennwerte kennwerte(const THaeufigkeiten& haeufigkeit, const TcodierTabelle& codes);
