// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of what students type. They accept the usual ways of writing,
// never throw, and stop at a fixed length, so that no input makes them
// allocate without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Inputs longer than this are cut before they are read; no answer of a
// task comes near it.
inline constexpr std::size_t kMaxEingabe = 4096;

// Bits with blanks between them ("0110 10", tabs too).
struct TBitEingabe {
    std::string bits;
    // The bits as the student grouped them between blanks.
    std::vector<std::string> gruppen;
    // The first character that is no bit and no blank: its position among
    // the typed characters (from 1) and the character in UTF-8; 0 if none.
    int fehlerPosition = 0;
    std::string falsch;
};
TBitEingabe leseBits(std::string_view eingabe);

// A number as students write it: "2,53", "2.53", "-1", "38/15", "95,1 %",
// "95,1%". Blanks around it are fine.
struct TZahlEingabe {
    double wert = 0;
    bool prozent = false;
};
std::optional<TZahlEingabe> leseZahl(std::string_view eingabe);

// Whole numbers separated by blanks, commas or semicolons: "93 141 92",
// "2, 5". Empty input gives an empty list; anything else gives nothing.
std::optional<std::vector<std::int64_t>> leseGanzzahlen(std::string_view eingabe);

// Two places for a merge: "1 2", "1,2", "1, 2".
std::optional<std::pair<int, int>> leseVerbindung(std::string_view eingabe);

// The text without blanks at its ends.
std::string_view ohneRand(std::string_view eingabe);
