// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bits.h"

#include <cstring>

namespace platform {

void zaehleBytes(std::string_view text, std::array<std::uint32_t, 256>& anzahl) {
    // Four tables let consecutive equal bytes count without waiting on each
    // other; eight bytes come with one load. The sums are the same.
    std::array<std::array<std::uint32_t, 256>, 4> teil{};
    const auto* z = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t w = load64(z + i);
        ++teil[0][w & 0xFF];
        ++teil[1][(w >> 8) & 0xFF];
        ++teil[2][(w >> 16) & 0xFF];
        ++teil[3][(w >> 24) & 0xFF];
        ++teil[0][(w >> 32) & 0xFF];
        ++teil[1][(w >> 40) & 0xFF];
        ++teil[2][(w >> 48) & 0xFF];
        ++teil[3][w >> 56];
    }
    for (; i < n; ++i)
        ++teil[0][z[i]];
    for (std::size_t c = 0; c < 256; ++c)
        anzahl[c] += teil[0][c] + teil[1][c] + teil[2][c] + teil[3][c];
}

} // namespace platform
