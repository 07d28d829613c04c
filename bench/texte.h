// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the benchmarks run on: about n bytes in lines of at most 255
// characters, code page 1252.
#pragma once

#include "coder/Huffman.h"

#include <cstddef>
#include <string>

namespace bench {

// German-like prose with umlauts and ß: words drawn with a falling
// frequency, sentences, lines wrapped at widths of 40 to 255. Fixed seed.
TZeilen deutscherText(std::size_t bytes, unsigned seed = 1);

// The licence texts in /usr/share/common-licenses, repeated; longer lines
// are cut at 255. Empty when the folder is missing.
TZeilen lizenzText(std::size_t bytes);

// Short lines of 10 to 40 characters, like a manual or source code: the
// words of deutscherText, wrapped narrowly. Fixed seed.
TZeilen kurzeZeilen(std::size_t bytes, unsigned seed = 2);

// Lines shaped like manual pages: a quarter of them empty, a quarter under
// five characters (formatting requests such as ".PP", options such as
// "-a"), the rest indented text of at most 78 characters. Fixed seed.
TZeilen handbuchSeiten(std::size_t bytes, unsigned seed = 3);

// The system's real manual pages as bench/handbuchseiten.sh renders them
// into the file named by BITWERK_HANDBUCHSEITEN, repeated up to n bytes.
// Empty when the variable names no file.
TZeilen echteHandbuchseiten(std::size_t bytes);

// What the window benchmarks paste: 40,000 lines of 255 German-like
// characters (letters by rough frequency, blanks, umlauts), 10 MB. Fixed
// seed.
TZeilen fensterText();

std::size_t groesse(const TZeilen& zeilen);

// The lines joined with line feeds, as one file would hold them.
std::string verbunden(const TZeilen& zeilen);

} // namespace bench
