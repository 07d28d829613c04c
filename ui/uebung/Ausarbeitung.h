// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution of a practice task as the window shows it: one line
// per element of a solution, and the whole solution as plain text. Every
// line is built from the engine's data, so none can drift from the task.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Loesung.h"

#include <QString>

// A figure as a task asks for it: bits with the task's decimals, the
// efficiency in percent with one, the counts of bits whole.
QString kennzahlText(TKennwert kennzahl, double wert, int stellen);

// One element of a worked solution, as the list of "Fehler finden" shows
// it: "Schritt 2: 3 + 4 = 7", "Codewort a: 01", "Zeichen 3 (b): 10" or
// "Entropie: 1,92".
QString elementText(const TAusarbeitung& ausarbeitung, const TElement& element, int stellen);

// The whole worked solution of the task: the merges, the code table and the
// figures, and what the kind of task asks beyond them.
QString loesungsText(const TAufgabe& aufgabe, const TLoesung& loesung);
