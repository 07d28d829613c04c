// SPDX-License-Identifier: GPL-3.0-or-later
// Bit and byte tricks on whole words, named so that the loops that use
// them read as what they do.
#pragma once

#include "platform/Compiler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// True when any of the eight bytes of w is zero. A byte's top bit
// survives (w - kEins) & ~w when the byte is zero, or when the borrow of a
// zero byte below it reached it; so the result is non-zero exactly when
// some byte is zero.
inline bool enthaeltNullbyte(std::uint64_t w) {
    constexpr std::uint64_t kEins = 0x0101010101010101u;
    constexpr std::uint64_t kHoch = 0x8080808080808080u;
    return ((w - kEins) & ~w & kHoch) != 0;
}

// w as loaded from memory, with every byte behind its first anzahl bytes
// (in memory order) set to 0xFF, so that a zero test sees only those.
// anzahl lies in 0..7.
inline std::uint64_t ohneBytesHinter(std::uint64_t w, std::size_t anzahl) {
    const std::uint64_t dahinter =
        kLittleEndian ? ~std::uint64_t{0} << (8 * anzahl) : ~std::uint64_t{0} >> (8 * anzahl);
    return w | dahinter;
}

// The eight characters '0' and '1' of every byte value, most significant
// bit first, as the text of a bit string holds them.
inline constexpr std::array<std::array<char, 8>, 256> kBitTexte = [] {
    std::array<std::array<char, 8>, 256> t{};
    for (int v = 0; v < 256; ++v)
        for (int b = 0; b < 8; ++b)
            t[v][b] = (v >> (7 - b)) & 1 ? '1' : '0';
    return t;
}();

// Adds how often each byte value occurs in text to anzahl.
void zaehleBytes(std::string_view text, std::array<std::uint32_t, 256>& anzahl);

} // namespace platform
