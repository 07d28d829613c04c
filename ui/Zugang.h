// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching every control without a mouse and with a screen reader: a key
// for each button of the main window, named in its tooltip; Ctrl+Tab out of
// the input memo, which keeps Tab for typing; accessible names and
// descriptions; Escape closes the secondary windows.
#pragma once

#include <QString>

struct TCodebaum;
struct TProgramm;
class TForm1;

// The main window's keys.
void richteTastaturEin(TForm1& form1);

// Everything above for all windows of the program; called once they exist.
void richteZugangEin(TProgramm& programm);

// The code tree as text for a screen reader: each leaf's character, code
// word and, when known, its frequency.
QString baumAlsText(const TCodebaum& baum);
