// SPDX-License-Identifier: GPL-3.0-or-later
// A real arithmetic coder over the counts of a text, in integers: the bits
// it writes, the decoder that reads them back, and, for a short text, the
// narrowing of the interval character by character.
//
// How it works: the interval [unten, unten + breite) of the code value is
// kept as the bits written so far and a 64-bit window below them. Each
// character of count h with the counts k before it in character order takes
// its share: with r = ⌊breite / N⌋ the new interval starts at unten + r·k
// and is r·h wide. A sum past 2^64 carries into the bits written. Then the
// leading zeros of the width leave the window as bits, so that the width is
// always at least 2^63.
//
// Its overhead over N·H bits, the bound no code beats on average:
// - at the end it writes the shortest bits b such that every value that
//   begins with b lies in the final interval, so the code stays readable
//   whatever follows it: at most 2 bits more than the interval's
//   −log₂ breite, and never fewer;
// - rounding r down makes no interval wider than its share, and loses at
//   most N / 2^63 of a width per character: N² / 2^62 bits in all, a
//   thousandth of a bit for 70 million characters.
// So a text of N characters takes between ⌈N·H⌉ and ⌈N·H⌉ + 2 bits (for
// N below 2^30). The decoder has to know N and the counts: they are
// stored with the code (see Verfahren.h), not counted here.
#pragma once

#include "platform/Zeilen.h"
#include "teaching/Codetabelle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace arithmetisch {

// Bits, the first in the highest bit of the first word.
class TBits {
  public:
    std::uint64_t size() const { return anzahl_; }
    bool operator[](std::uint64_t i) const { return (woerter_[i / 64] >> (63 - i % 64)) & 1u; }
    // The low `anzahl` bits of wert (anzahl below 64), the highest first.
    void haengeAn(std::uint64_t wert, unsigned anzahl);
    // Adds 1 at the last bit, as a carry into what is written.
    void plusEins();
    // 64 bits from place i on; places past the end read as 0.
    std::uint64_t fenster(std::uint64_t i) const;
    std::string alsText() const;

  private:
    std::vector<std::uint64_t> woerter_;
    std::uint64_t anzahl_ = 0;
};

// One character of a short text, after the coder has taken it.
struct TSchritt {
    unsigned char zeichen = 0;
    // Its share of [0, 1): from davor / summe to (davor + h) / summe.
    std::uint64_t davor = 0;
    std::uint64_t h = 0;
    std::uint64_t summe = 0;
    // The interval after it as binary fractions, the digits after "0,":
    // its lower end and the last value inside it, in the coder's precision.
    std::string unten;
    std::string obenInnen;
    // The digits both share: every value in the interval begins with them.
    std::size_t fest = 0;
    // −log₂ of the interval's width: the bits it needs.
    double bits = 0;
};

struct TCodierung {
    TBits bits;
    std::uint64_t zeichen = 0;
    // For a text of at most the asked length: one step per character.
    std::vector<TSchritt> schritte;
};

// Codes the characters of all lines, line by line (line breaks are no
// characters), with the given counts. Precondition: the counts are those
// of the lines. Steps are kept when the text has at most schritteBis
// characters. Linear in the text.
TCodierung codiere(const THaeufigkeiten& haeufigkeit, const TZeilen& zeilen,
                   std::uint64_t schritteBis = 0);

// The text back from the bits, the counts and the number of characters.
std::string decodiere(const THaeufigkeiten& haeufigkeit, const TBits& bits, std::uint64_t zeichen);

} // namespace arithmetisch
