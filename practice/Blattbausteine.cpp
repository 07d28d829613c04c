// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Blattbausteine.h"

#include "practice/Loesung.h"
#include "practice/TexteBlatt.h"
#include "teaching/Zahlen.h"

#include <algorithm>

// Turns a task, its solution and lists of code words into the blocks of a sheet section. Codes
// travel as lists of TCodewort, taken from the task by codeDerAufgabe or from an answer by
// woerterAus, into the table functions. absatz and baumTeil append to the section's bausteine, so
// the order of calls is the order of the blocks.
std::string sichtbar(std::string_view text) {
    std::string s;
    for (const char c : text)
        s += sichtbaresZeichen(static_cast<unsigned char>(c));
    return s;
}

// Each value is cut to one byte, so the list should hold values from 0 to 255.
std::string sichtbar(const std::vector<int>& zeichen) {
    std::string s;
    for (const int z : zeichen)
        s += sichtbaresZeichen(static_cast<unsigned char>(z));
    return s;
}

TBlattTabelle haeufigkeitsTabelle(const TAufgabe& a, bool codewortSpalte) {
    TBlattTabelle t;
    t.spalten = {spalteZeichen(), spalteHaeufigkeit()};
    if (codewortSpalte)
        t.spalten.push_back(spalteCodewort());
    // One row per entry of a.zeichen, in that order; the overload below matches rows to characters
    // by this index.
    for (const unsigned char c : a.zeichen) {
        std::vector<std::string> zeile{sichtbaresZeichen(c), std::to_string(a.haeufigkeit[c])};
        if (codewortSpalte)
            zeile.emplace_back();
        t.zeilen.push_back(std::move(zeile));
    }
    return t;
}

TBlattTabelle haeufigkeitsTabelle(const TAufgabe& a, const std::vector<TCodewort>& code) {
    // Asking for the word column creates the empty third cell that is filled at index 2.
    TBlattTabelle t = haeufigkeitsTabelle(a, true);
    // The rows follow the task's characters; the code may list its words
    // in another order, so each row takes the word of its own character.
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const auto wort = std::find_if(code.begin(), code.end(), [&](const TCodewort& w) {
            return w.zeichen == a.zeichen[i];
        });
        if (wort != code.end())
            t.zeilen[i][2] = wort->bits;
    }
    return t;
}

TBlattTabelle codeTabelle(const std::vector<TCodewort>& code) {
    TBlattTabelle t;
    t.spalten = {spalteZeichen(), spalteCodewort()};
    for (const TCodewort& w : code)
        t.zeilen.push_back({sichtbaresZeichen(w.zeichen), w.bits});
    return t;
}

std::vector<TCodewort> codeDerAufgabe(const TAufgabe& a) {
    std::vector<TCodewort> code;
    for (const unsigned char c : a.zeichen)
        code.push_back({c, a.codes[c]});
    return code;
}

std::vector<std::string> verbindungsZeilen(const std::vector<TVerbindung>& verbindungen) {
    std::vector<std::string> zeilen;
    // Raised before use, so the first merge is number 1.
    int nummer = 0;
    for (const TVerbindung& v : verbindungen)
        zeilen.push_back(blattVerbindung(++nummer, v.gewichtA, v.gewichtB, v.summe));
    return zeilen;
}

void absatz(TBlattAbschnitt& s, std::string text, bool festeBreite) {
    s.bausteine.emplace_back(TBlattAbsatz{std::move(text), festeBreite});
}

// The tree and the total come from the solution but the words from code, so the caller must pass
// words that belong to that tree.
void baumTeil(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung& l,
              const std::vector<TCodewort>& code) {
    absatz(s, blattVerbindungen());
    // The loop keeps the returned vector alive, so its strings can be moved out.
    for (std::string& z : verbindungsZeilen(l.ausarbeitung.verbindungen))
        absatz(s, std::move(z), true);
    s.bausteine.emplace_back(TBlattBaum{l.ausarbeitung.baum, true});
    s.bausteine.emplace_back(haeufigkeitsTabelle(a, code));
    absatz(s, blattGesamtBits(l.kennwerte.gesamtBits));
}

std::vector<TCodewort> woerterAus(const TAntwortCodes& antwort) {
    std::vector<TCodewort> code;
    // Words are copied as typed, with any blanks between the bits.
    for (const auto& [zeichen, wort] : antwort.woerter)
        code.push_back({zeichen, wort});
    return code;
}
