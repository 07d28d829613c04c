// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include <gtest/gtest.h>

namespace {

// Typed bits and typed text are graded here against tasks whose code is small enough to follow by
// hand. The row type and its checking helper are templates, because encoding and decoding report
// different facts and take different answer types. Each test prepares a task, for decoding also
// its tail, and runs its rows through bewerte. Further down, the marks that go with a wrong
// character are compared in full.
template <class F> struct Fall {
    const char* fehler;
    std::string eingabe;
    typename F::Pruefung pruefung;
    std::string satz;
};

// A occurs in no parameter, so it cannot be deduced and the callers have to name it. It wraps the
// plain string of the row into the answer type that bewerte takes.
template <class F, class A> void pruefe(const TAufgabe& a, const Fall<F>& f) {
    SCOPED_TRACE(f.fehler);
    const TBefund b = bewerte(a, A{f.eingabe});
    EXPECT_EQ(fakten<F>(b).pruefung, f.pruefung) << text(b);
    EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
    EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
}

} // namespace

TEST(Codieren, namesTheFirstWrongCharacterAndAMissingOrExtraBit) {
    using P = TBefundCodieren::Pruefung;
    // tttttttte: e 0, t 1, nine bits 111111110.
    const TAufgabe neun = aufgabeZu(TAufgabenArt::Codieren, "tttttttte");
    // Eight ones and a zero make a lost bit hard to place: 11111110 first differs at bit 8, where
    // 1 was due and 0 was typed, and the count of 8 for 9 shows that a bit is missing. Blanks
    // alone count as an empty answer, not as one that is too short.
    const std::vector<Fall<TBefundCodieren>> faelle9 = {
        {"types it right", "111111110", P::Richtig, "Richtig: 9 Bit."},
        {"types blanks between the bits", "1111 1111 0", P::Richtig, "Richtig"},
        {"drops a bit: 8 bits for 9", "11111110", P::BitFehlt,
         "Zeichen 8 („t“): erwartet 1, getippt 0. Es fehlt ein Bit – die Eingabe hat 8 statt 9 "
         "Bit."},
        {"types a bit twice", "1111111110", P::BitZuViel,
         "Ein Bit ist zu viel – die Eingabe hat 10 statt 9 Bit."},
        {"swaps every 0 and 1", "000000001", P::Vertauscht,
         "Alle Nullen und Einsen sind vertauscht"},
        {"sends nothing", "  ", P::Leer, "Noch keine Bits eingegeben."},
    };
    for (const auto& f : faelle9)
        pruefe<TBefundCodieren, TAntwortBits>(neun, f);

    // abc: a 0, c 10, b 11, bits 01110.
    const TAufgabe abc = aufgabeZu(TAufgabenArt::Codieren, "abc");
    // An answer that is right as far as it goes is ZuKurz, as 011 covers a and b; one that goes on
    // after all the right bits is ZuLang. Neither is taken for a lost or doubled bit. Positions
    // count characters and not bytes, so ü is character 2 although it takes two bytes in UTF-8.
    const std::vector<Fall<TBefundCodieren>> faelle3 = {
        {"writes c's word for b", "01010", P::FalschesCodewort,
         "Zeichen 2 („b“): erwartet 11, getippt 10."},
        {"stops early", "011", P::ZuKurz,
         "Zu kurz: Die Eingabe hat 3 statt 5 Bit; ab Zeichen 3 („c“) fehlt der Rest."},
        {"adds bits at the end", "0111000", P::ZuLang, "Zu lang: Die Eingabe hat 7 statt 5 Bit"},
        {"types a letter", "01x10", P::KeinBit, "Zeichen 3 der Eingabe ist „x“"},
        {"types an umlaut", "0ü", P::KeinBit, "Zeichen 2 der Eingabe ist „ü“"},
    };
    for (const auto& f : faelle3)
        pruefe<TBefundCodieren, TAntwortBits>(abc, f);
}

TEST(Decodieren, parsesToTheFirstDifferenceAndNamesAnIncompleteTail) {
    using P = TBefundDecodieren::Pruefung;
    // aaabbcd: a 0, b 11, d 100, c 101; the tail 10 ends inside a word.
    TAufgabe a = aufgabeZu(TAufgabenArt::Decodieren, "aaabbcd");
    a.rest = "10";
    // The tail has to stand in rest and at the end of bits alike. The words 0 0 0 11 11 101 100
    // make 13 bits and the tail makes 15; "aaab" uses 5 of them, which leaves the 10 that its
    // sentence names. The sixth character starts after 7 bits, hence "ab Bit 8".
    a.bits = "0001111101100" + a.rest;
    const std::vector<Fall<TBefundDecodieren>> faelle = {
        {"decodes it", "aaabbcd", P::Richtig,
         "Richtig. Der Rest 10 ist kein vollständiges Codewort und ergibt kein Zeichen."},
        {"reads the tail as a character", "aaabbcdc", P::RestGelesen,
         "Rest 10 ist kein vollständiges Codewort – er ergibt kein Zeichen."},
        {"mixes up two leaves", "aaabbdd", P::FalschesZeichen,
         "Zeichen 6: Die Bits 101 ab Bit 8 ergeben „c“, nicht „d“."},
        {"stops early", "aaab", P::ZuKurz,
         "Es fehlen Zeichen: Nach 4 Zeichen sind noch 10 Bit übrig."},
        {"sends nothing", "", P::Leer, "Noch kein Text eingegeben."},
    };
    for (const auto& f : faelle)
        pruefe<TBefundDecodieren, TAntwortText>(a, f);

    TAufgabe mitLeerzeichen = aufgabeZu(TAufgabenArt::Decodieren, "ab a");
    // Without a tail a surplus character has nothing it could have been read from, so the verdict
    // is ZuLang and not RestGelesen.
    mitLeerzeichen.rest.clear();
    const std::vector<Fall<TBefundDecodieren>> leer = {
        {"types the blank as the program shows it", "ab␣a", P::Richtig, "Richtig"},
        {"types the blank", "ab a", P::Richtig, "Richtig"},
        {"adds a character", "ab aa", P::ZuLang,
         "Zu viele Zeichen: Nach 4 Zeichen sind alle Bits gelesen."},
    };
    for (const auto& f : leer)
        pruefe<TBefundDecodieren, TAntwortText>(mitLeerzeichen, f);
}

// The wrong character is marked in the text, in the bits and on the tree.
TEST(Decodieren, marksTheWordAndItsPath) {
    TAufgabe a = aufgabeZu(TAufgabenArt::Decodieren, "abc");
    a.rest.clear();
    const TBefund b = bewerte(a, TAntwortText{"acc"});
    // Positions count from 1. The bits are 0 11 10, so the wrong second character covers two bits
    // from bit 2, and the path is that of the expected b.
    EXPECT_EQ(b.marken, (std::vector<TMarke>{{TMarke::Ort::Textzeichen, 2, 1, {}},
                                             {TMarke::Ort::Bits, 2, 2, {}},
                                             {TMarke::Ort::Baumpfad, 0, 1, "11"}}));
}
