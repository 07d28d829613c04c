// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet without layout: task pages and solution pages as a list of
// sections, each a column of pieces (paragraphs, tables, trees, room to
// write). The tasks come from their codes and the solutions from the same
// engine that grades in "Üben"; a renderer in ui/ only lays them out.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Bewertung.h"
#include "practice/Blattabschnitt.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

inline constexpr int kMinBlattAufgaben = 1;
inline constexpr int kMaxBlattAufgaben = 30;

// What the teacher chose.
struct TBlattWahl {
    // The kinds taken in turn; empty means every kind.
    std::vector<TAufgabenArt> arten;
    int anzahl = 4;
    TStufe stufe = TStufe::Mittel;
    TGleichstand gleichstand = TGleichstand::Eindeutig;
    // When given: exactly these tasks in this order; anzahl and arten
    // are not used.
    std::vector<std::string> codes;
};

struct TArbeitsblatt {
    std::vector<TAufgabe> aufgaben;
    // Per task, the answer its solution shows, as a student would give it.
    std::vector<TAntwort> antworten;
    std::vector<TBlattAbschnitt> abschnitte;
};

// The sheet for these choices; zufall draws the tasks (the same number
// gives the same sheet). Throws EUebung with a German text for a code that
// does not exist, an own-text code, a count outside 1..30 and when the
// word list cannot serve.
TArbeitsblatt erstelleArbeitsblatt(const TBlattWahl& wahl, std::uint64_t zufall);

// The command line of a sheet: the target file and the choices.
struct TBlattAuftrag {
    std::string datei;
    TBlattWahl wahl;
};

// Whether the arguments (without the program's name) ask for a sheet.
bool verlangtArbeitsblatt(const std::vector<std::string>& argumente);
// Reads --arbeitsblatt DATEI [--aufgaben N] [--art KIND,…] [--stufe S]
// [--gleichstand G] [--code CODE,…]. Throws EUebung with a German text.
TBlattAuftrag leseBlattAuftrag(const std::vector<std::string>& argumente);

// The kind for its name on the command line ("baum", "codieren" …), and back.
std::string artKurzname(TAufgabenArt art);
