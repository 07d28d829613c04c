// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between compilers and processors, in one place: byte
// order, byte swaps, unaligned loads and prefetching. Each has a portable
// form for compilers without the builtins.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

inline constexpr bool kLittleEndian = std::endian::native == std::endian::little;

inline std::uint64_t byteSwap64(std::uint64_t v) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(v);
#else
    v = ((v & 0x00FF00FF00FF00FFull) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFull);
    v = ((v & 0x0000FFFF0000FFFFull) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFull);
    return (v << 32) | (v >> 32);
#endif
}

// Eight bytes from any address, in the machine's order.
inline std::uint64_t load64(const void* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Eight bytes from any address, the first one most significant.
inline std::uint64_t load64BigEndian(const void* p) {
    const std::uint64_t w = load64(p);
    return kLittleEndian ? byteSwap64(w) : w;
}

// Stores w so that its most significant byte comes first in memory.
inline void store64BigEndian(void* p, std::uint64_t w) {
    const std::uint64_t be = kLittleEndian ? byteSwap64(w) : w;
    std::memcpy(p, &be, 8);
}

// A hint that p is read soon; no effect where the compiler has no hint.
inline void prefetch([[maybe_unused]] const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#endif
}

} // namespace platform
