// SPDX-License-Identifier: GPL-3.0-or-later
// What a kind of task writes into its question of a Moodle quiz. The quiz
// writer (practice/Moodle.cpp) gives each kind one of these; the kind
// says what is asked and which fields take the answer. A question is a
// cloze unless the kind makes it one number or one choice.
#pragma once

#include "teaching/Codebaum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TMoodleFrage {
  public:
    virtual ~TMoodleFrage() = default;

    virtual void absatz(std::string_view text) = 0;
    // The pieces the task shows on paper, without the room to write.
    virtual void zeigeAufgabe() = 0;
    // A paragraph that ends with a field made by one of the makers below.
    virtual void feldZeile(std::string_view beschriftung, const std::string& feld) = 0;
    // A table of characters, each with a field for its code word.
    virtual void codewortTabelle(const std::vector<TCodewort>& woerter) = 0;

    // The whole question is one number: a numerical question.
    virtual void zahl(double wert, double toleranz) = 0;
    // The whole question is a choice: a multiple-choice question, its
    // choices shuffled unless they read as one in their order.
    virtual void wahl(std::string text, bool richtig) = 0;
    virtual void ungemischt() = 0;
};

// ------------------------------------------------------------- fields

struct TMoodleZahl {
    double wert = 0;
    double toleranz = 0;
};

// A numerical field that takes each of these values within its tolerance.
std::string moodleZahlFeld(const std::vector<TMoodleZahl>& werte);
std::string moodleGanzzahlFeld(std::uint64_t wert);
// A short answer field that takes each of these texts, case as given or
// any case.
std::string moodleTextFeld(const std::vector<std::string>& antworten, bool grossKlein = true);
// A drop-down of choices; exactly the right ones marked.
std::string moodleAuswahlFeld(const std::vector<std::pair<std::string, bool>>& wahl);
// The tolerance of a figure asked to this many decimals: the grader allows
// half a unit of the last decimal and a little for rounding; Moodle gets a
// little less of that little, so that its interval lies inside the
// grader's even after the value is written out.
double moodleToleranz(int stellen);
