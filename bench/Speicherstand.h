// SPDX-License-Identifier: GPL-3.0-or-later
// The process's own memory figures, for the memory benchmarks.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status in kB ("VmHWM:", "VmRSS:"), or -1.
inline long statusKb(const char* feld) {
    std::ifstream in("/proc/self/status");
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.rfind(feld, 0) == 0)
            return std::stol(zeile.substr(std::string(feld).size()));
    }
    return -1;
}

} // namespace bench
