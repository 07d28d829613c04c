// SPDX-License-Identifier: GPL-3.0-or-later
// The tally of right answers per kind of task, and the record behind it:
// each task that counted, with its code, when it was checked and whether
// its first check was right. The record lasts from one run to the next as
// text the window keeps in its settings, and can be handed in as CSV.
#pragma once

#include "practice/Art.h"

#include <string>
#include <string_view>
#include <vector>

// One task that counted.
struct TErgebnis {
    TAufgabenArt art = TAufgabenArt::BaumBauen;
    std::string code;
    std::string zeit; // "2026-12-17 14:05", local time
    bool richtig = false;
    friend bool operator==(const TErgebnis&, const TErgebnis&) = default;
};

class TBilanz {
  public:
    TBilanz();

    // Counts the first check of a task.
    void zaehle(TAufgabenArt art, bool richtig, std::string code = {});
    unsigned richtig(TAufgabenArt art) const;
    unsigned versuche(TAufgabenArt art) const;
    // "Richtig: 3 von 4".
    std::string text(TAufgabenArt art) const;
    const std::vector<TErgebnis>& ergebnisse() const { return ergebnisse_; }
    void zuruecksetzen();

    // The record as one line per task, for the settings; ausText reads it
    // back and leaves out every line it cannot read, so that a damaged
    // record never stops the window.
    std::string alsText() const;
    static TBilanz ausText(std::string_view text);

    // The time a check is stamped with; the local clock unless a test sets
    // its own.
    std::string (*uhr)() = nullptr;

  private:
    std::vector<TErgebnis> ergebnisse_;
};

// The record as CSV for a spreadsheet: name, time, kind, task code and
// whether the first check was right, one line per task, as the code
// table's export writes it (UTF-8 with a byte order mark, ";", CRLF, and
// no field a spreadsheet would run or turn into a number).
std::string bilanzCsv(const TBilanz& bilanz, std::string_view name);
