// SPDX-License-Identifier: GPL-3.0-or-later
// Loads a code file of 40 MB of empty records (each only its four length
// bytes) and reports the peak memory that laden adds, against the file's
// size.
#include "Speicherstand.h"
#include "coder/Huffman.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void schreibeLittleEndian(std::ofstream& aus, std::uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i)
        aus.put(static_cast<char>(wert >> (8 * i)));
}

} // namespace

int main() {
    constexpr std::uint32_t kZeilen = 10u << 20; // 10 Mi records of 4 bytes
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / "bitwerk_leere_saetze.hfm";
    {
        std::ofstream aus(datei, std::ios::binary);
        const std::string baum = "\x01"
                                 "ab"; // an inner node and two leaves
        schreibeLittleEndian(aus, static_cast<std::uint32_t>(baum.size()), 2);
        aus << baum;
        schreibeLittleEndian(aus, kZeilen, 4);
        const std::vector<char> nullen(1 << 20, '\0');
        for (std::uint32_t i = 0; i < kZeilen / (nullen.size() / 4); ++i)
            aus.write(nullen.data(), static_cast<std::streamsize>(nullen.size()));
    }
    const double mb = static_cast<double>(std::filesystem::file_size(datei)) / (1 << 20);
    const long vorher = bench::statusKb("VmHWM:");
    Tkomprimierung k;
    TZeilen ascii;
    k.laden(ascii, datei.string());
    const long spitze = bench::statusKb("VmHWM:");
    std::filesystem::remove(datei);
    const double extra = static_cast<double>(spitze - vorher) / 1024.0;
    std::printf("Datei %.1f MiB mit %zu leeren Sätzen; Spitze vorher %ld kB, danach %ld kB; "
                "zusätzlich %.1f MiB = %.2fx der Datei (Ziel <= 3x)\n",
                mb, ascii.size(), vorher, spitze, extra, extra / mb);
    return ascii.size() == kZeilen ? 0 : 1;
}
