// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in German words and short sentences that tasks are made from.
#pragma once

#include "practice/Aufgabe.h"

#include <string>
#include <string_view>
#include <vector>

// The entry's index sits in the low bits of a task's seed.
inline constexpr unsigned kWortIndexBits = 9;

// The entries in code page 1252. Codes hold an entry's index, so entries
// are only ever appended: changing or removing one changes old codes.
const std::vector<std::string>& wortliste();

// The counts of a text, as the program counts: every byte, upper and
// lower case apart, the blank a character.
THaeufigkeiten zaehle(std::string_view text);

// Whether the head's entry exists and fits its level and tie mode.
bool wortPasst(const TAufgabenKopf& kopf);

// The indexes of the entries that fit.
std::vector<int> passendeWoerter(TStufe stufe, TGleichstand gleichstand);
