// SPDX-License-Identifier: GPL-3.0-or-later
// Canonical codes from their lengths, with the worked examples of RFC 1951,
// and the stored form of the lengths, counted bit by bit by hand.
#include "teaching/Kanonisch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace kanonisch;

std::array<std::uint32_t, 256>
laengen(std::initializer_list<std::pair<char, std::uint32_t>> paare) {
    std::array<std::uint32_t, 256> l{};
    for (const auto& [zeichen, laenge] : paare)
        l[static_cast<unsigned char>(zeichen)] = laenge;
    return l;
}

std::map<char, std::string> woerter(const TSchritte& s) {
    std::map<char, std::string> ergebnis;
    for (std::size_t c = 0; c < s.woerter.size(); ++c)
        if (!s.woerter[c].empty())
            ergebnis[static_cast<char>(c)] = s.woerter[c];
    return ergebnis;
}

// RFC 1951, 3.2.2: the lengths (3, 3, 3, 3, 3, 2, 4, 4) for A to H.
const std::array<std::uint32_t, 256> kRfc =
    laengen({{'A', 3}, {'B', 3}, {'C', 3}, {'D', 3}, {'E', 3}, {'F', 2}, {'G', 4}, {'H', 4}});

TEST(Kanonisch, rfc1951ExampleGivesItsCountsFirstCodesAndWords) {
    ASSERT_TRUE(moeglich(kRfc));
    const TSchritte s = code(kRfc);
    EXPECT_EQ(s.laengste, 4u);
    // bl_count: one word of 2 bits, five of 3, two of 4.
    EXPECT_EQ(s.anzahl, (std::vector<std::uint64_t>{0, 0, 1, 5, 2}));
    // next_code: 0, 0, 2, 14 for the lengths 1 to 4.
    EXPECT_EQ(s.erster, (std::vector<std::uint64_t>{0, 0, 0, 2, 14}));
    EXPECT_EQ(woerter(s), (std::map<char, std::string>{{'A', "010"},
                                                       {'B', "011"},
                                                       {'C', "100"},
                                                       {'D', "101"},
                                                       {'E', "110"},
                                                       {'F', "00"},
                                                       {'G', "1110"},
                                                       {'H', "1111"}}));
}

TEST(Kanonisch, rfc1951FirstExampleAndOtherLengths) {
    struct Fall {
        const char* name;
        std::array<std::uint32_t, 256> l;
        std::map<char, std::string> erwartet;
    };
    const Fall faelle[] = {
        // RFC 1951, 3.2.2: B 0, A 10, C 110, D 111.
        {"ABCD",
         laengen({{'A', 2}, {'B', 1}, {'C', 3}, {'D', 3}}),
         {{'A', "10"}, {'B', "0"}, {'C', "110"}, {'D', "111"}}},
        // Equal lengths: the ranks.
        {"fixed", laengen({{'x', 2}, {'a', 2}, {'m', 2}}), {{'a', "00"}, {'m', "01"}, {'x', "10"}}},
        // A Kraft sum below 1 is a prefix code too.
        {"incomplete", laengen({{'a', 1}, {'b', 3}}), {{'a', "0"}, {'b', "100"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(moeglich(f.l));
        EXPECT_EQ(woerter(code(f.l)), f.erwartet);
    }
}

TEST(Kanonisch, lengthsMakeACodeOnlyWithinKraftAndSixtyThreeBits) {
    const std::pair<std::vector<std::uint32_t>, bool> faelle[] = {
        {{}, true},
        {{0, 0}, true},
        {{1, 1}, true},
        {{1, 1, 1}, false},
        {{2, 2, 2, 2}, true},
        {{2, 2, 2, 2, 2}, false},
        {{1, 2, 63, 63}, true},
        {{1, 1, 63}, false},
        {{1, 63}, true},
        {{64}, false},
        {{1, 2, 3, 3}, true},
        {{1, 2, 3, 3, 63}, false},
    };
    for (const auto& [l, ja] : faelle) {
        EXPECT_EQ(moeglich(l), ja) << ::testing::PrintToString(l);
    }
}

// The RFC's lengths stored: 65 zeros before A, then 3 3 3 3 3 2 4 4, so
// 73 lengths. Symbols: 18 (65 zeros, extra 54), 3, 16 (three times more,
// extra 1), 2, 4, 4. Counts: 4 twice, 2, 3, 16 and 18 once each; the best
// code of at most 7 bits gives 2 bits to 2, 3, 4 and 3 bits to 16 and 18,
// canonically 00, 01, 10, 110, 111. In the order 16 17 18 0 8 7 9 6 10 5
// 11 4 12 3 13 2 the last length above 0 is that of 2, the 16th.
// Bits: 8 + 4 + 16 · 3 + (3 + 7) + 2 + (3 + 2) + 2 + 2 + 2 = 83.
TEST(Kanonisch, deflateFormOfTheRfcExampleCountedByHand) {
    const auto form = deflateForm(kRfc);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->anzahlLaengen, 73u);
    struct Symbol {
        std::uint32_t symbol, anzahl, extraBits, extraWert;
    };
    const Symbol erwartet[] = {{18, 65, 7, 54}, {3, 1, 0, 0}, {16, 4, 2, 1},
                               {2, 1, 0, 0},    {4, 1, 0, 0}, {4, 1, 0, 0}};
    ASSERT_EQ(form->symbole.size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->symbole[i].symbol, erwartet[i].symbol);
        EXPECT_EQ(form->symbole[i].anzahl, erwartet[i].anzahl);
        EXPECT_EQ(form->symbole[i].extraBits, erwartet[i].extraBits);
        EXPECT_EQ(form->symbole[i].extraWert, erwartet[i].extraWert);
    }
    EXPECT_EQ(form->codeWort[2], "00");
    EXPECT_EQ(form->codeWort[3], "01");
    EXPECT_EQ(form->codeWort[4], "10");
    EXPECT_EQ(form->codeWort[16], "110");
    EXPECT_EQ(form->codeWort[18], "111");
    EXPECT_EQ(form->hclen, 16u);
    EXPECT_EQ(form->bitsCodeLaengen, 48u);
    EXPECT_EQ(form->bitsSymbole, 23u);
    EXPECT_EQ(form->bits(), 83u);
}

TEST(Kanonisch, deflateFormCountedByHand) {
    struct Fall {
        const char* name;
        std::array<std::uint32_t, 256> l;
        std::uint64_t bits;
    };
    std::array<std::uint32_t, 256> alleAcht{};
    alleAcht.fill(8);
    const Fall faelle[] = {
        // 97 zeros (18, extra 86), then 1 and 1: the symbols 18 and 1 get
        // one bit each; 1 is the 18th in the order. 8 + 4 + 54 + 8 + 1 + 1.
        {"a and b", laengen({{'a', 1}, {'b', 1}}), 76},
        // 8, then 255 repeats: 42 times 16 for six and one 16 for three.
        // Symbols 8 and 16, one bit each; 8 is the 5th in the order.
        // 8 + 4 + 15 + 1 + 43 · 3.
        {"256 times 8", alleAcht, 157},
        // 3 zeros (17, extra 0), then 2 2 (no run), 1: symbols 17, 2, 2, 1;
        // 2 gets one bit, 17 and 1 two. Order: 17 is 2nd, 2 is 16th, 1 is
        // 18th: 18 lengths. 8 + 4 + 54 + (2 + 3) + 1 + 1 + 2.
        {"short runs", laengen({{3, 2}, {4, 2}, {5, 1}}), 75},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto form = deflateForm(f.l);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->bits(), f.bits);
        // The stored symbols give the lengths back.
        std::vector<std::uint32_t> zurueck;
        for (const TLaengenSymbol& s : form->symbole) {
            const std::uint32_t wert =
                s.symbol == 16 ? zurueck.back() : (s.symbol >= 17 ? 0 : s.symbol);
            zurueck.insert(zurueck.end(), s.anzahl, wert);
        }
        EXPECT_EQ(zurueck,
                  std::vector<std::uint32_t>(f.l.begin(), f.l.begin() + form->anzahlLaengen));
    }
}

TEST(Kanonisch, deflateCannotHoldALengthAboveFifteenOrNone) {
    EXPECT_FALSE(deflateForm(laengen({{'a', 1}, {'b', 16}})));
    EXPECT_TRUE(deflateForm(laengen({{'a', 1}, {'b', 15}})));
    EXPECT_FALSE(deflateForm(laengen({})));
}

} // namespace
