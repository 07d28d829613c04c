// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the fuzz targets.
#pragma once

#include "platform/Meldung.h"
#include "platform/Zeilen.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Splits at the byte 0, so lines may hold every code from 1 to 255.
inline TZeilen splitAtZero(const std::uint8_t* data, std::size_t size) {
    TZeilen lines;
    const auto* text = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            lines.push_back(std::string_view(text + start, i - start));
            start = i + 1;
        }
    }
    lines.push_back(std::string_view(text + start, size - start));
    return lines;
}

// The library ends the program when a class lacks an operation that it
// was obliged to provide; that is intended behaviour, not a finding, so
// the fuzzers turn it into an exception and go on.
struct Halted {};
[[noreturn]] inline void throwHalted() {
    throw Halted{};
}
inline void quietAborts() {
    platform::setInfoHandler([](const std::string&) {});
    platform::setHaltHandler(throwHalted);
}

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
}

} // namespace fuzz
