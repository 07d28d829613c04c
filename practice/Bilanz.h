// SPDX-License-Identifier: GPL-3.0-or-later
// The tally of right answers per kind of task.
#pragma once

#include "practice/Art.h"
#include "practice/TexteBefund.h"

#include <string>
#include <vector>

class TBilanz {
  public:
    TBilanz() : richtig_(alleArten().size()), versuche_(alleArten().size()) {}
    void zaehle(TAufgabenArt art, bool richtig) {
        ++versuche_.at(index(art));
        richtig_.at(index(art)) += richtig ? 1 : 0;
    }
    unsigned richtig(TAufgabenArt art) const { return richtig_.at(index(art)); }
    unsigned versuche(TAufgabenArt art) const { return versuche_.at(index(art)); }
    // "Richtig: 3 von 4".
    std::string text(TAufgabenArt art) const { return bilanzText(richtig(art), versuche(art)); }

  private:
    static std::size_t index(TAufgabenArt art) { return static_cast<std::size_t>(art); }
    std::vector<unsigned> richtig_;
    std::vector<unsigned> versuche_;
};
