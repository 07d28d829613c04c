// SPDX-License-Identifier: GPL-3.0-or-later
// The packer: a line's codes packed into groups of eight bits, most
// significant bit first, without the bit string being written first; the
// zero groups taken out into a positions line; the bit string read back
// from the groups.
#pragma once

#include "platform/Bits.h"
#include "platform/Compiler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Code of each character as a string of '0' and '1'; empty without a leaf.
using TcodierTabelle = std::array<std::string, 256>;

namespace packer {

// Lines longer than this are refused; also the highest group number that a
// positions line can hold.
inline constexpr std::size_t kMaxZeile = 255;

// A code as the packer takes it: its bits, right-aligned, and its length
// in one word, so that one load brings both.
struct CodeEintrag {
    static constexpr std::uint64_t aus(std::uint64_t bits, std::uint64_t laenge) {
        return bits | (laenge << 32);
    }
    static constexpr unsigned laenge(std::uint64_t eintrag) {
        return static_cast<unsigned>(eintrag >> 32);
    }
    static constexpr std::uint64_t bits(std::uint64_t eintrag) { return eintrag & 0xFFFFFFFFu; }
};

// Each character's code as a CodeEintrag, ready for the packer. Codes
// longer than kKurz bits (only from very skewed counts) go in bit by bit.
struct CodeTafel {
    static constexpr unsigned kKurz = 32;
    std::array<std::uint64_t, 256> eintrag{};
    std::size_t maxLaenge = 0;
    // When no code is longer than 16 bits: the codes of two characters in
    // one entry, indexed by the first character | the second << 8, so that
    // the packer takes two characters a step.
    std::vector<std::uint64_t> paare;

    // Building the pair table costs about as much as packing a few
    // thousand characters, so short texts go without it.
    static constexpr std::size_t kPaareAb = 4096;

    // The table for this code table and a text of this many characters.
    CodeTafel(const TcodierTabelle& tabelle, std::size_t zeichen);
};

// Bits of the accumulator not yet stored, and where the next group goes.
struct Packer {
    unsigned char* g;
    std::uint64_t akku = 0;
    unsigned offen = 0; // 0..7 between steps

    // Adds a code of up to 32 bits, given as a CodeEintrag. The whole
    // bytes then in the accumulator (at most five) are stored at once as
    // eight bytes, of which offen / 8 count, so the step has no branch on
    // the bit count.
    void schiebe(std::uint64_t e) {
        const unsigned len = CodeEintrag::laenge(e);
        akku = (akku << len) | CodeEintrag::bits(e);
        offen += len;
        // The offen bits, left-aligned; two shifts, so that no shift is by 64.
        platform::store64BigEndian(g, (akku << 1) << (63 - offen));
        g += offen >> 3;
        offen &= 7;
    }
};

struct GepackteZeile {
    std::size_t gruppen = 0; // groups of the padded bit string, zero groups included
    std::size_t bits = 0;    // length of the bit string without pad
    unsigned pad = 0;
};

// The room that packe needs for a line of n characters: its groups and the
// eight-byte stores behind them.
inline std::size_t platzFuer(const CodeTafel& tafel, std::size_t n) {
    return (n * tafel.maxLaenge) / 8 + 16;
}

// Packs a line into its groups, exactly as the padded bit string would give
// them. ziel receives the groups, zero groups included; it has
// platzFuer(zeile.size()) bytes.
GepackteZeile packe(const CodeTafel& tafel, const TcodierTabelle& tabelle, std::string_view zeile,
                    unsigned char* ziel);

// Packs two lines as packe does, side by side, so that the two chains of
// shifts and stores do not wait on each other. Needs the pair table.
void packeZwei(const CodeTafel& tafel, std::string_view a, unsigned char* zielA, std::string_view b,
               unsigned char* zielB, GepackteZeile& ergebnisA, GepackteZeile& ergebnisB);

// Writes the bit string of a line, read back from its groups, to ziel:
// z.gruppen * 8 characters, of which the first z.bits are the bit string
// (the pad is no part of it). Gives whether any group is zero, found on
// the way, so that lines without one need no search of their own.
bool schreibeBitText(const unsigned char* gruppen, const GepackteZeile& z, char* ziel);

// Copies a line's groups to bits and to ascii and gives whether any group is
// zero, found on the way, so that lines without one need no search of their
// own. ascii may be gruppen itself or lie before it; all three have 8 bytes
// of room behind the groups, which are read or overwritten.
inline bool verteileGruppen(const unsigned char* gruppen, std::size_t anzahl, unsigned char* bits,
                            unsigned char* ascii) {
    // Eight groups a step. Each word is loaded before it is stored, and
    // ascii lies at or before gruppen, so no store reaches a group not
    // yet loaded.
    bool null = false;
    for (std::size_t j = 0; j < anzahl; j += 8) {
        std::uint64_t w = platform::load64(gruppen + j);
        std::memcpy(bits + j, &w, 8);
        std::memcpy(ascii + j, &w, 8);
        // The bytes behind the line are no groups of it.
        if (const std::size_t rest = anzahl - j; rest < 8)
            w = platform::ohneBytesHinter(w, rest);
        null |= platform::enthaeltNullbyte(w);
    }
    return null;
}

// The packed line and the positions line of a line whose groups hold a
// zero group, written one behind the other to ziel, which lies apart from
// gruppen and has anzahl + 8 bytes of room: the groups that are not zero,
// the pad digit, then the numbers (from 1) of the zero groups; the bytes
// behind them may be overwritten. Gives the length
// of the packed line with its pad digit, or 0 when a zero group lies
// beyond number 255, which a positions line cannot hold.
std::size_t trenneNullgruppen(const unsigned char* gruppen, std::size_t anzahl, unsigned pad,
                              unsigned char* ziel);

// Takes the zero groups out of gruppen[0, anzahl) and writes their numbers
// (1-based) to positionen. Gives the number of groups left, or nothing
// changed and false when a zero group lies beyond number 255, which a
// positions line cannot hold.
bool entferneNullgruppen(unsigned char* gruppen, std::size_t anzahl, std::string& positionen,
                         std::size_t& uebrig);

} // namespace packer
