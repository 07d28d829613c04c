// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Art.h"
#include "practice/Loesung.h"
#include "teaching/Kanonisch.h"

#include <gtest/gtest.h>

namespace {

using P = TBefundKanonisch::Pruefung;
using Z = TBefundKanonisch::Patzer;

// One row of a table: what the student does, the words typed, and the verdict expected for them.
// The sentence need only occur somewhere in the text of the verdict, so a row can quote just the
// part that matters.
struct Fall {
    const char* fehler;
    TAntwortCodes antwort;
    P pruefung;
    Z patzer;
    std::string satz;
    int markierteZeile; // character code, or -1 for none
};

// Grades every row against the same task and compares the facts, the text and the marks. The row's
// description goes into the trace, so a failure names its row.
void pruefe(const TAufgabe& a, const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        const TBefund b = bewerte(a, f.antwort);
        EXPECT_EQ(fakten<TBefundKanonisch>(b).pruefung, f.pruefung) << text(b);
        EXPECT_EQ(fakten<TBefundKanonisch>(b).patzer, f.patzer) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
        // Holds in both directions: a right verdict begins with "Richtig", and a wrong one must
        // not.
        EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
        // Comparing the whole vector also demands that there is exactly one mark. A verdict about
        // all words together, such as 0 and 1 swapped, marks no row.
        if (f.markierteZeile < 0)
            EXPECT_TRUE(b.marken.empty());
        else
            EXPECT_EQ(b.marken,
                      (std::vector<TMarke>{{TMarke::Ort::Tabellenzeile, f.markierteZeile, 1, {}}}));
    }
}

} // namespace

// aaaabbcd: a 4, b 2, c 1, d 1 give the lengths 1, 2, 3, 3, and the
// canonical code 0, 10, 110, 111.
TEST(KanonischerCode, namesTheFirstStepOfTheRuleThatFails) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::KanonischerCode, "aaaabbcd");
    // The expected words below hold only for these lengths, so the test stops if they differ.
    // Length 1 starts at 0, length 2 at (0 + 1) · 2 = 2, which is 10, and length 3 at (2 + 1) · 2
    // = 6, which is 110, followed by 7, which is 111.
    ASSERT_EQ(artVon(a.kopf.art).gezeigteLaengen(a), (std::vector<std::uint32_t>{1, 2, 3, 3}));
    const std::string praefixfrei = "richtigen Längen und sind präfixfrei – nur nicht kanonisch";
    // Several rows fit more than one description, so they also fix which one wins. The words 1,
    // 01, 001, 000 are the canonical code with every bit flipped and are reported as swapped,
    // although their first word is wrong too. With 000 and 001 for "c" and "d" the flip no longer
    // fits, and the wrong first word is named. Likewise 110 and 111 exchanged are an error of
    // order, not of counting on.
    pruefe(
        a,
        {
            {"gives the canonical code",
             woerter({{'a', "0"}, {'b', "10"}, {'c', "110"}, {'d', "111"}}), P::Richtig, Z::Keiner,
             "Richtig: Das ist der kanonische Code zu diesen Längen.", -1},
            {"types blanks inside words",
             woerter({{'a', " 0"}, {'b', "1 0"}, {'c', "11 0"}, {'d', "1 1 1"}}), P::Richtig,
             Z::Keiner, "Richtig", -1},
            {"leaves a word out", woerter({{'a', "0"}, {'b', "10"}, {'c', "110"}}), P::Fehlt,
             Z::Keiner, "„d“ hat kein Codewort.", 'd'},
            {"types a letter", woerter({{'a', "0"}, {'b', "10"}, {'c', "11o"}, {'d', "111"}}),
             P::KeinBit, Z::Keiner, "Das Codewort von „c“ enthält „o“ an Stelle 3", 'c'},
            {"changes a length", woerter({{'a', "0"}, {'b', "1"}, {'c', "110"}, {'d', "111"}}),
             P::FalscheLaenge, Z::Keiner,
             "Das Codewort 1 von „b“ hat 1 Bit, gegeben ist die Länge 2.", 'b'},
            {"types a word far too long",
             woerter({{'a', "0"}, {'b', std::string(60, '1')}, {'c', "110"}, {'d', "111"}}),
             P::FalscheLaenge, Z::Keiner,
             "Das Codewort " + std::string(40, '1') + "… von „b“ hat 60 Bit", 'b'},
            {"starts with ones", woerter({{'a', "1"}, {'b', "01"}, {'c', "001"}, {'d', "000"}}),
             P::Vertauscht, Z::Keiner, "Alle Nullen und Einsen sind vertauscht", -1},
            {"hands the words of a length out backwards",
             woerter({{'a', "0"}, {'b', "10"}, {'c', "111"}, {'d', "110"}}), P::Reihenfolge,
             Z::Keiner,
             "Die Codewörter der Länge 3 stimmen, aber nicht ihre Reihenfolge: „c“ "
             "bekommt 110, nicht 111.",
             'c'},
            {"starts the shortest length at one",
             woerter({{'a', "1"}, {'b', "01"}, {'c', "000"}, {'d', "001"}}), P::ErstesWort,
             Z::Keiner,
             "Das erste Codewort der kürzesten Länge 1 („a“) ist 0, nicht 1: Es besteht "
             "nur aus Nullen.",
             'a'},
            {"forgets to double", woerter({{'a', "0"}, {'b', "01"}, {'c', "110"}, {'d', "111"}}),
             P::ErstesWort, Z::OhneVerdoppeln,
             "Das erste Codewort der Länge 2 („b“) ist 10, nicht 01: (erstes Codewort "
             "der Länge 1 + Anzahl der Codewörter der Länge 1) · 2 = (0 + 1) · 2 = 2. "
             "Ihr 01 ist 0 + 1, ohne das Verdoppeln.",
             'b'},
            {"forgets to add the count",
             woerter({{'a', "0"}, {'b', "00"}, {'c', "110"}, {'d', "111"}}), P::ErstesWort,
             Z::OhneAnzahl, "Ihr 00 ist 0 · 2: Die Anzahl der Codewörter der Länge 1 fehlt.", 'b'},
            {"does not count on by one",
             woerter({{'a', "0"}, {'b', "10"}, {'c', "110"}, {'d', "100"}}), P::NichtFortlaufend,
             Z::Keiner,
             "Auf 110 („c“) folgt in derselben Länge 111, nicht 100 („d“): Die "
             "Codewörter einer Länge zählen um 1 weiter.",
             'd'},
        });
    // Only where the words would do as a prefix code is that said.
    for (const auto& [antwort, gesagt] :
         {std::pair{woerter({{'a', "0"}, {'b', "10"}, {'c', "111"}, {'d', "110"}}), true},
          std::pair{woerter({{'a', "1"}, {'b', "01"}, {'c', "001"}, {'d', "000"}}), true},
          std::pair{woerter({{'a', "0"}, {'b', "01"}, {'c', "110"}, {'d', "111"}}), false},
          std::pair{woerter({{'a', "0"}, {'b', "10"}, {'c', "110"}, {'d', "110"}}), false}}) {
        // The first two answers only reorder words or flip all bits, so they remain prefix codes
        // and earn the remark. In the third 0 begins 01, and in the fourth "c" and "d" share 110,
        // so the remark would be false.
        const TBefund b = bewerte(a, antwort);
        EXPECT_EQ(text(b).find(praefixfrei) != std::string::npos, gesagt) << text(b);
    }
}

// A length without words still has a first word: a 8, b to e 1 give the
// lengths 1, 3, 3, 3, 3, and length 3 starts at (2 + 0) · 2 = 4.
TEST(KanonischerCode, aLengthWithoutWordsStillCounts) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::KanonischerCode, "aaaaaaaabcde");
    // The gap at length 2 is the point of this fixture, so it is checked before any answer is
    // graded.
    ASSERT_EQ(artVon(a.kopf.art).gezeigteLaengen(a), (std::vector<std::uint32_t>{1, 3, 3, 3, 3}));
    // The second row stops doubling too early: length 2 starts at (0 + 1) · 2 = 2, and the student
    // carries that 2 over to length 3 as 010. Even with no words of length 2 the step 2 + 0 has to
    // be doubled, which gives 4, or 100.
    pruefe(a, {
                  {"gives the canonical code",
                   woerter({{'a', "0"}, {'b', "100"}, {'c', "101"}, {'d', "110"}, {'e', "111"}}),
                   P::Richtig, Z::Keiner, "Richtig", -1},
                  {"skips the empty length",
                   woerter({{'a', "0"}, {'b', "010"}, {'c', "011"}, {'d', "100"}, {'e', "101"}}),
                   P::ErstesWort, Z::OhneVerdoppeln,
                   "Das erste Codewort der Länge 3 („b“) ist 100, nicht 010: (erstes Codewort "
                   "der Länge 2 + Anzahl der Codewörter der Länge 2) · 2 = (2 + 0) · 2 = 4.",
                   'b'},
              });
}

// The code of the program's tree has the right lengths and is prefix-free;
// where it is not the canonical code, the verdict says exactly that.
TEST(KanonischerCode, theTreesOwnCodeIsRightInLengthButNotCanonical) {
    // Counts the tasks where the tree's words differ from the canonical ones.
    int anders = 0;
    for (std::uint16_t saat = 0; saat < 300; ++saat) {
        const TAufgabe a = erzeugeAufgabe({TAufgabenArt::KanonischerCode, TStufe::Mittel,
                                           TGleichstand::Eindeutig, TQuelle::Zufall, saat});
        // The answer is filled with the words of the program's own tree, as a student would copy
        // them from a drawn tree.
        TAntwortCodes baum;
        for (const unsigned char c : a.zeichen)
            baum.woerter.emplace_back(c, a.codes[c]);
        const TBefund b = bewerte(a, baum);
        // Some trees happen to give the canonical code. There is nothing to explain for them, and
        // they do not count.
        if (b.richtig())
            continue;
        ++anders;
        const auto& f = fakten<TBefundKanonisch>(b);
        // A tree code can fail only by the choice of words, so the verdict must grant that it is
        // prefix-free and must not blame a length.
        EXPECT_TRUE(f.praefixfrei) << a.code << ": " << text(b);
        EXPECT_NE(f.pruefung, P::FalscheLaenge) << a.code << ": " << text(b);
    }
    // More than 200 of the 300 seeds have to differ. Otherwise the two checks in the loop would
    // say little.
    EXPECT_GT(anders, 200);
}

// The worked solution shows the three steps with their numbers, and the
// words the grader accepts.
TEST(KanonischerCode, solutionShowsTheThreeSteps) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::KanonischerCode, "aaaaaaaabcde");
    const TBlattAbschnitt s = loesungsAbschnitt(a, musterAntwort(a));
    // Only the paragraphs are collected. For other kinds of block get_if returns null, and they
    // are passed over.
    std::vector<std::string> absaetze;
    for (const TBlattBaustein& b : s.bausteine)
        if (const auto* p = std::get_if<TBlattAbsatz>(&b))
            absaetze.push_back(p->text);
    // Each line must be a whole paragraph, not a part of one. The first three give the number of
    // words for each length. The others give the first word as (first word + number of words of
    // the length before) · 2, then the result as a number and as bits. Length 1 has no predecessor
    // and starts from 0 + 0.
    for (const std::string zeile :
         {"Länge 1: 1", "Länge 2: 0", "Länge 3: 4", "Länge 1: (0 + 0) · 2 = 0 = 0",
          "Länge 2: (0 + 1) · 2 = 2 = 10", "Länge 3: (2 + 0) · 2 = 4 = 100"})
        EXPECT_NE(std::find(absaetze.begin(), absaetze.end(), zeile), absaetze.end()) << zeile;
    // The solution has to end with the table of words. A different last block gives null, and the
    // assertion stops the test before t is used.
    const auto* t = std::get_if<TBlattTabelle>(&s.bausteine.back());
    ASSERT_NE(t, nullptr);
    // "e" is the fourth word of length 3, and counting on from 4 gives 7, which is 111.
    EXPECT_EQ(t->zeilen.back(), (std::vector<std::string>{"e", "3", "111"}));
}
