// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Codebaum.h"
#include "teaching/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

std::array<std::uint32_t, 256> zaehle(const std::string& text) {
    std::array<std::uint32_t, 256> h{};
    for (const char c : text)
        ++h[static_cast<unsigned char>(c)];
    return h;
}

TKnoten blatt(char c, std::uint32_t h) {
    return {h, static_cast<unsigned char>(c), -1, -1};
}
TKnoten innen(std::uint32_t h, int links, int rechts) {
    return {h, -1, links, rechts};
}

} // namespace

TEST(Codebaum, theWorkedExamplesGiveTheirTreesInPreorder) {
    // abc: left a, right (c b); aabbccdd: ((b a) (d c)).
    EXPECT_EQ(huffmanBaum(zaehle("abc")), (TCodebaum{{innen(3, 1, 2), blatt('a', 1), innen(2, 3, 4),
                                                      blatt('c', 1), blatt('b', 1)}}));
    EXPECT_EQ(huffmanBaum(zaehle("aabbccdd")),
              (TCodebaum{{innen(8, 1, 4), innen(4, 2, 3), blatt('b', 2), blatt('a', 2),
                          innen(4, 5, 6), blatt('d', 2), blatt('c', 2)}}));
    EXPECT_EQ(alsText(huffmanBaum(zaehle("abc"))), "('a':1 ('c':1 'b':1):2):3");
    EXPECT_TRUE(huffmanBaum(zaehle("aaaa")).leer());
}

// The value tree, its code words and its bits agree with the coder on
// seeded random counts, ties included.
TEST(Codebaum, agreesWithTheCoderOnRandomCounts) {
    TZufall zufall(17);
    for (int runde = 0; runde < 200; ++runde) {
        std::array<std::uint32_t, 256> h{};
        const int verschiedene = zufall.zwischen(2, 40);
        for (int i = 0; i < verschiedene; ++i)
            h[static_cast<std::size_t>(zufall.zwischen(1, 255))] =
                static_cast<std::uint32_t>(zufall.zwischen(1, runde % 2 ? 5 : 500));
        Tkomprimierung coder;
        coder.haeufigkeit = h;
        if (!coder.zweiZeichenVorhanden())
            continue;
        coder.erzeugeListe();
        coder.erzeugeBaum();
        coder.erzeugeCodierTabelle();
        const TCodebaum baum = huffmanBaum(h);
        ASSERT_EQ(baum, codebaumVon(coder.baum->root.get()));
        EXPECT_EQ(codewoerter(baum), coder.codierTabelle);
        std::uint64_t bits = 0;
        for (std::size_t c = 0; c < 256; ++c) {
            bits += std::uint64_t{h[c]} * coder.codierTabelle[c].size();
            if (!coder.codierTabelle[c].empty()) {
                int index = 0;
                while (baum.knoten[static_cast<std::size_t>(index)].zeichen != static_cast<int>(c))
                    ++index;
                EXPECT_EQ(pfad(baum, index), coder.codierTabelle[c]);
            }
        }
        EXPECT_EQ(gesamtBits(baum), bits);
    }
}

// Trees from code files: inner nodes may lack a child, and a chain may be
// 65,535 levels deep.
TEST(Codebaum, takesDamagedAndDeepTreesFromCodeFiles) {
    const auto baum = [](const std::string& text) {
        return codebaumVon(Tkomprimierung::textZuBaum(text).get());
    };
    EXPECT_TRUE(baum("").leer());
    EXPECT_EQ(baum("\x01"
                   "a"),
              (TCodebaum{{innen(0, 1, -1), blatt('a', 0)}}));
    // An inner node whose children are missing stands as a leaf of code 1.
    EXPECT_EQ(baum("\x01"), (TCodebaum{{blatt('\x01', 0)}}));
    EXPECT_EQ(codewoerter(baum("\x01"
                               "a"))[static_cast<unsigned char>('a')],
              "0");

    std::string kette;
    for (int i = 0; i < 32767; ++i)
        kette += "\x01"
                 "a";
    kette += "b";
    const TCodebaum tief = baum(kette);
    ASSERT_EQ(tief.knoten.size(), 65535u);
    EXPECT_EQ(pfad(tief, 65534), std::string(32767, '1'));
    EXPECT_EQ(codewoerter(tief)[static_cast<unsigned char>('b')].size(), 32767u);
    const std::string text = alsText(tief);
    EXPECT_EQ(text.substr(0, 21), "('a':0 ('a':0 ('a':0 ");
    EXPECT_EQ(std::count(text.begin(), text.end(), '('), 32767);
}

// The generator must give the same numbers everywhere: these are the first
// outputs of splitmix64 for seed 0, as published with the algorithm.
TEST(Zufall, givesTheNumbersOfSplitmix64) {
    TZufall z(0);
    EXPECT_EQ(z.naechste(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(z.naechste(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(z.naechste(), 0x06C45D188009454Full);

    TZufall a(42), b(42);
    std::array<int, 6> gesehen{};
    for (int i = 0; i < 600; ++i) {
        const int x = a.zwischen(1, 6);
        ASSERT_EQ(x, b.zwischen(1, 6));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 6);
        ++gesehen[static_cast<std::size_t>(x - 1)];
    }
    for (const int n : gesehen)
        EXPECT_GT(n, 50);
}
