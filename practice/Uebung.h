// SPDX-License-Identifier: GPL-3.0-or-later
// One task being worked on in "Üben": the task, the work list where the
// answer is built merge by merge, and whether the task has counted in the
// tally yet. What counts as an attempt is decided here, alike for every
// kind: the first check that is an answer counts, right or wrong; a check
// with nothing answered yet does not. A refused merge is a wrong first
// check, as a wrong answer is in every other kind.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Baumbau.h"
#include "practice/Bewertung.h"
#include "practice/Bilanz.h"

#include <memory>
#include <string_view>

// Whether the verdict is on an answer, and not on an empty or unfinished
// one: "Noch keine Bits eingegeben", "Noch nicht fertig" and their kin.
bool istVersuch(const TBefund& befund);

class TUebung {
  public:
    explicit TUebung(TAufgabe aufgabe);

    const TAufgabe& aufgabe() const { return aufgabe_; }
    // The work list of a task answered by merges; nullptr for the others.
    const TBaumBau* bau() const { return bau_.get(); }
    bool gezaehlt() const { return gezaehlt_; }

    // "Prüfen": the verdict on the answer. For a task answered by merges
    // the answer is the work list's merges.
    TBefund pruefe(const TAntwort& antwort, TBilanz& bilanz);
    // One merge of the work list; the last one finishes the tree and says
    // what "Prüfen" would say.
    TBefund nimmVerbindung(int platzA, int platzB, TBilanz& bilanz);
    // A merge as typed: two places, "1 2" or "1,2"; anything else is
    // "nicht zwei Nummern" and changes nothing.
    TBefund nimmVerbindung(std::string_view eingabe, TBilanz& bilanz);
    // Takes back the last merge; false when there is none.
    bool nimmZurueck();
    // A solution looked at before the first check counts as not solved.
    void loesungGezeigt(TBilanz& bilanz);

  private:
    void zaehle(const TBefund& befund, TBilanz& bilanz);

    TAufgabe aufgabe_;
    std::unique_ptr<TBaumBau> bau_;
    bool gezaehlt_ = false;
};
