// SPDX-License-Identifier: GPL-3.0-or-later
// codieren, decodieren and the bit-string output side by side with zlib's
// Huffman-only deflate, inflate and memcpy, on the same text in one run.
// Rounds are interleaved; each figure is the median of the rounds. The
// ratios come last. "warm": the output lists are kept and cleared between
// rounds, as the window keeps its memos' lists; "kalt": every round gets
// fresh lists and pays for the fresh pages it writes. Each step is timed
// on the clock and by the processor time of its thread: on a shared
// machine the second leaves out the time that other programs took.
#include "texte.h"

#include "coder/Huffman.h"

#include <malloc.h>
#include <time.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double prozessorMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Messung {
    const char* name;
    std::function<void()> vorher; // not timed
    std::function<void()> lauf;   // timed
    std::function<void()> nachher;
    std::vector<double> ms;
    std::vector<double> cpu;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

[[noreturn]] void scheitere(const char* was) {
    std::fprintf(stderr, "Fehler: %s\n", was);
    std::exit(1);
}

// The medians of the six steps, in the order they are measured.
struct Ergebnis {
    std::string text;
    std::array<double, 6> ms, cpu;
};

Ergebnis vergleiche(const char* name, const TZeilen& eingabe, int runden, bool kalt) {
    const std::size_t n = bench::groesse(eingabe);
    const std::string roh = bench::verbunden(eingabe);

    // One encoding up front: its tree, packed lines and bit strings serve
    // the decoding rounds and the copy of the same size.
    // The packed lines are copied in one piece before the first results are
    // freed, so that no holes between them slow down the later rounds.
    Tkomprimierung referenz;
    TZeilen refAscii;
    std::size_t bitBytes = 0;
    {
        TZeilen binaer, ascii;
        referenz.codieren(eingabe, binaer, ascii);
        if (referenz.fehler != 0)
            scheitere("codieren gab fehler != 0");
        bitBytes = bench::groesse(binaer);
        refAscii = ascii;
    }

    std::vector<unsigned char> gepackt(compressBound(static_cast<uLong>(roh.size())) + 1024);
    std::size_t gepacktGroesse = 0;
    std::vector<unsigned char> entpackt(roh.size());
    std::vector<char> quelle(bitBytes, '1'), ziel(bitBytes);

    std::unique_ptr<Tkomprimierung> k;
    TZeilen binaer, ascii, aus;

    auto deflateLauf = [&] {
        z_stream s{};
        if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_HUFFMAN_ONLY) != Z_OK) {
            scheitere("deflateInit2");
        }
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.data()));
        s.avail_in = static_cast<uInt>(roh.size());
        s.next_out = gepackt.data();
        s.avail_out = static_cast<uInt>(gepackt.size());
        if (deflate(&s, Z_FINISH) != Z_STREAM_END)
            scheitere("deflate");
        gepacktGroesse = s.total_out;
        deflateEnd(&s);
    };
    deflateLauf();

    std::vector<Messung> m;
    m.push_back({"codieren",
                 [&] { k = std::make_unique<Tkomprimierung>(); },
                 [&] { k->codieren(eingabe, binaer, ascii); },
                 [&] {
                     if (k->fehler != 0)
                         scheitere("codieren");
                     if (kalt) {
                         binaer = TZeilen();
                         ascii = TZeilen();
                     }
                     k.reset();
                 },
                 {},
                 {}});
    m.push_back({"zlib deflate Z_HUFFMAN_ONLY", [] {}, deflateLauf, [] {}, {}, {}});
    m.push_back({"decodieren",
                 [] {},
                 [&] { referenz.decodieren(refAscii, aus); },
                 [&] {
                     if (aus != eingabe)
                         scheitere("decodieren gab den Text nicht zurück");
                     if (kalt)
                         aus = TZeilen();
                 },
                 {},
                 {}});
    m.push_back({"zlib inflate",
                 [] {},
                 [&] {
                     z_stream s{};
                     if (inflateInit2(&s, 15) != Z_OK)
                         scheitere("inflateInit2");
                     s.next_in = gepackt.data();
                     s.avail_in = static_cast<uInt>(gepacktGroesse);
                     s.next_out = entpackt.data();
                     s.avail_out = static_cast<uInt>(entpackt.size());
                     if (inflate(&s, Z_FINISH) != Z_STREAM_END)
                         scheitere("inflate");
                     inflateEnd(&s);
                 },
                 [&] {
                     if (std::memcmp(entpackt.data(), roh.data(), roh.size()) != 0) {
                         scheitere("inflate gab den Text nicht zurück");
                     }
                 },
                 {},
                 {}});
    // The bit strings are written when a line is read; here every line is
    // read once, as a copy of all of them would.
    std::size_t gelesen = 0;
    m.push_back({"Bitketten erzeugen, alle lesen",
                 [] {},
                 [&] {
                     referenz.erzeugeBitZeilen(eingabe, binaer);
                     gelesen = 0;
                     for (const std::string_view zeile : binaer)
                         gelesen += zeile.size();
                 },
                 [&] {
                     if (gelesen != bitBytes)
                         scheitere("Bitketten");
                     if (kalt)
                         binaer = TZeilen();
                 },
                 {},
                 {}});
    m.push_back({"memcpy gleicher Groesse",
                 [] {},
                 [&] { std::memcpy(ziel.data(), quelle.data(), bitBytes); },
                 [&] {
                     if (ziel[bitBytes / 2] != '1')
                         scheitere("memcpy");
                 },
                 {},
                 {}});

    for (int r = 0; r < runden; ++r) {
        for (Messung& x : m) {
            x.vorher();
            const double c0 = prozessorMs();
            const auto t0 = Uhr::now();
            x.lauf();
            const auto t1 = Uhr::now();
            const double c1 = prozessorMs();
            x.nachher();
            // No step pays for the garbage of the step before: the results
            // just freed are sorted into the allocator's bins here, untimed.
            // "kalt" also hands their memory back to the system, so that each
            // step pays for the fresh pages it writes; otherwise the process
            // keeps what the allocator keeps, as a running program would.
            if (kalt) {
                malloc_trim(0);
            } else {
                std::free(std::malloc(1 << 20));
            }
            x.ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            x.cpu.push_back(c1 - c0);
        }
    }

    const double mb = static_cast<double>(n) / 1e6;
    std::printf("\n== %s: %.2f MB in %zu Zeilen (zlib: %.2f MB mit Zeilenenden), %d Runden, "
                "Speicher %s ==\n",
                name, mb, eingabe.size(), static_cast<double>(roh.size()) / 1e6, runden,
                kalt ? "kalt" : "warm");
    std::size_t leer = 0;
    std::size_t kurz = 0;
    for (const std::string_view zeile : eingabe) {
        leer += zeile.empty();
        kurz += !zeile.empty() && zeile.size() < 5;
    }
    std::printf("   Zeilen: %.0f %% leer, %.0f %% mit 1 bis 4 Zeichen\n",
                100.0 * static_cast<double>(leer) / static_cast<double>(eingabe.size()),
                100.0 * static_cast<double>(kurz) / static_cast<double>(eingabe.size()));
    std::printf("   Bitketten %.2f MB, gepackt (deflate) %.2f MB, Komprimierungsgrad %d %%\n",
                static_cast<double>(bitBytes) / 1e6, static_cast<double>(gepacktGroesse) / 1e6,
                referenz.getKomprimierungsgrad());
    Ergebnis e{name, {}, {}};
    for (std::size_t i = 0; i < m.size(); ++i) {
        e.ms[i] = median(m[i].ms);
        e.cpu[i] = median(m[i].cpu);
        std::printf("   %-30s Median %8.2f ms  %8.1f MB/s Eingabe  (Prozessorzeit %8.2f ms)\n",
                    m[i].name, e.ms[i], mb / e.ms[i] * 1e3, e.cpu[i]);
    }
    return e;
}

} // namespace

int main(int argc, char** argv) {
    // zlib_vergleich [RUNDEN] [kalt|warm] [NUR]: NUR runs only the texts
    // whose name holds it.
    const int runden = argc > 1 ? std::max(11, std::atoi(argv[1])) : 11;
    const bool kalt = argc > 2 && std::strcmp(argv[2], "kalt") == 0;
    const std::string nur = argc > 3 ? argv[3] : "";
    const std::size_t bytes = 10u << 20;
    struct Text {
        const char* name;
        TZeilen (*erzeuge)(std::size_t);
        double zielCodieren, zielDecodieren;
    };
    const Text texte[] = {
        {"Deutscher Text", [](std::size_t n) { return bench::deutscherText(n); }, 3, 1.5},
        {"Lizenztexte (/usr/share/common-licenses)", bench::lizenzText, 3, 1.5},
        {"Kurze Zeilen (10 bis 40 Zeichen)", [](std::size_t n) { return bench::kurzeZeilen(n); }, 3,
         1.5},
        {"Handbuchseiten (ein Viertel leer, ein Viertel unter 5 Zeichen)",
         [](std::size_t n) { return bench::handbuchSeiten(n); }, 3.5, 2},
        {"Echte Handbuchseiten (bench/handbuchseiten.sh)", bench::echteHandbuchseiten, 3.5, 2.2},
    };
    std::vector<std::pair<Ergebnis, const Text*>> ergebnisse;
    for (const Text& t : texte) {
        if (std::string(t.name).find(nur) == std::string::npos)
            continue;
        const TZeilen text = t.erzeuge(bytes);
        if (!text.empty()) // the licence folder may be missing
            ergebnisse.emplace_back(vergleiche(t.name, text, runden, kalt), &t);
    }
    std::printf("\n== Verhältnisse (Median, >1 heißt schneller als zlib; Speicher %s) ==\n",
                kalt ? "kalt" : "warm");
    for (const auto& [e, t] : ergebnisse) {
        std::printf("%s: codieren/deflate %.2fx (Ziel %.1fx), decodieren/inflate %.2fx (Ziel "
                    "%.1fx), Bitketten/memcpy %.2fx\n",
                    e.text.c_str(), e.ms[1] / e.ms[0], t->zielCodieren, e.ms[3] / e.ms[2],
                    t->zielDecodieren, e.ms[5] / e.ms[4]);
        std::printf("%*s  nach Prozessorzeit: codieren/deflate %.2fx, decodieren/inflate %.2fx\n",
                    static_cast<int>(e.text.size()), "", e.cpu[1] / e.cpu[0], e.cpu[3] / e.cpu[2]);
    }
    return 0;
}
