// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the program: the set-up of the process that every
// command shares, with or without a window, the usage, and the arguments of
// the window program itself. Everything here works without a display.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aufruf {

inline constexpr int kFalscherAufruf = 2;

// The arguments after the program's name, as given.
std::vector<std::string> argumenteVon(int argc, char* argv[]);

// What every start of the program does first: a file that passes the
// system's size limit fails its write with EFBIG, which the one write path
// reports and cleans up after; the signal's default would end the program
// with no message and leave the half-written file behind.
void richteProzessEin();

// Runs a command that opens no window: on the offscreen platform, so that
// no display is needed, with the program's translations.
int ohneFenster(int argc, char* argv[],
                const std::function<int(const std::vector<std::string>&)>& befehl);

// The usage with every option, for --help and after a wrong call.
void zeigeAufruf(std::FILE* ziel);

// The window program's arguments: at most one scale and one code file.
struct TFensterAufruf {
    std::optional<int> skalierung;
    QString datei;
};
// The arguments read, or the German message of the first wrong one. Before
// the application exists, Qt's own options (one dash: -style, -platform …)
// are still among them: vorQt checks only what needs no display, the
// options with two dashes.
std::optional<TFensterAufruf> leseFensterAufruf(QStringList argumente, QString& fehler,
                                                bool vorQt = false);

} // namespace aufruf
