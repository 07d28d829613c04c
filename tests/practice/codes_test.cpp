// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include <gtest/gtest.h>

namespace {

using P = TBefundCodes::Pruefung;
using V = TBefundCodes::Verwechslung;

// Tables of typical student mistakes drive the grading of answers that assign code words to
// characters. A row holds the mistake in words, the text its task is made from, the answer, the
// check expected to decide and a piece of the expected sentence. The tests turn the text into a
// task with aufgabeZu, and pruefe grades the row's answer through bewerte. Where a code table is
// to be given, huffmanVerlangt has to be set before grading, because it decides whether an optimal
// code is enough.
struct Fall {
    const char* fehler;
    std::string text;
    TAntwortCodes antwort;
    P pruefung;
    std::string satz;
};

// All three checks are EXPECTs, so one wrong row shows its check, its sentence and its verdict
// together. The sentence is searched for anywhere in the text, so a row may quote just a part. The
// last check holds in both directions: the text begins with "Richtig" exactly when richtig() is
// true.
void pruefe(const TAufgabe& a, const Fall& f) {
    SCOPED_TRACE(f.fehler);
    const TBefund b = bewerte(a, f.antwort);
    EXPECT_EQ(fakten<TBefundCodes>(b).pruefung, f.pruefung) << text(b);
    EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
    EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
}

} // namespace

// Codetabelle angeben: the six checks in their order, one real mistake a row.
TEST(Codetabelle, namesTheFirstFailedCheck) {
    // banane: a 2, n 2, b 1, e 1; optimum 12 bits.
    const std::vector<Fall> faelle = {
        {"leaves a row empty", "banane", woerter({{'a', "0"}, {'b', "110"}, {'n', "10"}}), P::Fehlt,
         "„e“ hat kein Codewort."},
        {"types a 2", "banane", woerter({{'a', "0"}, {'b', "110"}, {'e', "1 12"}, {'n', "10"}}),
         P::KeinBit, "Das Codewort von „e“ enthält „2“ an Stelle 4"},
        {"gives a: 0, n: 1, b: 01, e: 11", "banane",
         woerter({{'a', "0"}, {'n', "1"}, {'b', "01"}, {'e', "11"}}), P::Praefix,
         "Nicht präfixfrei: 0 ist Anfang von 01 („a“ und „b“)."},
        {"gives two characters one word", "banane",
         woerter({{'a', "00"}, {'n', "01"}, {'b', "10"}, {'e', "10"}}), P::Doppelt,
         "„b“ und „e“ haben dasselbe Codewort 10."},
        {"leaves a branch unused", "banane",
         woerter({{'a', "00"}, {'n', "01"}, {'b', "100"}, {'e', "11"}}), P::Unvollstaendig,
         "Nicht vollständig: Der Zweig 101 gehört zu keinem Codewort. Die Kraft-Summe ist 7/8 "
         "statt 1."},
        // 3, 3, 4, 5, 7: the optimum is 50; this complete code needs 59.
        {"gives the frequent characters the long words", "aaabbbccccdddddeeeeeee",
         woerter({{'c', "0"}, {'d', "10"}, {'e', "110"}, {'a', "1110"}, {'b', "1111"}}),
         P::NichtOptimal,
         "Nicht optimal: 59 Bit statt 50 (Minimum). „d“ ist häufiger als „c“, hat aber ein "
         "längeres Codewort."},
        {"writes blanks inside the words", "banane",
         woerter({{'a', "0 0"}, {'n', "0 1"}, {'b', "1 0"}, {'e', "1 1"}}), P::Richtig,
         "Richtig: Der Code ist präfixfrei, vollständig und optimal (12 Bit)."},
        {"gives a code of another shape that is just as short", "banane",
         woerter({{'a', "0"}, {'n', "10"}, {'b', "110"}, {'e', "111"}}), P::Richtig, "Richtig"},
    };
    // Rows that break several rules pin the order of the checks. The first leaves out e, and its
    // other words 0, 110 and 10 add up to only 7/8, yet the missing word is named. Two characters
    // that share 10 count as Doppelt, although equal words also begin one another. In the 59 bit
    // row the cost is 4*1 + 5*2 + 7*3 + 3*4 + 3*4.
    for (const Fall& f : faelle) {
        TAufgabe a = aufgabeZu(TAufgabenArt::CodetabelleAngeben, f.text);
        // With the demand off, the words 0, 10, 110 and 111 pass beside four words of two bits:
        // both need 12 bits for "banane", as 2*1 + 2*2 + 3 + 3 = 12.
        a.huffmanVerlangt = false;
        pruefe(a, f);
    }
}

// Where a Huffman code is asked for, an optimal code that no Huffman tree
// gives is named as such; one that a tie allows is right.
TEST(Codetabelle, asksForTheSiblingPropertyWhereAHuffmanCodeIsAsked) {
    // a 1, b 1, c 2, d 2.
    const std::vector<Fall> faelle = {
        {"pairs {1, 2} and {1, 2}", "abccdd",
         woerter({{'a', "00"}, {'c', "01"}, {'b', "10"}, {'d', "11"}}), P::NichtHuffman,
         "optimal, aber nicht aus dem Huffman-Verfahren"},
        {"pairs {1, 1} and {2, 2}, a choice at the tie", "abccdd",
         woerter({{'a', "00"}, {'b', "01"}, {'c', "10"}, {'d', "11"}}), P::Richtig,
         "und kann aus dem Huffman-Verfahren stammen"},
        {"builds another tree that a tie allows", "abccdd",
         woerter({{'d', "0"}, {'c', "10"}, {'a', "110"}, {'b', "111"}}), P::Richtig, "Richtig"},
    };
    // All three codes need 12 bits, so length cannot tell them apart. The counts 1 and 1 are the
    // two smallest, so Huffman has to join a and b first; the first row makes a and c siblings and
    // fails. After that join three nodes of weight 2 are left, and either choice among them gives
    // one of the two right rows.
    for (const Fall& f : faelle) {
        TAufgabe a = aufgabeZu(TAufgabenArt::CodetabelleAngeben, f.text);
        a.huffmanVerlangt = true;
        pruefe(a, f);
    }
    // Without the demand, the same code is right: every optimal code passes.
    TAufgabe a = aufgabeZu(TAufgabenArt::CodetabelleAngeben, "abccdd");
    // The answer is the one from the first row above and only the flag differs, so the flag alone
    // turns NichtHuffman into a right answer.
    a.huffmanVerlangt = false;
    EXPECT_TRUE(
        bewerte(a, woerter({{'a', "00"}, {'c', "01"}, {'b', "10"}, {'d', "11"}})).richtig());
}

// Codewörter ablesen: the tree of "abc" gives a 0, c 10, b 11.
TEST(Ablesen, namesTheWordAndHowItWasMisread) {
    // Here the answer is compared with one given tree. The swapped row is the exact complement of
    // 0, 11 and 10. In the leaf-up row 001 is 100 read backwards, while 101, 11 and 0 read the
    // same both ways, so a is the row that shows the mistake.
    const std::vector<Fall> faelle = {
        {"reads every word right", "abc", woerter({{'a', "0"}, {'b', "11"}, {'c', "10"}}),
         P::Richtig, "Richtig: Alle Codewörter stimmen."},
        {"takes left as 1", "abc", woerter({{'a', "1"}, {'b', "00"}, {'c', "01"}}),
         P::FalschesCodewort, "Das Codewort von „a“ ist 0, nicht 1. 0 und 1 sind vertauscht"},
        {"reads from the leaf up", "abbcccdddd",
         woerter({{'a', "001"}, {'b', "101"}, {'c', "11"}, {'d', "0"}}), P::FalschesCodewort,
         "Ein Codewort wird von der Wurzel zum Blatt gelesen"},
        {"stops one level early", "abc", woerter({{'a', "0"}, {'b', "1"}, {'c', "10"}}),
         P::FalschesCodewort, "Das Codewort von „b“ ist 11, nicht 1. Der Weg endet erst am Blatt."},
        {"forgets a character", "abc", woerter({{'a', "0"}, {'c', "10"}}), P::Fehlt,
         "„b“ hat kein Codewort."},
    };
    for (const Fall& f : faelle)
        pruefe(aufgabeZu(TAufgabenArt::CodewoerterAblesen, f.text), f);
}

// The verdict marks the rows and the path a window shows.
TEST(Ablesen, marksTheRowAndThePath) {
    const TBefund b = bewerte(aufgabeZu(TAufgabenArt::CodewoerterAblesen, "abc"),
                              woerter({{'a', "0"}, {'b', "01"}, {'c', "10"}}));
    // The vectors are compared whole, so an extra mark or another order fails. The row is marked
    // by its character, and the path is the right word 11 from the tree, not the typed 01.
    EXPECT_EQ(b.marken, (std::vector<TMarke>{{TMarke::Ort::Tabellenzeile, 'b', 1, {}},
                                             {TMarke::Ort::Baumpfad, 0, 1, "11"}}));
}
