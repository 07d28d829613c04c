// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet from the command line, without a window and without a
// display: bitwerk --arbeitsblatt DATEI.pdf [--aufgaben N] [--art ART,…]
// [--stufe STUFE] [--gleichstand ART] [--code CODE,…] [--loesungen ABLAGE]
// [--gruppen N] [--haeufigkeiten LISTE] [--text DATEI].
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace arbeitsblatt {

// The exit status: written, the order was wrong, the file could not be written.
inline constexpr int kGeschrieben = 0;
inline constexpr int kFalscherAuftrag = 2;
inline constexpr int kNichtGeschrieben = 1;

// Whether the command line (argv as main gets it) asks for a sheet.
bool verlangt(int argc, char* argv[]);

// Writes the sheet that the arguments (without the program's name, as the
// bytes they came in) ask for, with tasks drawn from zufall. A German
// message goes to fehler when nothing was written. Needs a Qt application.
int fuehreAus(const std::vector<std::string>& argumente, std::ostream& fehler,
              std::uint64_t zufall);

// The whole run for main: chooses a platform without display before the
// application object exists, makes it, and returns the exit status.
int ohneFenster(int argc, char* argv[]);

} // namespace arbeitsblatt
