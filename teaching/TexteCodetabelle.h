// SPDX-License-Identifier: GPL-3.0-or-later
// The captions and explanations of the code table and its figures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The captions of the table's columns, left to right.
std::vector<std::string> codetabelleSpalten();

// The captions of the figures, with their units.
std::string bezeichnungAnzahlZeichen();
std::string bezeichnungVerschiedeneZeichen();
std::string bezeichnungEntropie();
std::string bezeichnungMittlereLaenge();
std::string bezeichnungEffizienz();
std::string bezeichnungRedundanz();
std::string bezeichnungBitsFest(int bitsProZeichen);
std::string bezeichnungBitsAscii();
std::string bezeichnungBitsHuffman();
std::string bezeichnungKomprimierungsgrad();

// A figure's formula and what it means, by the name of its field
// ("Entropie", "MittlereLaenge", …); empty for an unknown name.
std::string erlaeuterungKennzahl(std::string_view schluessel);

// What the program's ratio counts, in one sentence.
std::string erklaerungKomprimierungsgrad();
// Why a tree from a code file shows no counts.
std::string hinweisKeineHaeufigkeiten();
// A damaged tree: more leaves than characters, since some character stands
// on several leaves.
std::string hinweisDoppelteBlaetter(std::size_t blaetter, std::size_t zeichen);
// A long code word in a cell: its first and last bits and its length.
std::string codewortGekuerzt(std::string_view anfang, std::string_view ende, std::size_t laenge);
