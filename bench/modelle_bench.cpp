// SPDX-License-Identifier: GPL-3.0-or-later
// Time and peak memory of the models behind the Codebaum and Codetabelle
// windows for the damaged code files that weigh most: a tree 32,767 levels
// deep with a leaf on the left of every inner node, a chain 65,534 deep, a
// full tree of 32,768 leaves, and a balanced tree of 256 leaves. Each file
// is loaded from disk; then the value tree, the layout, the code table
// with every row's cell texts and the CSV (into a sink that only counts,
// as a file on disk would take it) are made. Goal: well under 2 s and
// under 150 MB above the process's base for each. Every file runs in a
// process of its own, so that each peak is its own.
#include "BeschaedigteDateien.h"
#include "Speicherstand.h"
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "teaching/Baumlage.h"
#include "teaching/Codebaum.h"
#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using TFall = bench::TBeschaedigt;

class TZaehlSenke final : public platform::TByteSenke {
  public:
    void writeBuffer(const void*, std::size_t n) override { bytes += n; }
    std::uint64_t bytes = 0;
};

int messe(const TFall& fall) {
    const std::filesystem::path datei = std::filesystem::temp_directory_path() /
                                        ("bitwerk_modelle_" + std::to_string(::getpid()) + ".hfm");
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << bench::codedatei(fall.baum, 7200);
    }
    const double dateiKb = static_cast<double>(std::filesystem::file_size(datei)) / 1024;
    const long basis = bench::statusKb("VmHWM:");
    const auto start = std::chrono::steady_clock::now();

    Tkomprimierung coder;
    TZeilen ascii;
    coder.laden(ascii, datei.string());
    const auto geladen = std::chrono::steady_clock::now();
    const TBaumLage lage = baumLage(codebaumVon(coder.baum->root.get()));
    const auto gelegt = std::chrono::steady_clock::now();
    const TCodeTabelle tabelle = codeTabelle(coder);
    std::size_t zellen = 0;
    for (const TCodeZeile& z : tabelle.zeilen) {
        for (const std::string& text : zeilenTexte(z, tabelle.haeufigkeitenBekannt))
            zellen += text.size();
    }
    const auto tabelliert = std::chrono::steady_clock::now();
    TZaehlSenke senke;
    schreibeCsv(tabelle, senke);
    const auto ende = std::chrono::steady_clock::now();

    const long spitze = bench::statusKb("VmHWM:");
    std::filesystem::remove(datei);
    auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::printf("%-36s Datei %5.0f KiB, %5zu Knoten, %5zu Zeilen, Tiefe %5d\n", fall.name, dateiKb,
                lage.knoten.size(), tabelle.zeilen.size(), lage.maxTiefe);
    std::printf("    Laden %6.1f ms, Lage %6.1f ms, Tabelle %6.1f ms, CSV %7.1f ms "
                "(%.1f MiB): zusammen %7.1f ms (Ziel < 2000 ms)\n",
                ms(start, geladen), ms(geladen, gelegt), ms(gelegt, tabelliert),
                ms(tabelliert, ende), static_cast<double>(senke.bytes) / (1 << 20),
                ms(start, ende));
    std::printf("    Spitzenspeicher über der Basis %.1f MiB (Basis %ld kB; Ziel < 150 MB), "
                "Zellen %zu Bytes\n",
                static_cast<double>(spitze - basis) / 1024, basis, zellen);
    return 0;
}

} // namespace

int main() {
    int fehler = 0;
    for (const TFall& fall : bench::beschaedigteBaeume(true)) {
        std::fflush(stdout);
        const pid_t kind = ::fork();
        if (kind == 0) {
            const int ergebnis = messe(fall);
            std::fflush(stdout); // _exit leaves buffers unwritten
            ::_exit(ergebnis);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%s: FEHLER (Status %d)\n", fall.name, status);
            fehler = 1;
        }
    }
    return fehler;
}
