// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces that the kinds of task put on a sheet and into a worked
// solution, made once for all of them: the tables of counts and code
// words, the merges, the tree with its code, and a figure as the solution
// writes it.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Bewertung.h"
#include "practice/Blattabschnitt.h"
#include "teaching/Zahlen.h"

#include <string>
#include <string_view>
#include <vector>

struct TLoesung;

// Every byte of the text in its visible form.
std::string sichtbar(std::string_view text);
std::string sichtbar(const std::vector<int>& zeichen);

// The characters with their counts, in the order of the task's table, and
// an empty code word column to fill in when asked.
TBlattTabelle haeufigkeitsTabelle(const TAufgabe& aufgabe, bool codewortSpalte);
// The characters with their counts and these code words beside them; a
// row whose character has no word keeps its cell empty.
TBlattTabelle haeufigkeitsTabelle(const TAufgabe& aufgabe, const std::vector<TCodewort>& code);
// Character and code word, in the order given.
TBlattTabelle codeTabelle(const std::vector<TCodewort>& code);
// The program's code of the task, in the order of the task's table.
std::vector<TCodewort> codeDerAufgabe(const TAufgabe& aufgabe);
// The merges, one line each: "1. 2 + 3 = 5".
std::vector<std::string> verbindungsZeilen(const std::vector<TVerbindung>& verbindungen);

void absatz(TBlattAbschnitt& abschnitt, std::string text, bool festeBreite = false);
// The merges, the tree and its code beside the counts, and the total bits:
// the work that every kind on counts shares. Each row of the table takes
// the word of its own character from code.
void baumTeil(TBlattAbschnitt& abschnitt, const TAufgabe& aufgabe, const TLoesung& loesung,
              const std::vector<TCodewort>& code);
// The words of an answer as a code.
std::vector<TCodewort> woerterAus(const TAntwortCodes& antwort);
