// SPDX-License-Identifier: GPL-3.0-or-later
// The coder's line steps written out plainly, one character at a time, as
// the oracle for the fast paths: bit strings as text, groups read eight
// characters at a time, zero groups put back by inserting text.
#pragma once

#include "coder/Huffman.h"

#include <array>
#include <cstdint>
#include <string>

namespace referenz {

// The code table from the counts, by the sorted-list merge with its
// tie-breaks, built on plain vectors instead of the library's list.
TcodierTabelle codeTabelle(const std::array<std::uint32_t, 256>& haeufigkeit);

struct Kodiert {
    TZeilen binaer;
    TZeilen ascii;
    std::int32_t fehler = 0;
    std::int32_t zeichenAnzahl = 0;
    std::int32_t byteAnzahl = 0;
};

// Encodes the lines with a ready code table, one character and one group
// at a time.
Kodiert codiereZeilen(const TcodierTabelle& tabelle, const TZeilen& eingabe);

// Decodes one pair of lines by walking the tree bit by bit. The pad
// character must be a digit.
std::string dekodiereZeile(const TBinTreeNode* wurzel, const std::string& gepackt,
                           const std::string& positionen);

} // namespace referenz
