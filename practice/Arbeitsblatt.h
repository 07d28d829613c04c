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
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

inline constexpr int kMinBlattAufgaben = 1;
inline constexpr int kMaxBlattAufgaben = 30;
inline constexpr int kMaxGruppen = 4;
// The largest count of one character that a teacher may give.
inline constexpr std::uint32_t kMaxEigeneHaeufigkeit = 1000000;

// Where the solutions go: after the tasks in the same file, into a file of
// their own beside it, or nowhere.
enum class TLoesungsAblage { Anhang, Getrennt, Keine };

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
    // Versions of the sheet with the same kinds and levels but other
    // tasks, "Gruppe A" to "Gruppe D"; 1 gives a sheet without a group.
    int gruppen = 1;
    TLoesungsAblage loesungen = TLoesungsAblage::Anhang;
    // The teacher's own data, at most one of them: every task is made from
    // it, one per kind. The text in lines of code page 1252, with the name
    // of its file for the head of the sheet.
    std::optional<THaeufigkeiten> haeufigkeiten;
    std::optional<std::vector<std::string>> text;
    std::string textName;
};

struct TArbeitsblatt {
    // "A" to "D" when the sheet is one of several groups, else empty.
    std::string gruppe;
    std::vector<TAufgabe> aufgaben;
    // Per task, the answer its solution shows, as a student would give it.
    std::vector<TAntwort> antworten;
    std::vector<TBlattAbschnitt> abschnitte;
};

// Told how far a long job is: fertig of gesamt steps done. It returns
// false to stop the job, which then raises EAbgebrochen.
using TFortschritt = std::function<bool(int fertig, int gesamt)>;

// A job stopped by its progress callback: nothing was made or written.
// The window that gave the callback catches it; its text is never shown.
class EAbgebrochen : public std::runtime_error {
  public:
    EAbgebrochen() : std::runtime_error("Abgebrochen.") {}
};

// The sheet for these choices; zufall draws the tasks (the same number
// gives the same sheet). Throws EUebung with a German text for a code that
// does not exist, an own-data code without its data, a count outside 1..30
// and when the word list cannot serve. Only the first group is made.
TArbeitsblatt erstelleArbeitsblatt(const TBlattWahl& wahl, std::uint64_t zufall);
// Every group of the choices, in order; no task appears in two groups.
// The groups after the first take the kinds, levels and tie modes of the
// first, with tasks drawn anew. The same throws, and one for several
// groups from own data, which would all be the same. The progress hears
// of every task whose sections and solution are made, after a first call
// with none done.
std::vector<TArbeitsblatt> erstelleArbeitsblaetter(const TBlattWahl& wahl, std::uint64_t zufall,
                                                   const TFortschritt& fortschritt = {});

// The command line of a sheet: the target file and the choices.
struct TBlattAuftrag {
    std::string datei;
    TBlattWahl wahl;
};

// Whether the arguments (without the program's name) ask for a sheet.
bool verlangtArbeitsblatt(const std::vector<std::string>& argumente);
// Reads --arbeitsblatt DATEI [--aufgaben N] [--art KIND,…] [--stufe S]
// [--gleichstand G] [--code CODE,…] [--loesungen ABLAGE] [--gruppen N]
// [--haeufigkeiten "a:5,b:3"] [--text DATEI], reading the text file.
// Throws EUebung with a German text.
TBlattAuftrag leseBlattAuftrag(const std::vector<std::string>& argumente);

// The name of the separate key beside a sheet: "blatt.pdf" gives
// "blatt-loesungen.pdf".
std::string loesungsDatei(const std::string& datei);

// Own counts as the teacher types them: "a:5, b:3"; a character may be
// given in its visible form ("␣" for the blank). Throws EUebung.
THaeufigkeiten leseHaeufigkeiten(std::string_view angabe);
// Counts in that form, for the sheet and for the dialog.
std::string haeufigkeitsAngabe(const THaeufigkeiten& haeufigkeiten);
// A text file's bytes (UTF-8, or code page 1252 where it is not UTF-8) as
// the lines the coder counts. Throws EUebung for a character that code
// page 1252 lacks.
std::vector<std::string> textZeilen(std::string_view bytes);

// The kind for its name on the command line ("baum", "codieren" …), and back.
std::string artKurzname(TAufgabenArt art);
