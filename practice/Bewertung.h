// SPDX-License-Identifier: GPL-3.0-or-later
// The answers and the graders: pure functions from a task and an answer,
// as the student typed it, to a verdict. A verdict names the first check that failed with
// its numbers and what to mark (practice/Befund.h); its sentence comes from
// teaching/Texte. No answer makes a grader throw.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Befund.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Baum bauen: the merges in order, each as the two list places (from 1)
// chosen in the list as it stood then.
struct TAntwortBaum {
    std::vector<std::pair<int, int>> verbindungen;
};

// Codewörter ablesen, Codetabelle angeben, Kanonischer Code: the word typed for each
// character; blanks inside a word are fine. A character missing here has
// no word.
struct TAntwortCodes {
    std::vector<std::pair<unsigned char, std::string>> woerter;
};

// Codieren: the bits as typed.
struct TAntwortBits {
    std::string eingabe;
};

// Decodieren: the text as typed, UTF-8; "␣" counts as a blank.
struct TAntwortText {
    std::string eingabe;
};

// Kennzahlen: one field per figure, as typed.
struct TAntwortKennzahlen {
    std::array<std::string, kKennzahlen> felder;
};

// Präfixfrei?: yes or no, and for no a witness as typed: two characters
// ("a b"), two code words ("0 01") or one bit string with two readings.
struct TAntwortPraefix {
    std::optional<bool> praefixfrei;
    std::string zeuge;
};

// Fehler finden: the element selected.
struct TAntwortFehler {
    std::optional<TElement> auswahl;
};

// Packen: the group values, the pad digit and the zero groups' numbers.
struct TAntwortPacken {
    std::string gruppen;
    std::string fuellziffer;
    std::string positionen;
};

// Shannon-Fano und Huffman: both totals in bits as typed, and which code
// is shorter.
struct TAntwortVergleich {
    std::string fano;
    std::string huffman;
    std::optional<TKuerzer> kuerzer;
};

using TAntwort =
    std::variant<TAntwortBaum, TAntwortCodes, TAntwortBits, TAntwortText, TAntwortKennzahlen,
                 TAntwortPraefix, TAntwortFehler, TAntwortPacken, TAntwortVergleich>;

// The verdict of the task's kind on an answer.
TBefund bewerte(const TAufgabe& aufgabe, const TAntwort& antwort);

// The code checks alone, for any counts and words: every character of the
// counts needs a word. Used by CodetabelleAngeben.
TBefund pruefeCode(const THaeufigkeiten& haeufigkeit, const TAntwortCodes& antwort,
                   bool huffmanVerlangt);
// Words read off the task's tree, compared with the tree's own.
TBefund pruefeAblesen(const TAufgabe& aufgabe, const TAntwortCodes& antwort);

// A bit string with two readings in this code, the shortest there is, or
// nothing when every bit string has at most one. The readings are lists of
// characters.
struct TZweiLesarten {
    std::string bits;
    std::vector<int> lesartA, lesartB;
};
std::optional<TZweiLesarten> zweiLesarten(const std::vector<TCodewort>& code);

// The first pair of words where one begins the other, in table order.
std::optional<std::pair<std::size_t, std::size_t>> praefixPaar(const std::vector<TCodewort>& code);
