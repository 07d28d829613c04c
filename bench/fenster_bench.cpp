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
#include "BeschaedigteDateien.h"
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

using TFall = bench::TBeschaedigt;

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
        aus << bench::codedatei(fall.baum, 7000);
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
    for (const TFall& fall : bench::beschaedigteBaeume(false)) {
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
