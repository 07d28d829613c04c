// SPDX-License-Identifier: GPL-3.0-or-later
// Worked solutions, built from the task by the same engine that grades:
// data, not prose, so that the window and a worksheet can lay them out.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Bewertung.h"
#include "practice/Blattabschnitt.h"
#include "teaching/Schritte.h"

#include <optional>
#include <string>
#include <vector>

// One character of a text with its word and where the word begins.
struct TZerlegungsSchritt {
    unsigned char zeichen = 0;
    std::size_t bitNr = 0; // from 1
    std::string bits;
};

struct TLoesung {
    // Every kind: the program's merges, tree, code table (in table order)
    // and figures for the task's counts.
    TAusarbeitung ausarbeitung;
    TKennwerte kennwerte;
    // Codieren, Decodieren: the text word by word, the whole bit string
    // and the incomplete tail.
    std::vector<TZerlegungsSchritt> zerlegung;
    std::string bits;
    std::string rest;
    // Präfixfrei?: the first pair where one word begins the other, and a
    // shortest bit string with two readings where there is one.
    bool praefixfrei = true;
    std::optional<std::pair<TCodewort, TCodewort>> paar;
    std::optional<TZweiLesarten> zweiLesarten;
    // Packen: the coder's own packing of the line.
    std::vector<TPackGruppe> gruppen;
    unsigned pad = 0;
    std::vector<int> nullgruppen;
    // Fehler finden: the planted error, and the verdict on selecting it,
    // whose sentence explains it.
    std::optional<TFehler> fehler;
    std::optional<TBefund> erklaerung;
};

TLoesung loesung(const TAufgabe& aufgabe);

// The answer the solution gives, as a student would type it; graded by
// the task's grader it is right.
TAntwort musterAntwort(const TAufgabe& aufgabe);

// The worked solution as the sheet and the window show it, around the
// answer it gives (musterAntwort).
TBlattAbschnitt loesungsAbschnitt(const TAufgabe& aufgabe, const TAntwort& antwort);
