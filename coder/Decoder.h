// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder: a packed line's zero groups put back, and its bits decoded
// through lookup tables, or bit by bit along the tree when the tree is
// damaged.
#pragma once

#include "coder/Beobachter.h"
#include "library/treeclss.h"
#include "platform/Compiler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace decoder {

// Zero bytes behind a line's bytes, so that the readers may load eight
// bytes at any bit of the line.
inline constexpr std::size_t kNachlauf = 16;

// The bytes of a packed line with its zero groups put back, as the bit
// string would hold them, followed by kNachlauf zero bytes. Each group goes
// in where its eight zeros would be inserted into the bit string: at byte
// k - 1, or at the end when that lies beyond it; a position of code 0,
// which no encoding writes, at the start.
void stelleGruppenHer(std::string_view daten, std::string_view positionen,
                      std::vector<unsigned char>& bytes);

// The walk bit by bit along bits [pos, bitZahl), for any tree. It ends in
// every case:
// - an empty tree decodes nothing: the line stays empty;
// - a root that is a leaf has the empty code and could never consume a
//   bit: the line stays empty;
// - a bit that selects a missing child drops the code begun so far,
//   that bit included; the walk goes on at the root with the next bit;
// - a leaf without a Huffman element has no character: its code is
//   dropped likewise;
// - bits that run out inside a code are dropped.
void gehe(const TBinTreeNode* wurzel, const unsigned char* bytes, std::size_t pos,
          std::size_t bitZahl, std::string& text);
// The same walk, telling the listener of every bit and every code.
void gehe(const TBinTreeNode* wurzel, const unsigned char* bytes, std::size_t pos,
          std::size_t bitZahl, std::string& text, TSchrittBeobachter& beobachter);

// Decodes with tables indexed by the next kBits bits. Built only for trees
// whose inner nodes all have two children, so that every path ends in a
// leaf. The main table gives up to three whole codes at once; the single
// table gives one code, for the last bits of a line. Codes longer than
// kBits continue bit by bit from the node the table reached.
class Dekodierer {
  public:
    static constexpr unsigned kBits = 12;

    // Builds the tables; the tree must pass passt().
    explicit Dekodierer(const TBinTreeNode* wurzel);

    // Whether the table decoder can take this tree: every inner node has
    // two children and every leaf a Huffman element.
    static bool passt(const TBinTreeNode* wurzel);

    // Decodes bits [0, bitZahl) of bytes, which holds at least kNachlauf
    // readable bytes past the last bit, into aus, which has room for
    // bitZahl + 4 characters. Gives the number of characters; bits that end
    // inside a code are dropped, as in the walk. The bits behind bitZahl
    // may have any value.
    std::size_t dekodiere(const unsigned char* bytes, std::size_t bitZahl, char* aus) const;

  private:
    // A single-table entry whose code is longer than kBits; its low bits
    // number the node the table reached.
    static constexpr std::uint32_t kLang = 0x80000000u;

    // Fields of a single-table entry: the character and the code length.
    static constexpr unsigned kEinzelZeichenMaske = 0xFF;
    static constexpr unsigned kEinzelLaengeShift = 8;
    static constexpr unsigned kEinzelLaengeMaske = 0xFF;
    static std::uint32_t einzelEintrag(unsigned char zeichen, unsigned laenge) {
        return (laenge << kEinzelLaengeShift) | zeichen;
    }
    static unsigned char einzelZeichen(std::uint32_t e) {
        return static_cast<unsigned char>(e & kEinzelZeichenMaske);
    }
    static unsigned einzelLaenge(std::uint32_t e) {
        return (e >> kEinzelLaengeShift) & kEinzelLaengeMaske;
    }

    // Fields of a main-table entry: the total code length of its codes in
    // the low six bits, so that a shift by the entry takes them off the
    // bits; the number of codes, 0 to 3, 0 when the next code is longer
    // than kBits; the characters, the first one lowest.
    static constexpr unsigned kAnzahlShift = 6;
    static constexpr unsigned kZeichenShift = 8;
    static std::uint32_t mehrEintrag(std::uint32_t zeichen, unsigned laenge, unsigned anzahl) {
        return (zeichen << kZeichenShift) | (anzahl << kAnzahlShift) | laenge;
    }
    static unsigned laengeVon(std::uint32_t e) { return e & 63; }
    static unsigned anzahlVon(std::uint32_t e) { return (e >> kAnzahlShift) & 3; }
    // Writes the entry's characters to aus, four bytes of which may be
    // overwritten, and gives the place behind them.
    static char* schreibeZeichen(char* aus, std::uint32_t e) {
        if constexpr (platform::kLittleEndian) {
            const std::uint32_t zeichen = e >> kZeichenShift;
            std::memcpy(aus, &zeichen, 4); // the characters, lowest byte first
        } else {
            aus[0] = static_cast<char>(e >> kZeichenShift);
            aus[1] = static_cast<char>(e >> (kZeichenShift + 8));
            aus[2] = static_cast<char>(e >> (kZeichenShift + 16));
        }
        return aus + anzahlVon(e);
    }
    // The entry for the codes that lie whole within the first `bits` of
    // the kBits of index, up to three.
    std::uint32_t ganzeCodes(std::uint32_t index, unsigned bits) const;

    // The bits from pos on, most significant first; at least 57 are valid.
    static std::uint64_t lade(const unsigned char* bytes, std::size_t pos);

    // Where decoding stands: the next bit and the next character's place.
    struct Stand {
        std::size_t pos;
        char* aus;
    };
    // One code longer than kBits, from pos; pos goes to bitZahl when the
    // bits end inside it.
    Stand langerCode(const unsigned char* bytes, Stand stand, std::size_t bitZahl) const;

    std::vector<std::uint32_t> einzel_;  // single table, or kLang | node number
    std::vector<std::uint32_t> mehr_;    // main table
    std::vector<std::uint32_t> schwanz_; // a line's last bits, as main-table entries
    std::vector<const TBinTreeNode*> lange_;
};

} // namespace decoder
