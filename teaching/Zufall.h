// SPDX-License-Identifier: GPL-3.0-or-later
// The one random generator whose numbers task codes reproduce: splitmix64,
// written out here, so that a seed gives the same numbers with every
// compiler and standard library (std::uniform_int_distribution does not).
#pragma once

#include <cassert>
#include <cstdint>

class TZufall {
  public:
    explicit TZufall(std::uint64_t saat) : zustand_(saat) {}

    // The next 64 random bits.
    std::uint64_t naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0 .. n − 1. Values from the short top end of the range are
    // drawn again, so that no remainder is more likely than another.
    std::uint64_t bis(std::uint64_t n) {
        assert(n > 0);
        const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t z;
        do
            z = naechste();
        while (z >= grenze);
        return z % n;
    }

    // Uniform in a .. b, both included.
    int zwischen(int a, int b) {
        assert(a <= b);
        return a + static_cast<int>(bis(static_cast<std::uint64_t>(b - a) + 1));
    }

    // True with probability zaehler / nenner.
    bool mitWahrscheinlichkeit(std::uint64_t zaehler, std::uint64_t nenner) {
        return bis(nenner) < zaehler;
    }

  private:
    std::uint64_t zustand_;
};
