// SPDX-License-Identifier: GPL-3.0-or-later
// The full code table of a code tree and the figures that say how good its
// code is: entropy, mean code length, efficiency and redundancy, against a
// fixed-length code and 8-bit ASCII.
//
// A damaged code file may hold a tree 65,534 levels deep: its code words
// together would be half a billion bits. So a row holds only its word's
// length, its leaf and a short form for a cell; the whole word is built
// when it is asked for (codewort), for the CSV or a tooltip.
#pragma once

#include "coder/Huffman.h"
#include "teaching/Codebaum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using THaeufigkeiten = std::array<std::uint32_t, 256>;

struct TCodewortAngabe {
    // Words up to this length show whole in a cell. The counts of the
    // deepest trees grow like Fibonacci numbers: a tree built from counts
    // would need more characters than 32 bits can count to get this deep,
    // so only a damaged tree has longer words.
    static constexpr std::size_t kGanzBis = 64;
    // A longer word shows its first and last bits and its length.
    static constexpr std::size_t kAnfang = 24;
    static constexpr std::size_t kEnde = 8;

    // The leaf in TCodeTabelle::baum, -1 when the character has no leaf.
    int blatt = -1;
    std::size_t laenge = 0;
    // As a cell shows it: "0110", or "1111…10 (32 767 Bit)".
    std::string zelle;

    std::size_t size() const { return laenge; }
    // The window of today reads a row's word as text: it gets the cell's
    // form, which is the whole word for every tree built from counts.
    operator const std::string&() const { return zelle; }
};

struct TCodeZeile {
    unsigned char zeichen = 0;
    std::uint64_t haeufigkeit = 0;
    // p = Häufigkeit / Anzahl Zeichen; 0 when counts are unknown.
    double relativ = 0;
    TCodewortAngabe codewort;
    // p · l, the row's share of the mean code length.
    double anteil = 0;
};

struct TKennzahlen {
    std::uint64_t anzahlZeichen = 0;
    // Distinct characters, at most 256 even when a damaged tree holds one
    // character on many leaves.
    int verschiedeneZeichen = 0;
    double entropie = 0;        // H = −Σ p·log₂ p, bits per character
    double mittlereLaenge = 0;  // L = Σ p·l
    double effizienz = 0;       // H / L in percent
    double redundanz = 0;       // L − H
    int bitsProZeichenFest = 0; // ⌈log₂ n⌉
    std::uint64_t bitsFest = 0;
    std::uint64_t bitsAscii = 0;
    std::uint64_t bitsHuffman = 0; // Σ Häufigkeit · l
    // As the program computes it; only after an encoding that went through.
    std::optional<std::int32_t> komprimierungsgrad;
};

struct TCodeTabelle {
    // Highest frequency first, among equal frequencies ascending code; a
    // character on several leaves of a damaged tree has a row for each, in
    // the tree's order.
    std::vector<TCodeZeile> zeilen;
    // False for a tree read from a code file: it stores no counts, so rows
    // and codes come from its leaves and the figures that need counts are
    // not known.
    bool haeufigkeitenBekannt = false;
    TKennzahlen kennzahlen;

    // How the words are read from the tree, 64 bits at a time: a damaged
    // tree's words run to half a billion bits in all. A node at a depth
    // that is a multiple of 64 is a "Stamm"; every node keeps the bits of
    // its path below its nearest Stamm (rest), and every Stamm the 64 bits
    // above it (block) and the Stamm 64 levels higher (vorher).
    struct TWeg {
        std::uint64_t rest = 0;
        std::uint64_t block = 0;
        int stamm = -1;
        int vorher = -1;
        std::uint32_t tiefe = 0;
    };
    TCodebaum baum;
    std::vector<TWeg> wege;
    // Leaves with a character, and the distinct characters on them: more
    // leaves than characters means a damaged tree (duplicate leaves).
    std::size_t blaetter = 0;
    std::size_t zeichenImBaum = 0;
    bool doppelteBlaetter() const { return blaetter > zeichenImBaum; }
};

// The table of a tree. With counts, one row for each character counted,
// whose word is the coder's (the last leaf of the character in preorder);
// without them, as for a tree from a code file, one row for each leaf. The
// ratio is the coder's, when an encoding went through.
TCodeTabelle codeTabelle(const std::optional<THaeufigkeiten>& haeufigkeit, TCodebaum baum,
                         std::optional<std::int32_t> komprimierungsgrad = std::nullopt);

// Reads the coder's tree, and its counts when the tree was built from them;
// the ratio when its last encoding went through.
TCodeTabelle codeTabelle(const Tkomprimierung& coder);

// The whole code word of a row; into a buffer that is used again, for
// many rows.
std::string codewort(const TCodeTabelle& tabelle, const TCodeZeile& zeile);
void codewort(const TCodeTabelle& tabelle, const TCodeZeile& zeile, std::string& ziel);

// For the window of today, which shows them; the same texts as
// erklaerungKomprimierungsgrad() and hinweisKeineHaeufigkeiten().
extern const std::string kErklaerungKomprimierungsgrad;
extern const std::string kHinweisKeineHaeufigkeiten;
