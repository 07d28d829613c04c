// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a code and the usual slips in computing them.
#pragma once

#include "practice/Aufgabe.h"

#include <optional>
#include <vector>

// The decimals a figure is asked with: bits per character with the task's
// decimals, efficiency in percent with one, bit counts whole.
int stellenFuer(TKennwert kennzahl, int stellen);

// Half a unit of the last decimal asked, and a little for rounding.
double toleranz(int stellen);

// The figure computed with this slip, or nothing when the slip does not
// belong to the figure.
std::optional<double> mitPatzer(TKennwert kennzahl, TPatzer patzer, const THaeufigkeiten& h,
                                const TcodierTabelle& codes, int stellen);

// The slips tried for a figure, in this order.
const std::vector<TPatzer>& patzerFuer(TKennwert kennzahl);
