// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with the damaged code files that weigh most, offscreen, each
// command pressed as a user presses it: "Laden", then "Codebaum" and
// "Codetabelle" from the menu, "Als CSV speichern …" and "Bild speichern …"
// (PNG). The files: a tree 32,767 levels deep with a leaf on the left of
// every inner node, a chain 65,534 deep, and a full tree of 32,768 leaves,
// each with lines up to 1 MB. For each step its time until the events are
// done and the window painted; at the end the peak memory above the
// program's base (its windows built and shown). Goal: each window under
// 2 s and under 150 MB above base. Every file runs in a process of its own,
// so that each peak is its own.
#include "Speicherstand.h"
#include "tests/ui/TestDesktop.h"
#include "ui/Main.h"
#include "ui/Programm.h"
#include "ui/lehre/Codebaum.h"
#include "ui/lehre/Codetabelle.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

struct TFall {
    const char* name;
    std::string baum; // preorder, code 1 for inner nodes
};

void vollerBaum(std::string& text, int tiefe, int& naechstes) {
    if (tiefe == 0) {
        // Code 1 marks inner nodes; the leaves take the 254 others above it.
        text += static_cast<char>(2 + naechstes++ % 254);
        return;
    }
    text += '\x01';
    vollerBaum(text, tiefe - 1, naechstes);
    vollerBaum(text, tiefe - 1, naechstes);
}

std::vector<TFall> faelle() {
    std::string tief;
    for (int i = 0; i < 32767; ++i)
        tief += "\x01"
                "A";
    tief += 'A';
    std::string voll;
    int n = 0;
    vollerBaum(voll, 15, n);
    return {{"tief (32 767 Ebenen)", tief},
            {"Kette (65 534 Ebenen)", std::string(65535, '\x01')},
            {"voll (32 768 Blätter, 15 Ebenen)", voll}};
}

// The tree and packed lines, the file up to 1 MB in all.
std::string codedatei(const std::string& baum) {
    std::string bytes;
    auto le = [&bytes](std::uint32_t wert, int breite) {
        for (int i = 0; i < breite; ++i)
            bytes += static_cast<char>(wert >> (8 * i));
    };
    le(static_cast<std::uint32_t>(baum.size()), 2);
    bytes += baum;
    const std::uint32_t zeilen = 7000;
    le(zeilen, 4);
    const std::string zeile(250, 'p');
    for (std::uint32_t i = 0; i < zeilen; ++i) {
        le(static_cast<std::uint32_t>(zeile.size() * (i % 2)), 4);
        if (i % 2)
            bytes += zeile;
    }
    return bytes;
}

// Presses only what a user could press: visible and enabled.
bool druecke(QPushButton* knopf) {
    if (knopf == nullptr || !knopf->isVisible() || !knopf->isEnabled())
        return false;
    knopf->click();
    return true;
}
bool waehle(QAction* befehl) {
    if (befehl == nullptr || !befehl->isEnabled())
        return false;
    befehl->trigger();
    return true;
}

int messe(const TFall& fall) {
    int argc = 1;
    char name[] = "fenster_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("beschaedigt.hfm"));
    {
        std::ofstream aus(datei.toStdString(), std::ios::binary);
        aus << codedatei(fall.baum);
    }
    auto aufnahme = std::make_unique<TTestDesktop>();
    TTestDesktop* desktop = aufnahme.get();
    TProgramm programm(std::move(aufnahme));
    programm.Form1->show();
    if (!QTest::qWaitForWindowExposed(programm.Form1.get()))
        return 1;
    QApplication::processEvents();
    const long basis = bench::statusKb("VmHWM:");

    std::printf("%s: Datei %.0f KiB\n", fall.name,
                static_cast<double>(QFileInfo(datei).size()) / 1024);
    bool gut = true;
    const auto schritt = [&](const char* was, const std::function<bool()>& tun) {
        const auto start = Uhr::now();
        const bool gedrueckt = tun();
        QApplication::processEvents();
        const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
        const long spitze = bench::statusKb("VmHWM:");
        std::printf("    %-28s %8.1f ms   Spitze über Basis %6.1f MiB%s\n", was, ms,
                    static_cast<double>(spitze - basis) / 1024,
                    gedrueckt ? "" : "   (nicht bedienbar)");
        gut = gut && gedrueckt;
    };
    desktop->ladeAntwort = datei;
    schritt("Laden", [&] { return druecke(programm.Form1->BitBtnLaden); });
    schritt("Codebaum zeigen", [&] {
        return waehle(programm.Form1->Codebaum) &&
               QTest::qWaitForWindowExposed(programm.Codebaum.get());
    });
    schritt("Codetabelle zeigen", [&] {
        return waehle(programm.Form1->Codetabelle) &&
               QTest::qWaitForWindowExposed(programm.Codetabelle.get());
    });
    desktop->speicherAntwort = ordner.filePath(QStringLiteral("tabelle.csv"));
    schritt("Als CSV speichern", [&] { return druecke(programm.Codetabelle->ButtonCsvSpeichern); });
    desktop->speicherAntwort = ordner.filePath(QStringLiteral("baum.png"));
    schritt("Bild speichern (PNG)",
            [&] { return druecke(programm.Codebaum->ButtonBildSpeichern); });
    const long spitze = bench::statusKb("VmHWM:");
    std::printf("    CSV %.1f MiB; Meldungen: %zu; Spitze über Basis %.1f MiB (Basis %ld kB; Ziel "
                "< 150 MB)\n",
                static_cast<double>(QFileInfo(ordner.filePath("tabelle.csv")).size()) / (1 << 20),
                desktop->fehler.size(), static_cast<double>(spitze - basis) / 1024, basis);
    for (const std::string& f : desktop->fehler)
        std::printf("      %s\n", f.c_str());
    return gut ? 0 : 1;
}

} // namespace

// With an argument, only the files whose name starts with it.
int main(int argc, char* argv[]) {
    int fehler = 0;
    for (const TFall& fall : faelle()) {
        if (argc > 1 && std::string(fall.name).rfind(argv[1], 0) != 0)
            continue;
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
