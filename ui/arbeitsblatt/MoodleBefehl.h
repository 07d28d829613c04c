// SPDX-License-Identifier: GPL-3.0-or-later
// The Moodle quiz from the command line, without a window and without a
// display: bitwerk --moodle DATEI.xml and the options of a worksheet.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace moodle {

// Whether the command line (argv as main gets it) asks for a quiz.
bool verlangt(int argc, char* argv[]);

// Writes the quiz that the arguments (without the program's name) ask for,
// with tasks drawn from zufall. A German message goes to fehler when
// nothing was written. The exit status is a worksheet's. Needs a Qt
// application.
int fuehreAus(const std::vector<std::string>& argumente, std::ostream& fehler,
              std::uint64_t zufall);

// The whole run for main, as the worksheet's.
int ohneFenster(int argc, char* argv[]);

} // namespace moodle
