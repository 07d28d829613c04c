// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Baumbau.h"
#include "practice/Wortliste.h"
#include "teaching/Zufall.h"

#include <gtest/gtest.h>

namespace {

using P = TBefundVerbinden::Pruefung;

// The weights of the work list, in list order.
std::vector<std::uint64_t> gewichte(const TBaumBau& bau) {
    std::vector<std::uint64_t> w;
    for (const int k : bau.liste())
        w.push_back(bau.knoten()[static_cast<std::size_t>(k)].h);
    return w;
}

struct Fall {
    const char* fehler; // what the student did
    std::string text;
    std::vector<std::pair<int, int>> verbindungen;
    P pruefung;
    std::string satz; // the sentence, or a part of it
};

} // namespace

// The list starts in the program's order: ascending, and at equal counts
// the higher character code first.
TEST(Baumbau, theListStartsInTheProgramsOrder) {
    TBaumBau bau(zaehle("abc"));
    ASSERT_EQ(bau.liste().size(), 3u);
    EXPECT_EQ(bau.knoten()[static_cast<std::size_t>(bau.liste()[0])].zeichen, 'c');
    EXPECT_EQ(bau.knoten()[static_cast<std::size_t>(bau.liste()[2])].zeichen, 'a');
    EXPECT_EQ(gewichte(TBaumBau(zaehle("aaaabbbcc d"))),
              (std::vector<std::uint64_t>{1, 1, 2, 3, 4}));
}

// One row per way of building: real mistakes and real right choices.
TEST(Baumbau, gradesEveryMergeAsTheStudentMadeIt) {
    const std::vector<Fall> faelle = {
        {"merges the two smallest",
         "aaaabbbcc d",
         {{1, 2}},
         P::Angenommen,
         "Richtig: 1 + 1 = 2. Der neue Knoten steht auf Platz 1."},
        {"names the two places the other way round",
         "aaaabbbcc d",
         {{2, 1}},
         P::Angenommen,
         "Richtig: 1 + 1 = 2."},
        {"takes 4 and 5 when 1 and 1 are smaller",
         "aaaaabbbbcc d",
         {{4, 5}},
         P::NichtMinimal,
         "5 ist nicht minimal. Die zwei kleinsten sind 1 und 1."},
        {"takes a node of 9 beside one of the smallest",
         "aaaaaaaaabbbbbcccc",
         {{1, 3}},
         P::NichtMinimal,
         "9 ist nicht minimal. Die zwei kleinsten sind 4 und 5."},
        {"skips the smallest for a second node of the second weight",
         "aabbc",
         {{2, 3}},
         P::NichtMinimal,
         "2 ist nicht minimal – 1 ist kleiner."},
        {"merges a node with itself",
         "abc",
         {{2, 2}},
         P::DerselbeKnoten,
         "Knoten 2 lässt sich nicht mit sich selbst verbinden"},
        {"types a place beyond the list",
         "abc",
         {{1, 7}},
         P::KeinKnoten,
         "Einen Knoten 7 gibt es nicht – die Liste hat die Plätze 1 bis 3."},
        {"stops before the tree is done",
         "abcd",
         {{1, 2}},
         P::NochNichtFertig,
         "Noch nicht fertig: In der Liste stehen noch 3 Knoten."},
        {"builds the program's tree",
         "abc",
         {{1, 2}, {1, 2}},
         P::Fertig,
         "Richtig: Der Baum ist fertig. Mit seinem Code brauchen alle Zeichen zusammen 5 Bit, "
         "weniger geht nicht. Es ist derselbe Baum, den das Programm baut."},
        // 1, 2, 2: the 1 may go with either 2, both trees need the same bits.
        {"chooses the other node at a tie",
         "abbcc",
         {{1, 3}, {1, 2}},
         P::Fertig,
         "Bei einem Gleichstand haben Sie anders gewählt als das Programm. Mit dem Code seines "
         "Baums sind es ebenso 8 Bit."},
        {"merges on after the tree is done",
         "ab",
         {{1, 2}, {1, 2}},
         P::SchonFertig,
         "Der Baum ist schon fertig"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        const TAufgabe a = aufgabeZu(TAufgabenArt::BaumBauen, f.text);
        TAntwortBaum antwort{f.verbindungen};
        TBefund b = bewerte(a, antwort);
        // A single merge is graded as the window grades it, too.
        if (f.verbindungen.size() == 1 && f.pruefung != P::NochNichtFertig) {
            TBaumBau bau(a.haeufigkeit);
            b = bau.verbinde(f.verbindungen[0].first, f.verbindungen[0].second);
        }
        EXPECT_EQ(fakten<TBefundVerbinden>(b).pruefung, f.pruefung);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
        EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
    }
}

// A refused merge leaves the list as it was; undo takes back the last
// accepted one; nodes are identities, so two nodes of weight 2 are two.
TEST(Baumbau, refusalKeepsTheListAndUndoRestoresIt) {
    TBaumBau bau(zaehle("aabbccde"));
    const auto vorher = bau.liste();
    EXPECT_FALSE(bau.verbinde(2, 4).richtig());
    EXPECT_EQ(bau.liste(), vorher);
    ASSERT_TRUE(bau.verbinde(1, 2).richtig());
    const auto nachher = bau.liste();
    // The new node of weight 2 goes before the three leaves of weight 2.
    EXPECT_EQ(gewichte(bau), (std::vector<std::uint64_t>{2, 2, 2, 2}));
    EXPECT_EQ(bau.knoten()[static_cast<std::size_t>(bau.liste()[0])].zeichen, -1);
    const TBefund b = bau.verbinde(1, 3);
    EXPECT_TRUE(b.richtig());
    EXPECT_TRUE(fakten<TBefundVerbinden>(b).gleichstand) << text(b);
    EXPECT_NE(text(b).find("eine von mehreren gleichwertigen Wahlen"), std::string::npos);
    EXPECT_TRUE(bau.rueckgaengig());
    EXPECT_EQ(bau.liste(), nachher);
    EXPECT_TRUE(bau.rueckgaengig());
    EXPECT_EQ(bau.liste(), vorher);
    EXPECT_FALSE(bau.rueckgaengig());
}

// Without a tie the merge says nothing of other choices; with one it does.
TEST(Baumbau, aTieIsNamedOnlyWhereThereIsOne) {
    TBaumBau ohne(zaehle("abbcccc"));
    EXPECT_FALSE(fakten<TBefundVerbinden>(ohne.verbinde(1, 2)).gleichstand);
    TBaumBau mit(zaehle("abbcc"));
    EXPECT_TRUE(fakten<TBefundVerbinden>(mit.verbinde(1, 2)).gleichstand);
}

// Every tie choice along the way gives an optimal tree, and the program's
// choice gives the program's tree, over seeded random counts.
TEST(Baumbau, everyAcceptedTreeIsOptimal) {
    TZufall z(4711);
    for (int runde = 0; runde < 300; ++runde) {
        THaeufigkeiten h{};
        const int n = z.zwischen(2, 12);
        for (int i = 0; i < n; ++i)
            h[static_cast<std::size_t>('a' + i)] = static_cast<std::uint32_t>(z.zwischen(1, 6));
        const TCodebaum programm = huffmanBaum(h);
        TBaumBau bau(h);
        while (!bau.fertig()) {
            // A random pair of places; refused pairs are simply tried again.
            const int m = static_cast<int>(bau.liste().size());
            bau.verbinde(z.zwischen(1, m), z.zwischen(1, m));
            if (z.mitWahrscheinlichkeit(1, 20))
                bau.rueckgaengig();
        }
        const TBefund b = bau.stand(programm);
        ASSERT_EQ(fakten<TBefundVerbinden>(b).pruefung, P::Fertig);
        EXPECT_EQ(gesamtBits(bau.baum()), gesamtBits(programm)) << bau.baum();
    }
}
