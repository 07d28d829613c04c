// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a code and the usual slips in computing them.
#pragma once

#include "practice/Aufgabe.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The decimals a figure is asked with: bits per character with the task's
// decimals, efficiency in percent with one, bit counts whole.
int stellenFuer(TKennwert kennzahl, int stellen);

// A figure as solutions and answers write it, the one form for every
// view: bits per character to the task's decimals ("2,96"), efficiency in
// percent to one ("98,3 %"), counts whole ("252").
std::string kennzahlText(TKennwert kennzahl, double wert, int stellen);

// Half a unit of the last decimal asked, and a little for rounding.
double toleranz(int stellen);

// The figure computed with this slip, or nothing when the slip does not
// belong to the figure.
std::optional<double> mitPatzer(TKennwert kennzahl, TPatzer patzer, const THaeufigkeiten& h,
                                const TcodierTabelle& codes, int stellen);

// The figures a figure is computed from: L and H for the efficiency and
// the redundancy, L for the total bits (N · L); none for the others.
const std::vector<TKennwert>& eingabenVon(TKennwert kennzahl);

// The figure computed by its formula from these values of its inputs (a
// student's own, rounded ones, say), or nothing when an input is missing.
std::optional<double> ausEingaben(TKennwert kennzahl, const TKennwerte& kennwerte,
                                  const std::array<std::optional<double>, kKennzahlen>& werte);

// A value rounded to its decimals, half away from zero.
double gerundet(double wert, int stellen);

// The figures as a worked solution prints them to the task's decimals, so
// that they agree as printed: L, H and the counts as they are, the
// efficiency and the redundancy from the printed L and H.
std::array<double, kKennzahlen> gedruckteKennzahlen(const TKennwerte& kennwerte, int stellen);

// The slips tried for a figure, in this order.
const std::vector<TPatzer>& patzerFuer(TKennwert kennzahl);
