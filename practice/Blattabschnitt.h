// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a worksheet section as data: paragraphs, tables, trees and
// room to write. The kinds of task fill them; the sheet and the practice
// window lay them out.
#pragma once

#include "teaching/Codebaum.h"

#include <string>
#include <variant>
#include <vector>

// A paragraph; in fixed width for bits and code words that are compared
// column by column.
struct TBlattAbsatz {
    std::string text;
    bool festeBreite = false;
};
// A table; an empty cell is room to write.
struct TBlattTabelle {
    std::vector<std::string> spalten;
    std::vector<std::vector<std::string>> zeilen;
};
struct TBlattBaum {
    TCodebaum baum;
    bool haeufigkeiten = true;
};
// Empty room to draw a tree with this many leaves.
struct TBlattBaumPlatz {
    int blaetter = 0;
    std::string beschriftung;
};
// Ruled lines to write on, after their caption.
struct TBlattSchreibraum {
    std::string beschriftung;
    int zeilen = 1;
};
using TBlattBaustein =
    std::variant<TBlattAbsatz, TBlattTabelle, TBlattBaum, TBlattBaumPlatz, TBlattSchreibraum>;

struct TBlattAbschnitt {
    // Kopf: the head of the task pages; Loesungen: the solution pages
    // begin, on a new page.
    enum class Art { Kopf, Aufgabe, Loesungen, Loesung };
    Art art = Art::Kopf;
    int nummer = 0;   // Aufgabe, Loesung: from 1
    std::string code; // Aufgabe, Loesung: the task code
    std::string titel;
    std::vector<TBlattBaustein> bausteine;
};
