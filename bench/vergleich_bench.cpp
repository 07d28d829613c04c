// SPDX-License-Identifier: GPL-3.0-or-later
// Time of the comparison of methods on 10 MB: the model behind the window
// "Verfahren vergleichen", from a coder and its lines as the window gets
// them after "Codieren", on a text of all 256 characters, and the window
// itself filling its table, chart and pages (offscreen); and the whole
// path of bitwerk --vergleich (reading the file, counting, the tree, the
// model and the table) on a file of the 253 characters that a line can
// hold (no code 0, no line ends). The counts fall off with the square of
// the rank, so that the tree is deeper than DEFLATE's 15 bits and the
// length limit binds. Goal: under 0.5 s each; the arithmetic coder, the
// one part that reads the whole text, is timed alone as well. Median and
// best of 7 runs, by the wall clock and by the thread's processor time,
// which on a shared machine leaves out what other programs compute.
// Usage: vergleich_bench [MB]
#include "coder/Huffman.h"
#include "platform/Dateistrom.h"
#include "teaching/TexteVergleich.h"
#include "teaching/Verfahren.h"
#include "teaching/Zufall.h"
#include "ui/lehre/vergleich/FormVergleich.h"
#include "ui/lehre/vergleich/VergleichBefehl.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRunden = 7;

// About `bytes` characters drawn from the given characters with weights
// 1/rank², in lines of 255.
TZeilen text(std::size_t bytes, const std::vector<unsigned char>& zeichen) {
    // A table of 2^16 places, each a character as often as its weight says.
    std::vector<double> gewicht;
    double summe = 0;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const auto rang = static_cast<double>(i + 1);
        gewicht.push_back(1.0 / (rang * rang));
        summe += gewicht.back();
    }
    std::vector<unsigned char> tafel;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const auto n =
            std::max<std::size_t>(1, static_cast<std::size_t>(gewicht[i] / summe * 65536));
        tafel.insert(tafel.end(), n, zeichen[i]);
    }
    TZufall zufall(42);
    TZeilen zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < bytes; ++i) {
        zeile.push_back(static_cast<char>(tafel[zufall.bis(tafel.size())]));
        if (zeile.size() == 255) {
            zeilen.push_back(zeile);
            zeile.clear();
        }
    }
    // Every character at least once.
    zeilen.push_back(std::string(zeichen.begin(), zeichen.end()));
    return zeilen;
}

struct TZeit {
    double median = 0;
    double beste = 0;
    double prozessor = 0; // median
};

double prozessorzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TZeit messe(const std::function<void()>& lauf) {
    std::vector<double> zeiten;
    std::vector<double> prozessor;
    for (int r = 0; r < kRunden; ++r) {
        const double p0 = prozessorzeit();
        const auto start = std::chrono::steady_clock::now();
        lauf();
        const auto ende = std::chrono::steady_clock::now();
        prozessor.push_back(prozessorzeit() - p0);
        zeiten.push_back(std::chrono::duration<double>(ende - start).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::sort(prozessor.begin(), prozessor.end());
    return {zeiten[zeiten.size() / 2], zeiten.front(), prozessor[prozessor.size() / 2]};
}

void zeige(const char* was, const TZeit& zeit) {
    std::printf("%-40s Uhr: Median %6.1f ms, beste %6.1f ms; Prozessor: Median %6.1f ms  %s\n", was,
                zeit.median * 1000, zeit.beste * 1000, zeit.prozessor * 1000,
                zeit.median < 0.5 ? "(Ziel < 500 ms erreicht)" : "(Ziel verfehlt)");
}

} // namespace

int main(int argc, char* argv[]) {
    // No window is shown: the window fills itself without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::size_t mb = argc > 1 ? static_cast<std::size_t>(std::atoi(argv[1])) : 10;
    const std::size_t bytes = mb * 1000 * 1000;

    std::vector<unsigned char> alle(256);
    for (int c = 0; c < 256; ++c)
        alle[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    const TZeilen zeilen = text(bytes, alle);
    Tkomprimierung coder;
    coder.zaehleHaeufigkeiten(zeilen);
    coder.erzeugeListe();
    coder.erzeugeBaum();
    TVergleich v;
    const TZeit modell = messe([&] { v = vergleiche(coder, zeilen); });
    std::printf("%zu Zeichen, %d verschiedene, längstes Huffman-Codewort %u Bit\n",
                zeilen.zeichenAnzahl(), v.verschiedene, v.laengsteGrenze);
    for (const TVerfahrensZeile& z : v.zeilen)
        std::printf("  %s\n", tabellenZeile(z, v.grenze).c_str());
    zeige("Modell des Fensters (256 Zeichen)", modell);
    zeige("  davon arithmetische Codierung",
          messe([&] { arithmetisch::codiere(coder.haeufigkeit, zeilen); }));
    FormVergleich fenster([&] { return FormVergleich::TQuelle{&coder, &zeilen}; });
    zeige("Fenster: aktualisieren", messe([&] { fenster.aktualisieren(); }));

    std::vector<unsigned char> zeilenzeichen;
    for (int c = 1; c < 256; ++c)
        if (c != '\n' && c != '\r')
            zeilenzeichen.push_back(static_cast<unsigned char>(c));
    const TZeilen dateiZeilen = text(bytes, zeilenzeichen);
    std::string inhalt;
    inhalt.reserve(bytes + bytes / 255 + 300);
    for (std::size_t i = 0; i < dateiZeilen.size(); ++i) {
        inhalt += dateiZeilen[i];
        inhalt += '\n';
    }
    const std::string datei = (std::filesystem::temp_directory_path() /
                               ("bitwerk_vergleich_" + std::to_string(::getpid()) + ".txt"))
                                  .string();
    platform::schreibeDatei(datei, inhalt);
    int status = -1;
    std::string fehler;
    const TZeit befehl = messe([&] {
        std::ostringstream aus, meldung;
        status = vergleich::fuehreAus({"--vergleich", datei}, aus, meldung);
        fehler = meldung.str();
    });
    std::filesystem::remove(datei);
    if (status != vergleich::kVerglichen) {
        std::fprintf(stderr, "--vergleich: Status %d, %s", status, fehler.c_str());
        return 1;
    }
    zeige("bitwerk --vergleich (253 Zeichen, ganze Datei)", befehl);
    return 0;
}
