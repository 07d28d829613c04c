// SPDX-License-Identifier: GPL-3.0-or-later
// The prefix codes that Huffman's is measured against, each built from the
// counts by a fixed rule so that a result can be checked by hand: the code
// of fixed length, Shannon's code, Fano's split (Shannon-Fano) and the best
// code under a length limit (package-merge). And the totals of a code given
// by its lengths, and Huffman's total from the coder's own tree.
#pragma once

#include "teaching/Codebaum.h"
#include "teaching/Codetabelle.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A code length for every character code; 0 for a character without a word.
using TLaengen = std::array<std::uint32_t, 256>;

// A code by its words: for every character code its word of '0' and '1'
// and the word's length; empty and 0 for a character without one.
struct TCode {
    TLaengen laenge{};
    std::array<std::string, 256> wort{};
};

// The characters with a count above 0.
int verschiedeneZeichen(const THaeufigkeiten& haeufigkeit);
// The number of characters counted, N.
std::uint64_t anzahlZeichen(const THaeufigkeiten& haeufigkeit);

// Σ h·l over the characters: the bits a text with these counts takes under
// a code with these lengths.
std::uint64_t summeBits(const THaeufigkeiten& haeufigkeit, const TLaengen& laengen);

// The longest length, 0 when there is none.
std::uint32_t laengstes(std::span<const std::uint32_t> laengen);

// ⌈log₂ n⌉ bits tell n characters apart; 0 for fewer than two.
std::uint32_t festeLaenge(int verschiedene);

// The code of fixed length: every character that occurs gets its rank
// among them, counted in ascending character code from 0, in ⌈log₂ n⌉ bits.
TCode festerCode(const THaeufigkeiten& haeufigkeit);

// Shannon's code. The characters in order of count, highest first, equal
// counts by ascending character code. A character of count h in a text of
// N gets the length l = ⌈−log₂(h/N)⌉, computed exactly as the least l with
// h·2^l ≥ N, and as its word the first l bits of the binary fraction
// F = (the counts of the characters before it) / N. A single character
// gets the empty word.
TCode shannonCode(const THaeufigkeiten& haeufigkeit);

// Fano's split, so that the result is one and can be checked: the
// characters in order of count, highest first, equal counts by ascending
// character code; the list is split at the first place where the upper
// part's count and the lower part's differ least; the upper part gets 0,
// the lower part 1; each part is split again until it holds one character.
// A single character gets the empty word.
TCode shannonFanoCode(const THaeufigkeiten& haeufigkeit);

// Σ h·l of the tree that the coder builds from these counts, with its
// tie-breaks; 0 when the coder refuses the counts (fewer than two
// characters among the codes 1 to 255).
std::uint64_t huffmanBits(const THaeufigkeiten& haeufigkeit);

// The length of every character's word in a code tree: the depth of its
// last leaf in preorder, where the coder's code table takes its word from.
TLaengen laengenImBaum(const TCodebaum& baum);

// The lengths of the best prefix code whose words have at most maxLaenge
// bits, by package-merge: the least Σ w·l under that limit. A weight of 0
// gets the length 0, a single weight above 0 the length 1.
//
// Precondition: 2^maxLaenge is at least the number of weights above 0, so
// that such a code exists; a smaller limit is raised to that.
//
// Where several codes are best, the one taken is fixed: the weights in
// ascending order, equal weights by descending index, and in each merge a
// single weight before a package of equal weight; so among equal weights
// the lower index never gets the longer word.
std::vector<std::uint32_t> begrenzteLaengen(std::span<const std::uint64_t> gewichte,
                                            std::uint32_t maxLaenge);
TLaengen begrenzteLaengen(const THaeufigkeiten& haeufigkeit, std::uint32_t maxLaenge);
