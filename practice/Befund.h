// SPDX-License-Identifier: GPL-3.0-or-later
// The facts of practice: the kinds of task and their settings, and what a
// grader found, as values. No sentences and no logic: the sentences come
// from the practice text files, the graders from the kinds.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// The numbers stand in task codes: kinds are only ever appended. The list
// of kinds is the table of practice/Art.h.
enum class TAufgabenArt {
    BaumBauen,
    CodewoerterAblesen,
    CodetabelleAngeben,
    Codieren,
    Decodieren,
    Kennzahlen,
    Praefixfrei,
    FehlerFinden,
    Packen,
    KanonischerCode,
    ShannonFano,
};

enum class TStufe { Leicht, Mittel, Schwer };
enum class TGleichstand { Eindeutig, MitGleichstaenden };
// Appended only: the number is part of every task code.
enum class TQuelle { Zufall, Wortliste, EigenerText, EigeneHaeufigkeiten };

// The figures of a code, in the order a task asks for them.
enum class TKennwert { MittlereLaenge, Entropie, Effizienz, Redundanz, GesamtBits, BitsFest };
inline constexpr int kKennzahlen = 6;

// The usual slips in computing a figure; a wrong value recomputed with one
// of them names it.
enum class TPatzer {
    Keiner,
    Ln,                    // ln instead of log₂
    Log10,                 // log₁₀ instead of log₂
    AbsoluteHaeufigkeiten, // counts instead of relative frequencies
    OhneDivision,          // the division by the number of characters missing
    AchtBit,               // 8 bits a character instead of ⌈log₂ n⌉
    NichtAufgerundet,      // log₂ n not rounded up
    Abgeschnitten,         // cut off instead of rounded
    OhneMinus,             // entropy without its minus sign
    Ungewichtet,           // plain mean of the code lengths
    AlsAnteil,             // a percentage given as a fraction of 1
    Kehrwert,              // L / H instead of H / L
    HMinusL,               // H − L instead of L − H
    FesteLaenge,           // total bits of the fixed-length code
    AchtBitGesamt,         // total bits at 8 bits a character
    SummeDerLaengen,       // the code lengths added up, not weighted by the counts
};

// What the window marks beside the sentence.
struct TMarke {
    enum class Ort {
        Listenplatz,   // index: place in the work list, from 1
        Baumpfad,      // pfad: bits from the root; "" is the root
        Tabellenzeile, // index: character code of the row
        Textzeichen,   // index: position in the text, from 1
        Bits,          // index: first bit, from 1; laenge: how many
        Gruppe,        // index: group number, from 1
        Element,       // index: position in the worked solution's element list
        Kennzahl,      // index: a TKennwert
        Antwortfeld,   // index: a field of the answer page, from 0
    };
    Ort ort = Ort::Listenplatz;
    int index = 0;
    int laenge = 1;
    std::string pfad;
    friend bool operator==(const TMarke&, const TMarke&) = default;
};

// Characters are code page 1252 codes 0..255; text typed by the student is
// kept as typed, in UTF-8.

struct TBefundVerbinden {
    enum class Pruefung {
        Angenommen, // a merge of two smallest weights
        Fertig,     // one root is left
        NichtMinimal,
        KeinKnoten,     // a place that the list does not have
        DerselbeKnoten, // a place named twice
        Unlesbar,       // not two numbers
        NochNichtFertig,
        SchonFertig, // a merge asked when one root is left
    };
    Pruefung pruefung = Pruefung::Angenommen;
    std::uint64_t gewichtA = 0, gewichtB = 0, summe = 0; // Angenommen
    int neuerPlatz = 0;                                  // Angenommen: from 1
    bool gleichstand = false;            // Angenommen: one equivalent choice among several
    std::uint64_t gewicht = 0;           // NichtMinimal: the weight that is not minimal
    std::vector<std::uint64_t> kleinere; // NichtMinimal: the smaller weights
    int platz = 0;                       // KeinKnoten, DerselbeKnoten
    int knoten = 0;                      // KeinKnoten, NochNichtFertig: nodes in the list
    std::string eingabe;                 // Unlesbar
    std::uint64_t bits = 0;              // Fertig: the student's tree
    std::uint64_t bitsProgramm = 0;      // Fertig: the program's tree
    bool wieProgramm = true;             // Fertig: the same tree as the program's
};

struct TBefundCodes {
    enum class Pruefung {
        Richtig,
        Fehlt,            // zeichen has no word
        KeinBit,          // zeichen's word holds `falsch` at `position`
        FalschesCodewort, // reading off: wort typed, wortB the path
        Doppelt,          // zeichen and zeichenB share wort
        Praefix,          // wort (of zeichen) begins wortB (of zeichenB)
        Unvollstaendig,   // freierZweig is used by no word
        NichtOptimal,     // bits instead of optimum
        NichtHuffman,     // optimal, but no Huffman tree gives it
    };
    // How a wrong word read off a tree came about.
    enum class Verwechslung {
        Keine,
        LinksRechts,
        VonUnten,
        LinksRechtsOderVonUnten, // both give the word typed
        ZuKurz,
        ZuLang
    };
    Pruefung pruefung = Pruefung::Richtig;
    bool ablesen = false; // words read off a given tree
    bool huffman = false; // the task asked for a Huffman code
    int zeichen = -1, zeichenB = -1;
    std::string wort, wortB;
    std::string falsch;
    int position = 0;
    std::string freierZweig;
    std::uint64_t kraftZaehler = 0, kraftNenner = 0; // 0/0: not computed
    std::uint64_t bits = 0, optimum = 0;
    int haeufiger = -1, seltener = -1;        // NichtOptimal: an inverted pair, or -1
    std::uint64_t gewichtA = 0, gewichtB = 0; // NichtHuffman: the two smallest
    Verwechslung verwechslung = Verwechslung::Keine;
};

struct TBefundCodieren {
    enum class Pruefung {
        Richtig,
        Leer,
        KeinBit,    // position: character of the input, falsch: it
        Vertauscht, // every 0 and 1 swapped
        BitFehlt,   // one bit missing
        BitZuViel,  // one bit too many
        FalschesCodewort,
        ZuKurz,
        ZuLang,
    };
    Pruefung pruefung = Pruefung::Richtig;
    int zeichenNr = 0; // position in the text, from 1
    int zeichen = -1;
    std::string erwartet, getippt; // the word and the typed bits in its place
    int bitNr = 0;                 // first bit that differs, from 1
    std::uint64_t bitsErwartet = 0, bitsGetippt = 0;
    int position = 0;
    std::string falsch;
};

struct TBefundDecodieren {
    enum class Pruefung {
        Richtig,
        Leer,
        FalschesZeichen, // at zeichenNr: erwartet from codewort at bitNr, not getippt
        ZuKurz,          // after zeichenNr characters bits are left
        ZuLang,          // all bits read after zeichenNr characters
        RestGelesen,     // a character typed for the incomplete tail
    };
    Pruefung pruefung = Pruefung::Richtig;
    int zeichenNr = 0;
    int erwartet = -1;
    std::string getippt;
    std::string codewort;
    int bitNr = 0;
    std::uint64_t bitsUebrig = 0;
    std::string rest; // the incomplete tail; "" when the bits end on a word
};

struct TBefundKennzahlen {
    enum class Pruefung { Richtig, Fehlt, Unlesbar, Patzer, Unplausibel, Falsch };
    enum class Unplausibel {
        Keine,
        Negativ,
        EntropieUeberLaenge,  // H above the mean code length
        EntropieUeberMaximum, // H above log₂ n
        LaengeUnterEins,
        UeberHundert,
        RedundanzAbEins,
        BitsUnterAnzahl, // fewer bits than characters
    };
    Pruefung pruefung = Pruefung::Richtig;
    TKennwert kennzahl = TKennwert::MittlereLaenge;
    std::string eingabe;
    double gegeben = 0;
    int stellen = 2;
    TPatzer patzer = TPatzer::Keiner;
    TPatzer patzerB = TPatzer::Keiner; // a second slip that gives the same value
    Unplausibel unplausibel = Unplausibel::Keine;
    double vergleich = 0; // the bound that was crossed
    // The later figures that follow correctly from this wrong one, by
    // their formula from the student's own values.
    std::vector<TKennwert> folgen;
    std::uint64_t anzahl = 0; // characters of the text
    int verschiedene = 0;     // different characters
    int bitsJeZeichen = 0;    // ⌈log₂ n⌉
};

struct TBefundPraefix {
    enum class Pruefung {
        Richtig,
        KeineAntwort,
        IstPraefixfrei,   // answered no
        NichtPraefixfrei, // answered yes; the pair zeichen/zeichenB names why
        KeinZeuge,
        ZeugeUnlesbar,
        KeinPaar,          // wort of zeichen does not begin wortB of zeichenB
        BitfolgeEindeutig, // bitfolge has the one reading lesartA
        BitfolgeUnlesbar,  // bitfolge cannot be split into code words
    };
    Pruefung pruefung = Pruefung::Richtig;
    bool praefixfrei = true;
    int zeichen = -1, zeichenB = -1;
    std::string wort, wortB;
    std::string eingabe;
    std::string bitfolge;
    std::vector<int> lesartA, lesartB; // characters of the two readings
};

// The elements of a worked solution that a student can select.
enum class TElementArt { Verbindung, Codewort, Bitfolge, Kennzahl };
enum class TFehlerArt { FalscheSumme, NichtMinimal, NichtPraefixfrei, BitFehlt, FalscheKennzahl };

struct TBefundFehlersuche {
    enum class Pruefung { Richtig, Stimmt, KeineAuswahl };
    Pruefung pruefung = Pruefung::Richtig;
    TFehlerArt art = TFehlerArt::FalscheSumme;
    TElementArt elementArt = TElementArt::Verbindung;
    int nummer = 0; // Verbindung: step from 1; Bitfolge: character from 1
    std::uint64_t gewichtA = 0, gewichtB = 0, summe = 0, summeRichtig = 0;
    std::uint64_t gewicht = 0;
    std::vector<std::uint64_t> kleinere;
    int zeichen = -1, zeichenB = -1;
    std::string wort, wortB, wortRichtig;
    TKennwert kennzahl = TKennwert::MittlereLaenge;
    double wert = 0, wertRichtig = 0;
    int stellen = 2;
    TPatzer patzer = TPatzer::Keiner;
};

struct TBefundPacken {
    enum class Pruefung {
        Richtig,
        Fehlt,
        Unlesbar,
        KeinByte, // a value beyond 0..255
        GruppenAnzahl,
        FalscheGruppe,
        Fuellziffer,
        Positionen,
    };
    enum class Feld { Gruppen, Fuellziffer, Positionen };
    enum class Patzer {
        Keiner,
        Rueckwaerts,
        OhneFuellbits,
        FuellbitsVorn,
        BitsInLetzterGruppe,
        AbNull
    };
    Pruefung pruefung = Pruefung::Richtig;
    Feld feld = Feld::Gruppen;
    Patzer patzer = Patzer::Keiner;
    std::string eingabe;
    int gruppe = 0;
    std::string bits;
    std::int64_t erwartet = 0, gegeben = 0;
    std::uint64_t bitZahl = 0;
    unsigned pad = 0;
    std::vector<int> positionen, positionenGegeben;
};

struct TBefundKanonisch {
    enum class Pruefung {
        Richtig,
        Fehlt,         // zeichen has no word
        KeinBit,       // zeichen's word holds `falsch` at `position`
        FalscheLaenge, // zeichen's word wort has `laenge` bits, not laengeRichtig
        Vertauscht,    // every word is the canonical one with 0 and 1 swapped
        // The words of length `laenge` are the right ones, handed out in
        // another order: zeichen gets wortRichtig, not wort.
        Reihenfolge,
        // The first word of length `laenge` (of zeichen) is wortRichtig,
        // not wort; the rule's numbers below.
        ErstesWort,
        // A later word of its length: after wortVorher (of zeichenB) comes
        // wortRichtig, not wort.
        NichtFortlaufend,
    };
    // How a wrong first word of a length came about.
    enum class Patzer {
        Keiner,
        OhneVerdoppeln, // (first + count) of the length before, not doubled
        OhneAnzahl,     // the first word before doubled, its count not added
    };
    Pruefung pruefung = Pruefung::Richtig;
    Patzer patzer = Patzer::Keiner;
    int zeichen = -1, zeichenB = -1;
    std::string wort, wortRichtig, wortVorher;
    std::string falsch;
    int position = 0;
    std::uint32_t laenge = 0, laengeRichtig = 0;
    // ErstesWort: the first word of length − 1 and how many words that
    // length has, as numbers.
    std::uint64_t ersterVorher = 0, anzahlVorher = 0, ersterRichtig = 0;
    bool kuerzeste = false; // ErstesWort: of the shortest length, all zeros
    // Lengths right: the student's words make a prefix-free code, just not
    // the canonical one.
    bool praefixfrei = false;
};

// Which code of "Shannon-Fano und Huffman" is shorter.
enum class TKuerzer { ShannonFano, Huffman, Gleich };

struct TBefundVergleich {
    enum class Pruefung {
        Richtig,
        Fehlt,      // feld is empty; Wahl: nothing chosen
        Unlesbar,   // feld holds no whole number of bits
        Vertauscht, // the two totals swapped
        Falsch,     // feld's total is gegeben, not richtig
        FalscheWahl,
    };
    enum class Feld { ShannonFano, Huffman, Wahl };
    // How a wrong total came about.
    enum class Patzer {
        Keiner,
        MitHuffman,      // Fano's total given as Huffman's
        MitFano,         // Huffman's total given as Fano's
        Shannon,         // the total of Shannon's code, not Fano's split
        FesteLaenge,     // ⌈log₂ n⌉ bits a character
        AchtBit,         // 8 bits a character
        SummeDerLaengen, // the code lengths added up, not weighted by the counts
    };
    Pruefung pruefung = Pruefung::Richtig;
    Feld feld = Feld::ShannonFano;
    Patzer patzer = Patzer::Keiner;
    std::string eingabe;
    std::uint64_t gegeben = 0, richtig = 0;
    std::uint64_t fano = 0, huffman = 0; // the right totals
    TKuerzer gewaehlt = TKuerzer::Gleich, kuerzer = TKuerzer::Gleich;
};

// A user error about tasks and their codes.
enum class TUebungsFehler {
    CodeLaenge,           // not six characters
    CodeZeichen,          // a character outside the code alphabet
    CodeUnbekannt,        // no task has this code
    EigenerText,          // the code of an own-text task, without its text
    AndererText,          // the code of an own-text task, with another text
    ZuWenigZeichen,       // an own text with fewer than two different characters
    ZuVieleZeichen,       // an own text with more different characters than a task can show
    KeinWort,             // no entry of the word list fits level and tie mode
    EigeneHaeufigkeiten,  // the code of a task from own counts, without them
    AndereHaeufigkeiten,  // the code of a task from own counts, with other counts
    ZuVieleHaeufigkeiten, // own counts for more different characters than a task can show
};

// A verdict: the facts of the first check that failed, or of a right
// answer, and the places to mark.
struct TBefund {
    std::variant<TBefundVerbinden, TBefundCodes, TBefundCodieren, TBefundDecodieren,
                 TBefundKennzahlen, TBefundPraefix, TBefundFehlersuche, TBefundPacken,
                 TBefundKanonisch, TBefundVergleich>
        fakten;
    std::vector<TMarke> marken;

    bool richtig() const {
        return std::visit(
            [](const auto& f) {
                using F = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<F, TBefundVerbinden>)
                    return f.pruefung == F::Pruefung::Angenommen ||
                           f.pruefung == F::Pruefung::Fertig;
                else
                    return f.pruefung == F::Pruefung::Richtig;
            },
            fakten);
    }
};
