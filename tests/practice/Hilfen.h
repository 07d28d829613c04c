// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the practice tests: tasks from a known text, and
// answers written the short way.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Bewertung.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBefund.h"
#include "teaching/Texte.h"

#include <initializer_list>
#include <string>
#include <utility>

// A task of this kind on a text of at most 16 characters, which it takes
// whole (an own-text task of level "schwer").
inline TAufgabe aufgabeZu(TAufgabenArt art, const std::string& text) {
    return aufgabeAusText(art, TStufe::Schwer, {text});
}

inline TAntwortCodes woerter(std::initializer_list<std::pair<char, std::string>> paare) {
    TAntwortCodes a;
    for (const auto& [c, w] : paare)
        a.woerter.emplace_back(static_cast<unsigned char>(c), w);
    return a;
}

template <class F> const F& fakten(const TBefund& b) {
    return std::get<F>(b.fakten);
}
