// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the comparison of methods: the names of the methods and
// columns, what each stored form counts, the steps of the canonical code
// and of arithmetic coding, and the messages of the command line. Each
// template goes through uebersetze with the context "Vergleich".
#pragma once

#include "teaching/Verfahren.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The name of a row: "Huffman, höchstens 12 Bit".
std::string verfahrensName(TVerfahren verfahren, std::uint32_t grenze);
// How the method finds its code, for a tooltip.
std::string verfahrensErklaerung(TVerfahren verfahren);
// The captions of the table's columns, left to right.
std::vector<std::string> vergleichSpalten();
// What a column means, for a tooltip; in the order of vergleichSpalten.
std::vector<std::string> vergleichSpaltenErklaerung();
// What the receiver is given, and how its bits are counted.
std::string speicherErklaerung(TSpeicherform form);

// The figures as the window shows them; "–" for what is not known.
std::string anzeigeBits(const TVerfahrensZeile& zeile);
std::string anzeigeBitsJeZeichen(const TVerfahrensZeile& zeile);
std::string anzeigeEffizienz(const TVerfahrensZeile& zeile);
std::string anzeigeSpeicher(const TVerfahrensZeile& zeile);

// The notes above the table.
std::string hinweisOhneHaeufigkeiten();
std::string hinweisDoppelteZeichen();
// Why a row's code cannot be stored or built.
std::string hinweisNichtDeflate(std::uint32_t laengstes);
std::string hinweisKeinKanonischerCode(std::uint32_t laengstes);

// The chooser of the length limit.
std::string grenzeBeschriftung();
std::string grenzeErklaerung(std::uint32_t kuerzeste, std::uint32_t laengste);

// The table of words of the selected row.
std::string woerterTitel(TVerfahren verfahren, std::uint32_t grenze);
std::vector<std::string> woerterSpalten(bool mitWort);
std::string woerterKeine(TVerfahren verfahren);

// ------------------------------------------------------------- Kanonisch

std::string kanonischTitel(TVerfahren verfahren, std::uint32_t grenze);
std::string kanonischSchrittLaengen();
std::string kanonischSchrittAnzahl();
std::string kanonischSchrittErster();
std::string kanonischSchrittWoerter();
std::string kanonischErsterFormel();
// The captions of the steps' tables: length, count and first word; and
// character, length and word.
std::vector<std::string> kanonischAnzahlSpalten();
std::vector<std::string> kanonischWoerterSpalten();

std::string gespeichertTitel();
std::string gespeichertErklaerung();
// Symbol, what it stands for, extra bits.
std::vector<std::string> gespeichertSpalten();
// What a symbol of the stored lengths stands for: "Länge 3", "3 × Länge 3",
// "65 × 0".
std::string symbolBedeutung(const kanonisch::TLaengenSymbol& symbol, std::uint32_t laenge);
std::string laengencodeTitel();
// Symbol, count, length, word.
std::vector<std::string> laengencodeSpalten();
// The lengths of the code-length code in their stored order.
std::string laengencodeReihenfolge();
// The sum of the stored form, part by part.
std::string gespeichertSumme(const kanonisch::TDeflateForm& form);
// The same code as the .hfm file's tree.
std::string hfmVergleich(std::uint64_t hfmBits, std::uint64_t deflateBits);

// ---------------------------------------------------------- Arithmetisch

std::string arithmetischTitel();
std::string arithmetischErklaerung();
std::vector<std::string> arithmetischSpalten();
// The share of a character: "3/11 bis 5/11".
std::string arithmetischAnteil(std::uint64_t davor, std::uint64_t h, std::uint64_t summe);
// The result: the bits written, their number, and N·H.
std::string arithmetischErgebnis(std::string_view bits, std::uint64_t anzahl, double nMalH);
// A longer text shows its figures only.
std::string arithmetischNurZahlen(std::uint64_t zeichen, std::uint64_t bits, double nMalH);
std::string arithmetischUnbekannt();

// ---------------------------------------------------------- Befehlszeile

// What can be wrong with bitwerk --vergleich.
enum class TVergleichFehler {
    KeineDatei,       // no file named after --vergleich
    OptionOhneWert,   // detail: the option
    UnbekannteOption, // detail: the option as typed
    KeineGrenze,      // detail: the value of --max-laenge as typed
    GrenzeZuKlein,    // detail: the limit, detail2: 2^limit, detail3: the characters
    NichtLesbar,      // detail: the file, detail2: the cause
    Nullzeichen,      // detail: the line's number
    ZuWenigeZeichen,
};

// The message for an error, without the program's name.
std::string text(TVergleichFehler fehler, std::string_view detail = {},
                 std::string_view detail2 = {}, std::string_view detail3 = {});

// The options for --help, one line each.
std::vector<std::string> vergleichHilfe();

// One line of the table: name, bits, bits per character with four
// decimals, bits of the stored code, separated by tabs; an empty field for
// what does not exist.
std::string tabellenZeile(const TVerfahrensZeile& zeile, std::uint32_t grenze);
