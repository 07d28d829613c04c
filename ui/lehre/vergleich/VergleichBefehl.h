// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of methods from the command line, without a window and
// without a display: bitwerk --vergleich DATEI [--max-laenge L] prints one
// line per method, its fields separated by tabs.
#pragma once

#include "platform/Zeilen.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vergleich {

// The exit status: compared; the file could not be read or its text cannot
// be coded; the call was wrong.
inline constexpr int kVerglichen = 0;
inline constexpr int kNichtLesbar = 1;
inline constexpr int kFalscherAufruf = 2;

// Whether the command line (argv as main gets it) asks for a comparison.
bool verlangt(int argc, char* argv[]);

// A text file as "Codieren" takes it when it is dropped on the input: code
// page 1252, every byte one character, and lines that end at LF, CR LF and
// CR; a line end at the very end starts no further line. Fails with the
// platform's errors when the file cannot be opened.
TZeilen leseTextdatei(const std::string& pfad);

// Compares the methods on the file that the arguments (without the
// program's name) name. The table goes to aus, a German message to fehler.
int fuehreAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

// The whole run for main.
int ohneFenster(int argc, char* argv[]);

} // namespace vergleich
