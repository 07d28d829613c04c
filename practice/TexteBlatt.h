// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of a worksheet: its head, the pieces of its tasks and the
// solution pages.
#pragma once

#include "practice/Befund.h"

#include <cstdint>
#include <string>
#include <string_view>

// The head of the task pages.
std::string blattTitel();
std::string blattName();
std::string blattDatum();
std::string blattEinstellungen(TStufe stufe, TGleichstand gleichstand);
std::string blattCodeHinweis();
// One of several versions: "Gruppe A", and the heads with it.
std::string blattGruppe(std::string_view gruppe);
std::string blattGruppenTitel(std::string_view gruppe);
std::string blattLoesungenGruppe(std::string_view gruppe);

// A task's title, its code, and its pieces.
std::string blattAufgabeTitel(int nummer, TAufgabenArt art);
std::string blattCode(std::string_view code);
std::string blattText(std::string_view text);
std::string blattBitfolge(std::string_view bits);
std::string blattBaumPlatz();
// "Fehler finden" on paper, where the wrong element is circled.
std::string blattFehlerFinden();
std::string blattPraefixAntwort();
std::string blattPackenGruppen();
std::string blattPackenFuellziffer();
std::string blattPackenNullgruppen();
std::string blattVerbindungen();
std::string blattProbetext();
std::string blattKennzahlen();
// "Shannon-Fano und Huffman": the lines to fill in.
std::string blattFanoBits();
std::string blattHuffmanBits();
std::string blattKuerzer();

// The captions of a table's columns.
std::string spalteZeichen();
std::string spalteHaeufigkeit();
std::string spalteCodewort();
std::string spalteBits();
std::string spalteLaenge();
std::string spalteShannonFano();
std::string spalteHuffman();

// A figure's caption with its unit, for a line to fill in or the solution.
std::string kennzahlZeile(TKennwert kennzahl);

// The solution pages.
std::string blattLoesungenTitel();
std::string blattLoesungTitel(int nummer, TAufgabenArt art);
// One merge: "2 + 3 = 5".
std::string blattVerbindung(int nummer, std::uint64_t a, std::uint64_t b, std::uint64_t summe);
std::string blattGesamtBits(std::uint64_t bits);
// The left/right rule, and that 0 and 1 may be swapped at any node.
std::string blattSeitenHinweis();
// For a task with ties that change the shape: other Huffman trees are
// right too.
std::string blattGleichstandHinweis(std::uint64_t bits);
// "Codetabelle angeben": what else is right, a Huffman code or any optimal
// prefix-free code.
std::string blattOptimalHinweis(std::uint64_t bits, bool huffman);
// "Kennzahlen": the efficiency and the redundancy from the rounded L and H.
std::string blattKennzahlenWege(const std::string& effizienz, const std::string& redundanz);
std::string blattPraefixfrei();
std::string blattNichtPraefixfrei(unsigned char a, std::string_view wortA, unsigned char b,
                                  std::string_view wortB);
std::string blattZweiLesarten(std::string_view bits, std::string_view lesartA,
                              std::string_view lesartB);
std::string blattRest(std::string_view rest);
std::string blattKeineNullgruppen();
// "Kanonischer Code": the three steps of the rule, with their numbers.
std::string blattKanonischAnzahlen();
std::string blattKanonischAnzahl(std::uint32_t laenge, std::uint64_t anzahl);
std::string blattKanonischErste();
// "Länge 3: (2 + 1) · 2 = 6 = 110".
std::string blattKanonischErstes(std::uint32_t laenge, std::uint64_t ersterDavor,
                                 std::uint64_t anzahlDavor, std::uint64_t erster,
                                 std::string_view bits);
std::string blattKanonischVergabe();
// "Shannon-Fano und Huffman": Fano's splits, one line each ("Präfix 0:
// e | ul (19 : 17)"; the whole list has the empty prefix), the two sums and
// what follows.
std::string blattFanoTeilungen();
std::string blattFanoTeilung(std::string_view praefix, std::string_view oben,
                             std::string_view unten, std::uint64_t summeOben,
                             std::uint64_t summeUnten);
std::string blattFanoSumme(std::string_view rechnung);
std::string blattHuffmanSumme(std::string_view rechnung);
std::string blattVergleichErgebnis(std::uint64_t fano, std::uint64_t huffman);

// The foot of a page: "Seite 3".
std::string blattSeite(int seite);
