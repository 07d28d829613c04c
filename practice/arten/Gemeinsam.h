// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers that the kinds of task share.
#pragma once

#include "practice/Befund.h"
#include "teaching/Codebaum.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A verdict of these facts with these marks.
template <class F> TBefund befund(const F& fakten, std::vector<TMarke> marken = {}) {
    TBefund b;
    b.fakten = fakten;
    b.marken = std::move(marken);
    return b;
}

// The bits of a text in this code.
inline std::string codiere(const TcodierTabelle& codes, std::string_view text) {
    std::string bits;
    for (const char c : text)
        bits += codes[static_cast<unsigned char>(c)];
    return bits;
}

// Whether the text is a non-empty string of 0 and 1.
inline bool istBitfolge(std::string_view s) {
    return !s.empty() && s.find_first_not_of("01") == std::string_view::npos;
}

struct TGegeben;

// What a task gives: a text, character by character, or bits, bit by bit.
TGegeben gegebenerText(std::string_view text);
TGegeben gegebeneBits(std::string_view bits);
