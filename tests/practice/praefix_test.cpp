// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include <gtest/gtest.h>

namespace {

using P = TBefundPraefix::Pruefung;

// Builds an ordinary prefix task and then replaces its code, so that a test knows every word and
// can work out the expected sentence by hand. The other fields stay as aufgabeZu made them for
// "abcd".
TAufgabe mitCode(std::vector<TCodewort> code) {
    TAufgabe a = aufgabeZu(TAufgabenArt::Praefixfrei, "abcd");
    a.praefixCode = std::move(code);
    return a;
}

// One row of a table: the answer, the kind of finding it must get, and a piece of the sentence
// shown. fehler only labels the row when it fails.
struct Fall {
    const char* fehler;
    TAntwortPraefix antwort;
    P pruefung;
    std::string satz;
};

// Grades every row against the same task. The checks are EXPECTs, so one bad row does not hide the
// next.
void pruefe(const TAufgabe& a, const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        const TBefund b = bewerte(a, f.antwort);
        EXPECT_EQ(fakten<TBefundPraefix>(b).pruefung, f.pruefung) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
        // Holds both ways: a right answer's text begins with "Richtig", and a wrong one's never
        // does.
        EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
    }
}

} // namespace

TEST(Praefixfrei, acceptsAPairOrAStringWithTwoReadings) {
    // a 0, b 01, c 10, d 11: 0 begins 01, and 010 reads as a c or b a.
    const TAufgabe nicht = mitCode({{'a', "0"}, {'b', "01"}, {'c', "10"}, {'d', "11"}});
    // For "010" the readings are 0|10 = ac and 01|0 = ba. "0011" has only 0|0|11 = aad, since 0|01
    // leaves a lone 1, which is no word. std::nullopt means neither yes nor no was chosen, which
    // differs from a "no" whose witness is blank.
    pruefe(nicht, {
                      {"names the pair by its characters",
                       {false, "a b"},
                       P::Richtig,
                       "Richtig: 0 ist Anfang von 01 („a“ und „b“)."},
                      {"names the pair by its words, longer first",
                       {false, "01, 0"},
                       P::Richtig,
                       "Richtig: 0 ist Anfang von 01"},
                      {"gives a string with two readings",
                       {false, "010"},
                       P::Richtig,
                       "Richtig: 010 lässt sich zweifach lesen: als „ac“ und als „ba“."},
                      {"says it is prefix-free",
                       {true, ""},
                       P::NichtPraefixfrei,
                       "Der Code ist nicht präfixfrei: 0 ist Anfang von 01 („a“ und „b“)."},
                      {"says no without a witness",
                       {false, " "},
                       P::KeinZeuge,
                       "Für „nein“ fehlt ein Beispiel"},
                      {"names a pair that is none",
                       {false, "c d"},
                       P::KeinPaar,
                       "Weder ist 10 Anfang von 11 noch umgekehrt („c“ und „d“)."},
                      {"gives a string with one reading",
                       {false, "0011"},
                       P::BitfolgeEindeutig,
                       "0011 lässt sich nur auf eine Weise lesen: als „aad“."},
                      {"gives a string that is no word",
                       {false, "x y z"},
                       P::ZeugeUnlesbar,
                       "„x y z“ ist kein Beispiel"},
                      {"does not answer", {std::nullopt, ""}, P::KeineAntwort, "„ja“ oder „nein“"},
                  });
    // a 0, b 10, c 110, d 111 is prefix-free.
    const TAufgabe frei = mitCode({{'a', "0"}, {'b', "10"}, {'c', "110"}, {'d', "111"}});
    // The "no" itself is judged before its witness: "a b" gets IstPraefixfrei here, not KeinPaar.
    pruefe(
        frei,
        {
            {"says it is prefix-free", {true, ""}, P::Richtig, "Richtig: Der Code ist präfixfrei"},
            {"says no", {false, "a b"}, P::IstPraefixfrei, "Der Code ist präfixfrei"},
        });
}

// A code that is not prefix-free may still be uniquely decodable: 0 and
// 01 are read from the back. Then the pair is the only witness.
TEST(Praefixfrei, findsAShortestStringWithTwoReadingsWhereThereIsOne) {
    const auto lesarten = zweiLesarten({{'a', "0"}, {'b', "01"}, {'c', "10"}, {'d', "11"}});
    ASSERT_TRUE(lesarten);
    // No shorter string has two readings, and 010 is the only one of three bits, so the exact
    // result can be compared.
    EXPECT_EQ(lesarten->bits, "010");
    EXPECT_FALSE(zweiLesarten({{'a', "0"}, {'b', "01"}}));
    // In a prefix-free code no string can have two readings, so the search must end without a
    // result.
    EXPECT_FALSE(zweiLesarten({{'a', "0"}, {'b', "10"}, {'c', "11"}}));
    // a and b share the word 01, so that single word already reads two ways.
    const auto doppelt = zweiLesarten({{'a', "01"}, {'b', "01"}, {'c', "1"}});
    ASSERT_TRUE(doppelt);
    EXPECT_EQ(doppelt->bits, "01");
}
