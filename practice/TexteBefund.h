// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the graders' verdicts, of the errors about tasks and
// codes, and of the tally. A verdict's sentence begins with "Richtig"
// exactly when the answer is right.
#pragma once

#include "practice/Befund.h"

#include <string>
#include <string_view>

// The sentence of a verdict.
std::string text(const TBefund& befund);

// The message of an error about tasks; detail is the code as typed.
std::string text(TUebungsFehler fehler, std::string_view detail = {});

// The tally of one kind: "Richtig: 3 von 4".
std::string bilanzText(unsigned richtig, unsigned versuche);

// How a slip came about, for sentences and solutions: "mit ln statt log₂".
std::string text(TPatzer patzer);

// What is wrong with the planted error of "Fehler finden", for its key and
// for the verdict on finding it: "In Verbindung 3 steht 5 + 6 = 12,
// richtig ist 11."
std::string fehlerErklaerung(const TBefundFehlersuche& befund);

// The columns of the tally's CSV, and its two answers.
std::string spalteBilanzName();
std::string spalteBilanzZeit();
std::string spalteBilanzArt();
std::string spalteBilanzCode();
std::string spalteBilanzRichtig();
std::string bilanzJa();
std::string bilanzNein();
