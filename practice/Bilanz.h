// SPDX-License-Identifier: GPL-3.0-or-later
// The tally of right answers per kind of task since the program started.
#pragma once

#include "teaching/Befund.h"
#include "teaching/Texte.h"

#include <array>
#include <string>

class TBilanz {
  public:
    void zaehle(TAufgabenArt art, bool richtig) {
        ++versuche_[index(art)];
        richtig_[index(art)] += richtig ? 1 : 0;
    }
    unsigned richtig(TAufgabenArt art) const { return richtig_[index(art)]; }
    unsigned versuche(TAufgabenArt art) const { return versuche_[index(art)]; }
    // "Richtig: 3 von 4".
    std::string text(TAufgabenArt art) const { return bilanzText(richtig(art), versuche(art)); }

  private:
    static std::size_t index(TAufgabenArt art) { return static_cast<std::size_t>(art); }
    std::array<unsigned, kAufgabenArten> richtig_{};
    std::array<unsigned, kAufgabenArten> versuche_{};
};
