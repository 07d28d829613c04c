// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the coder tests.
#pragma once

#include <initializer_list>
#include <string>

// A string of the given byte values.
inline std::string bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s.push_back(static_cast<char>(c));
    return s;
}
