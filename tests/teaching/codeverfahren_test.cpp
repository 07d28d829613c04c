// SPDX-License-Identifier: GPL-3.0-or-later
// The codes Huffman's is measured against, each checked against codes
// worked by hand: the fixed length, Shannon's lengths ⌈−log₂ p⌉ and words,
// Fano's split with its tie rule, and the limit that package-merge keeps.
#include "teaching/Codeverfahren.h"
#include "teaching/Zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

THaeufigkeiten zaehle(std::initializer_list<std::pair<char, std::uint32_t>> paare) {
    THaeufigkeiten h{};
    for (const auto& [zeichen, anzahl] : paare)
        h[static_cast<unsigned char>(zeichen)] = anzahl;
    return h;
}

// The words of the characters that have one.
std::map<char, std::string> woerter(const TCode& code) {
    std::map<char, std::string> ergebnis;
    for (std::size_t c = 0; c < 256; ++c) {
        if (code.laenge[c] > 0 || !code.wort[c].empty()) {
            EXPECT_EQ(code.wort[c].size(), code.laenge[c]) << c;
            ergebnis[static_cast<char>(c)] = code.wort[c];
        }
    }
    return ergebnis;
}

// No word begins another.
bool praefixfrei(const TCode& code) {
    for (std::size_t a = 0; a < 256; ++a)
        for (std::size_t b = 0; b < 256; ++b)
            if (a != b && !code.wort[a].empty() && code.wort[b].starts_with(code.wort[a]))
                return false;
    return true;
}

double kraftSumme(const TLaengen& laengen) {
    double summe = 0;
    for (const std::uint32_t l : laengen)
        if (l > 0)
            summe += std::ldexp(1.0, -static_cast<int>(l));
    return summe;
}

THaeufigkeiten zufallsHaeufigkeiten(TZufall& zufall) {
    THaeufigkeiten h{};
    const int zeichen = zufall.zwischen(2, 256);
    for (int i = 0; i < zeichen; ++i) {
        // Counts over several orders of magnitude give deep trees.
        const int stellen = zufall.zwischen(0, 20);
        h[1 + zufall.bis(255)] =
            static_cast<std::uint32_t>(1 + zufall.bis(std::uint64_t{1} << stellen));
    }
    if (verschiedeneZeichen(h) < 2) {
        h['a'] = 1;
        h['b'] = 2;
    }
    return h;
}

TEST(Codeverfahren, fixedLengthGivesEachCharacterItsRankInCeilLogTwoBits) {
    const TCode code = festerCode(zaehle({{'x', 7}, {'a', 1}, {'c', 3}}));
    EXPECT_EQ(woerter(code), (std::map<char, std::string>{{'a', "00"}, {'c', "01"}, {'x', "10"}}));
    for (const auto& [n, bits] : std::vector<std::pair<int, std::uint32_t>>{
             {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {128, 7}, {129, 8}, {256, 8}})
        EXPECT_EQ(festeLaenge(n), bits) << n;
}

// ⌈−log₂(h / N)⌉ exactly, also where h / N is a power of two or just past one.
TEST(Codeverfahren, shannonLengthIsCeilOfMinusLogTwoP) {
    struct Fall {
        std::uint32_t a, b;
        std::uint32_t la, lb;
    };
    const Fall faelle[] = {
        {1, 1, 1, 1},     // p = 1/2 each
        {3, 1, 1, 2},     // 3/4 and 1/4
        {5, 3, 1, 2},     // 5/8 → 0.68 bits → 1; 3/8 → 1.42 → 2
        {1, 1023, 10, 1}, // 1/1024 exactly → 10
        {1, 1024, 11, 1}, // 1/1025 → 10.001 → 11
        {2, 1023, 10, 1}, // 2/1025 → 9.001 → 10
        {1, 2, 2, 1},     // 1/3 → 1.58 → 2; 2/3 → 0.58 → 1
    };
    for (const Fall& f : faelle) {
        const TCode code = shannonCode(zaehle({{'a', f.a}, {'b', f.b}}));
        EXPECT_EQ(code.laenge['a'], f.la) << f.a << ":" << f.b;
        EXPECT_EQ(code.laenge['b'], f.lb) << f.a << ":" << f.b;
    }
}

// A 15, B 7, C 6, D 6, E 5 (N = 39), in order of count. F is the count
// before the character over N, and the word its first l bits:
// A: 0/39 → 00; B: 15/39 · 8 = 3.08 → 011; C: 22/39 · 8 = 4.5 → 100;
// D: 28/39 · 8 = 5.7 → 101; E: 34/39 · 8 = 6.97 → 110.
TEST(Codeverfahren, shannonWordsAreTheFirstBitsOfTheCumulativeProbability) {
    const THaeufigkeiten h = zaehle({{'A', 15}, {'B', 7}, {'C', 6}, {'D', 6}, {'E', 5}});
    const TCode code = shannonCode(h);
    EXPECT_EQ(woerter(code),
              (std::map<char, std::string>{
                  {'A', "00"}, {'B', "011"}, {'C', "100"}, {'D', "101"}, {'E', "110"}}));
    EXPECT_EQ(summeBits(h, code.laenge), 102u);
    EXPECT_TRUE(praefixfrei(code));
}

TEST(Codeverfahren, shannonFanoFollowsTheSplitRule) {
    struct Fall {
        const char* name;
        THaeufigkeiten h;
        std::map<char, std::string> erwartet;
        std::uint64_t bits;
        std::uint64_t huffman;
    };
    const Fall faelle[] = {
        // 15 | 24 differ by 9, 22 | 17 by 5, 28 | 11 by 17: AB | CDE. Then
        // C | DE (6 | 11) beats CD | E (12 | 5). Fano 89 bits, Huffman 87:
        // Huffman gives A one bit and the rest three.
        {"above Huffman",
         zaehle({{'A', 15}, {'B', 7}, {'C', 6}, {'D', 6}, {'E', 5}}),
         {{'A', "00"}, {'B', "01"}, {'C', "10"}, {'D', "110"}, {'E', "111"}},
         89,
         87},
        // 2 | 4 and 4 | 2 differ alike: the first place wins, A | BCD.
        {"first of equal splits",
         zaehle({{'A', 2}, {'B', 2}, {'C', 1}, {'D', 1}}),
         {{'A', "0"}, {'B', "10"}, {'C', "110"}, {'D', "111"}},
         12,
         12},
        // Equal counts go by ascending character code: b before y.
        {"ties by character code",
         zaehle({{'y', 1}, {'b', 1}, {'m', 2}}),
         {{'m', "0"}, {'b', "10"}, {'y', "11"}},
         6,
         6},
        // ABRAKADABRA: A | BRDK (5 | 6), B | RDK (2 | 4 before 4 | 2),
        // R | DK.
        {"ABRAKADABRA",
         zaehle({{'A', 5}, {'B', 2}, {'R', 2}, {'K', 1}, {'D', 1}}),
         {{'A', "0"}, {'B', "10"}, {'R', "110"}, {'D', "1110"}, {'K', "1111"}},
         23,
         23},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TCode code = shannonFanoCode(f.h);
        EXPECT_EQ(woerter(code), f.erwartet);
        EXPECT_EQ(summeBits(f.h, code.laenge), f.bits);
        EXPECT_EQ(huffmanBits(f.h), f.huffman);
        EXPECT_TRUE(praefixfrei(code));
    }
}

// Counts 1, 1, 2, 4, 8: Huffman's words have 4, 4, 3, 2 and 1 bits, 30 in
// all. Three bits at most: 3, 3, 3, 3, 1 (Kraft 4/8 + 1/2) costs 32, and
// 3, 3, 2, 2, 2 would cost 34.
TEST(Codeverfahren, aLengthLimitCostsBits) {
    const THaeufigkeiten h = zaehle({{'a', 1}, {'b', 1}, {'c', 2}, {'d', 4}, {'e', 8}});
    EXPECT_EQ(huffmanBits(h), 30u);
    struct Fall {
        std::uint32_t grenze;
        std::uint64_t bits;
        std::array<std::uint32_t, 5> laengen;
    };
    const Fall faelle[] = {
        {3, 32, {3, 3, 3, 3, 1}},
        {4, 30, {4, 4, 3, 2, 1}},
        {20, 30, {4, 4, 3, 2, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grenze);
        const TLaengen l = begrenzteLaengen(h, f.grenze);
        EXPECT_EQ(summeBits(h, l), f.bits);
        EXPECT_EQ((std::array<std::uint32_t, 5>{l['a'], l['b'], l['c'], l['d'], l['e']}),
                  f.laengen);
    }
}

TEST(Codeverfahren, packageMergeWithoutWeightsOrWithOne) {
    EXPECT_EQ(begrenzteLaengen(std::vector<std::uint64_t>{0, 0}, 3),
              (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(begrenzteLaengen(std::vector<std::uint64_t>{0, 9, 0}, 3),
              (std::vector<std::uint32_t>{0, 1, 0}));
    // Equal weights: the lower index never gets the longer word.
    EXPECT_EQ(begrenzteLaengen(std::vector<std::uint64_t>{1, 1, 1}, 5),
              (std::vector<std::uint32_t>{1, 2, 2}));
}

// On random counts: every limit from ⌈log₂ n⌉ up gives a prefix code
// within the limit; a higher limit never costs more; and once it reaches
// the longest Huffman word, the total is Huffman's.
TEST(Codeverfahren, packageMergeIsHuffmanOnceTheLimitAllowsIt) {
    TZufall zufall(20260428);
    int geprueft = 0;
    for (int runde = 0; runde < 60; ++runde) {
        const THaeufigkeiten h = zufallsHaeufigkeiten(zufall);
        const int n = verschiedeneZeichen(h);
        const std::uint64_t huffman = huffmanBits(h);
        const TLaengen huffmanLaengen = laengenImBaum(huffmanBaum(h));
        const std::uint32_t laengste = laengstes(huffmanLaengen);
        ASSERT_EQ(summeBits(h, huffmanLaengen), huffman);
        std::uint64_t vorher = UINT64_MAX;
        for (std::uint32_t grenze = std::max<std::uint32_t>(1, festeLaenge(n));
             grenze <= laengste + 1; ++grenze) {
            const TLaengen l = begrenzteLaengen(h, grenze);
            const std::uint64_t bits = summeBits(h, l);
            EXPECT_LE(laengstes(l), grenze);
            EXPECT_LE(kraftSumme(l), 1.0);
            for (std::size_t c = 0; c < 256; ++c)
                EXPECT_EQ(l[c] > 0, h[c] > 0);
            EXPECT_LE(bits, vorher);
            EXPECT_GE(bits, huffman);
            if (grenze >= laengste) {
                EXPECT_EQ(bits, huffman);
            }
            vorher = bits;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 300);
}

// Shannon and Fano are prefix codes on any counts, and never beat Huffman;
// Shannon's words stay below H + 1 bits on average.
TEST(Codeverfahren, shannonAndFanoArePrefixCodesNeverShorterThanHuffman) {
    TZufall zufall(7);
    for (int runde = 0; runde < 40; ++runde) {
        const THaeufigkeiten h = zufallsHaeufigkeiten(zufall);
        const std::uint64_t huffman = huffmanBits(h);
        const double n = static_cast<double>(anzahlZeichen(h));
        double nh = 0;
        for (const std::uint32_t x : h)
            if (x > 0)
                nh -= x * std::log2(x / n);
        for (const TCode& code : {shannonCode(h), shannonFanoCode(h)}) {
            EXPECT_TRUE(praefixfrei(code));
            EXPECT_GE(summeBits(h, code.laenge), huffman);
        }
        EXPECT_LT(static_cast<double>(summeBits(h, shannonCode(h).laenge)), nh + n);
    }
}

TEST(Codeverfahren, lengthsInATreeAreTheDepthsOfItsLeaves) {
    // "abc": a 0, c 10, b 11.
    const TLaengen l = laengenImBaum(huffmanBaum(zaehle({{'a', 1}, {'b', 1}, {'c', 1}})));
    EXPECT_EQ(l['a'], 1u);
    EXPECT_EQ(l['b'], 2u);
    EXPECT_EQ(l['c'], 2u);
    EXPECT_EQ(summeBits(zaehle({{'a', 1}, {'b', 1}, {'c', 1}}), l), 5u);
    EXPECT_EQ(laengstes(laengenImBaum(TCodebaum{})), 0u);
}

} // namespace
