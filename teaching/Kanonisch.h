// SPDX-License-Identifier: GPL-3.0-or-later
// Canonical codes, as real formats keep them: only the length of every
// word is stored, and the words follow from the lengths by the rule of
// DEFLATE (RFC 1951, 3.2.2). And the stored form of the lengths as a
// DEFLATE block header has it (RFC 1951, 3.2.7): runs coded with the
// symbols 16, 17 and 18, and those symbols coded by a code of their own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kanonisch {

// Words up to this length are built; a code tree read from a damaged file
// may be far deeper, and its lengths give no canonical code here.
inline constexpr std::uint32_t kLaengstesWort = 63;
// DEFLATE stores lengths up to 15.
inline constexpr std::uint32_t kLaengsteDeflate = 15;

// Whether the lengths (0: the symbol has no word) make a prefix code: no
// length above kLaengstesWort, and the Kraft sum Σ 2^−l at most 1.
bool moeglich(std::span<const std::uint32_t> laengen);

// The canonical code of RFC 1951, 3.2.2, in its three steps.
struct TSchritte {
    // The longest length; the vectors below have laengste + 1 places,
    // indexed by the length, with place 0 unused.
    std::uint32_t laengste = 0;
    // Step 1: how many words each length has (bl_count).
    std::vector<std::uint64_t> anzahl;
    // Step 2: the first word of each length (next_code):
    // erster[l] = (erster[l − 1] + anzahl[l − 1]) · 2.
    std::vector<std::uint64_t> erster;
    // Step 3: the words in symbol order; each length hands out its words
    // from erster[l] on, one after the other. Empty for a symbol without
    // a length.
    std::vector<std::string> woerter;
};

// Precondition: moeglich(laengen).
TSchritte code(std::span<const std::uint32_t> laengen);

// One symbol of the stored lengths. 0 to 15 is a length itself; 16 repeats
// the length before it 3 to 6 times (2 extra bits), 17 writes 3 to 10
// zeros (3 extra bits), 18 writes 11 to 138 zeros (7 extra bits).
struct TLaengenSymbol {
    std::uint32_t symbol = 0;
    // How many lengths it stands for.
    std::uint32_t anzahl = 1;
    std::uint32_t extraBits = 0;
    // The value of the extra bits: anzahl less the least count of the
    // symbol.
    std::uint32_t extraWert = 0;
};

// The order in which a header stores the lengths of the code-length code.
inline constexpr std::array<std::uint32_t, 19> kReihenfolge = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                               11, 4,  12, 3, 13, 2, 14, 1, 15};

// The lengths of the 256 characters stored as a DEFLATE header stores
// those of its literal code. What is counted, in this order:
// - 8 bits: the number of lengths stored, less one; the lengths of the
//   characters from code 0 up to the last character with a word (DEFLATE's
//   HLIT, here for 1 to 256 lengths);
// - 4 bits: the number of lengths of the code-length code, less four
//   (HCLEN);
// - 3 bits for each of those lengths, in the order kReihenfolge, up to the
//   last that is not 0 and at least four;
// - the stored lengths as symbols of the code-length code: each symbol's
//   word and its extra bits.
// Runs are taken greedily from the front: a run of zeros by as many 18 as
// fit, then one 17, then single zeros; a run of another length by the
// length once, then as many 16 as fit, then the length alone. The
// code-length code is the best code of at most 7 bits for the symbols'
// counts (package-merge, ties as there), its words canonical; a single
// symbol gets one bit. The distance code and the block's own three header
// bits are not counted: the comparison has no distances.
struct TDeflateForm {
    std::uint32_t anzahlLaengen = 0;
    std::vector<TLaengenSymbol> symbole;
    std::array<std::uint64_t, 19> haeufigkeit{};
    std::array<std::uint32_t, 19> codeLaenge{};
    std::array<std::string, 19> codeWort{};
    // The lengths of the code-length code stored, four to 19.
    std::uint32_t hclen = 4;

    std::uint64_t bitsAnzahl = 8;
    std::uint64_t bitsHclen = 4;
    std::uint64_t bitsCodeLaengen = 0;
    std::uint64_t bitsSymbole = 0;
    std::uint64_t bits() const { return bitsAnzahl + bitsHclen + bitsCodeLaengen + bitsSymbole; }
};

// Nothing when a length is above kLaengsteDeflate or none is above 0.
std::optional<TDeflateForm> deflateForm(std::span<const std::uint32_t, 256> laengen);

} // namespace kanonisch
