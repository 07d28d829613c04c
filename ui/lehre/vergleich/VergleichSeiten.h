// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the comparison window as HTML, made from the model alone so
// that they can be checked without a window: the canonical code in its
// steps with its stored form, and the narrowing of the interval of
// arithmetic coding. Characters of the text show visible and escaped.
#pragma once

#include "teaching/Verfahren.h"

#include <QString>

// The canonical code of a row that has one: "Huffman, kanonisch" or
// "Huffman, höchstens L Bit".
QString kanonischHtml(const TVergleich& vergleich, TVerfahren verfahren);

// The interval step by step for a short text, the figures for a longer one.
QString arithmetischHtml(const TVergleich& vergleich);

// The digits of an interval's ends after "0," as the interval page shows
// them: those both ends share, bold, in groups of eight; and, for one end,
// the next few digits after them.
QString festeStellenHtml(const std::string& ziffern, std::size_t fest);
QString grenzeHtml(const std::string& ziffern, std::size_t fest);
