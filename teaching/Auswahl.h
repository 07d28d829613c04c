// SPDX-License-Identifier: GPL-3.0-or-later
// One selected character, shown everywhere at once: where it stands in a
// text line, which bits of a line's bit string are its code words, and
// which bytes of the line's packed pair hold those bits; and back from a
// bit or a packed byte to the characters it belongs to.
//
// Everything works on one line at a time. A coded line has at most 255
// characters, so a view that asks only for the lines it shows costs the
// same for a text of ten lines and one of ten megabytes.
#pragma once

#include "coder/Packer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Positions [anfang, ende) in a line: bytes of a text line, bits of a bit
// line.
struct TBereich {
    std::size_t anfang = 0;
    std::size_t ende = 0;
    friend bool operator==(const TBereich&, const TBereich&) = default;
};

// The place of a group of eight bits in its pair: in the packed line when
// its value is not 0, else in the positions line, where "Codieren" records
// a zero group by its number.
struct TGruppenOrt {
    bool positionen = false;
    std::size_t index = 0;
    friend bool operator==(const TGruppenOrt&, const TGruppenOrt&) = default;
};

// The bytes of a packed pair that hold some bits of a character.
struct TGepackteStellen {
    std::vector<std::size_t> gepackt;    // indices into the packed line
    std::vector<std::size_t> positionen; // indices into the positions line
    friend bool operator==(const TGepackteStellen&, const TGepackteStellen&) = default;
};

// One input line with the code table it was encoded with: where each
// character's code word begins, and where each group ends up.
class TCodierteZeile {
  public:
    TCodierteZeile(std::string_view eingabe, const TcodierTabelle& codes);

    std::string_view eingabe() const { return eingabe_; }
    // Length of the bit string, without pad.
    std::size_t bits() const { return anfang_.back(); }
    std::size_t gruppen() const { return orte_.size(); }
    // The bits of character i of the line.
    TBereich codewort(std::size_t i) const { return {anfang_[i], anfang_[i + 1]}; }
    // Where group g stands in the pair.
    TGruppenOrt ort(std::size_t gruppe) const { return orte_[gruppe]; }

    // The input character whose code word holds this bit; nothing for a
    // place behind the bit string (the pad).
    std::optional<unsigned char> zeichenBeiBit(std::size_t bit) const;
    // The characters whose bits a byte of the packed line holds, in the
    // order of their first bit, each once. Nothing for the pad digit or a
    // place behind it.
    std::vector<unsigned char> zeichenImGepacktenByte(std::size_t index) const;
    // The same for a byte of the positions line, a zero group.
    std::vector<unsigned char> zeichenImPositionsByte(std::size_t index) const;

  private:
    std::vector<unsigned char> zeichenInGruppe(std::size_t gruppe) const;

    std::string eingabe_;
    // Where each character's code word begins, and the end of the last.
    std::vector<std::size_t> anfang_;
    std::vector<TGruppenOrt> orte_;
    // The group of each byte of the packed line and of the positions line.
    std::vector<std::size_t> gepackteGruppen_;
    std::vector<std::size_t> nullGruppen_;
};

class TZeichenAuswahl {
  public:
    std::optional<unsigned char> zeichen() const { return zeichen_; }
    // Gives whether the selection changed.
    bool waehle(std::optional<unsigned char> zeichen);

    // Every occurrence in a text line, one byte each, from the byte von up
    // to the byte bis: a view asks only for what it shows.
    std::vector<TBereich> imText(std::string_view zeile, std::size_t von = 0,
                                 std::size_t bis = std::string_view::npos) const;
    // The code words of the selected character in the line's bit string.
    std::vector<TBereich> imBitText(const TCodierteZeile& zeile) const;
    // The bytes of the line's pair that hold bits of those code words.
    TGepackteStellen imGepacktenPaar(const TCodierteZeile& zeile) const;

  private:
    std::optional<unsigned char> zeichen_;
};
