// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of the methods, row by row against tables worked by hand:
// a text whose Huffman code has the lengths of the RFC 1951 example, a text
// where Fano's split costs more than Huffman's tree, and a loaded tree,
// whose counts are unknown.
#include "teaching/Verfahren.h"

#include "tests/TestCoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct TErwartet {
    TVerfahren verfahren;
    // -1: not known.
    double bits;
    // -1: not known or not possible.
    std::int64_t speicher;
};

THaeufigkeiten zaehle(const TZeilen& zeilen) {
    THaeufigkeiten h{};
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        for (const char c : zeilen[z])
            ++h[static_cast<unsigned char>(c)];
    return h;
}

TVergleich vergleicheText(const TZeilen& text, std::optional<std::uint32_t> grenze = {}) {
    const THaeufigkeiten h = zaehle(text);
    return vergleiche(h, huffmanBaum(h), &text, grenze);
}

void pruefe(const TVergleich& v, const std::vector<TErwartet>& tabelle) {
    for (const TErwartet& e : tabelle) {
        const TVerfahrensZeile& z = v.zeile(e.verfahren);
        SCOPED_TRACE(static_cast<int>(e.verfahren));
        if (e.bits < 0) {
            EXPECT_FALSE(z.bits);
        } else {
            ASSERT_TRUE(z.bits);
            EXPECT_NEAR(*z.bits, e.bits, 5e-5);
            EXPECT_NEAR(*z.bitsJeZeichen, *z.bits / static_cast<double>(v.anzahl), 1e-12);
            EXPECT_NEAR(*z.effizienz, 100 * v.entropie * static_cast<double>(v.anzahl) / *z.bits,
                        1e-9);
        }
        if (e.speicher < 0)
            EXPECT_FALSE(z.speicherBits);
        else
            EXPECT_EQ(z.speicherBits, static_cast<std::uint64_t>(e.speicher));
    }
}

// A to E three times each, F six times, G and H once (N = 23): Bitwerk's
// tree gives F 2 bits, G and H 4, the rest 3: the lengths of RFC 1951's
// example. By hand:
// - 8 Bit: 184; fixed length: 3 · 23 = 69, stored as 256 bits;
// - Shannon: ⌈−log₂ 3/23⌉ = 3, ⌈−log₂ 6/23⌉ = 2, ⌈−log₂ 1/23⌉ = 5:
//   45 + 12 + 10 = 67; the counts as 8 + 6 + 8 · (8 + 3) = 102 bits;
// - Fano: FAB | CDEGH (12 | 11), F | AB, CD | EGH, E | GH: the same
//   lengths as Huffman's, 65; its tree of 15 nodes 16 + 120 = 136 bits;
// - Huffman: 15 · 3 + 6 · 2 + 2 · 4 = 65, tree 136 bits; canonical: the
//   RFC's words, stored in 83 bits (see kanonisch_test);
// - at most 3 bits: all eight at 3 bits, 69. Stored: 18 for 65 zeros, 3,
//   16 for six more, 3; the code-length code gives 3 one bit, 16 and 18
//   two, and 3 is the 14th in the order: 8 + 4 + 14 · 3 + (2 + 7) + 1 +
//   (2 + 2) + 1 = 69 bits;
// - entropy: 23 · log₂ 23 − 15 · log₂ 3 − 6 · log₂ 6 = 64.7577.
TEST(Verfahren, rfcExampleTextRowByRow) {
    const TZeilen text{"AAABBBCCCDDDEEEFFFFFFGH"};
    const TVergleich v = vergleicheText(text);
    EXPECT_TRUE(v.haeufigkeitenBekannt);
    EXPECT_EQ(v.anzahl, 23u);
    EXPECT_EQ(v.verschiedene, 8);
    EXPECT_EQ(v.kuerzesteGrenze, 3u);
    EXPECT_EQ(v.laengsteGrenze, 4u);
    // DEFLATE's 15 lies above the longest word: the limit takes that.
    EXPECT_EQ(v.grenze, 4u);
    ASSERT_TRUE(v.arithmetisch);
    const auto arithmetisch = static_cast<double>(v.arithmetisch->bits.size());
    EXPECT_GE(arithmetisch, 65);
    EXPECT_LE(arithmetisch, 67);
    pruefe(v, {{TVerfahren::AchtBit, 184, 0},
               {TVerfahren::FesteLaenge, 69, 256},
               {TVerfahren::Shannon, 67, 102},
               {TVerfahren::ShannonFano, 65, 136},
               {TVerfahren::Huffman, 65, 136},
               {TVerfahren::HuffmanKanonisch, 65, 83},
               {TVerfahren::HuffmanBegrenzt, 65, 83},
               {TVerfahren::Arithmetisch, arithmetisch, 102},
               {TVerfahren::Entropie, 64.7577, -1}});
    EXPECT_NEAR(*v.zeile(TVerfahren::Entropie).effizienz, 100, 1e-9);
    const TVerfahrensZeile& kanonisch = v.zeile(TVerfahren::HuffmanKanonisch);
    const std::pair<char, const char*> woerter[] = {{'A', "010"},  {'B', "011"}, {'C', "100"},
                                                    {'D', "101"},  {'E', "110"}, {'F', "00"},
                                                    {'G', "1110"}, {'H', "1111"}};
    for (const auto& [c, wort] : woerter)
        EXPECT_EQ(kanonisch.woerter[static_cast<unsigned char>(c)], wort) << c;
    // The same lengths as the coder's own words.
    const TVerfahrensZeile& huffman = v.zeile(TVerfahren::Huffman);
    for (const auto& [c, wort] : woerter)
        EXPECT_EQ(huffman.woerter[static_cast<unsigned char>(c)].size(), std::string(wort).size());

    // Three bits at most: every character gets 3 bits, as the fixed length.
    const TVergleich drei = vergleicheText(text, 3);
    EXPECT_EQ(drei.grenze, 3u);
    pruefe(drei, {{TVerfahren::HuffmanBegrenzt, 69, 69}});
}

// A 15, B 7, C 6, D 6, E 5: Fano's split gives 89 bits, Huffman's tree 87.
TEST(Verfahren, fanoAboveHuffman) {
    const TZeilen text{std::string(15, 'A') + std::string(7, 'B'),
                       std::string(6, 'C') + std::string(6, 'D') + std::string(5, 'E')};
    const TVergleich v = vergleicheText(text);
    EXPECT_EQ(v.zeile(TVerfahren::ShannonFano).bits, 89);
    EXPECT_EQ(v.zeile(TVerfahren::Huffman).bits, 87);
    EXPECT_EQ(v.zeile(TVerfahren::Shannon).bits, 102);
    EXPECT_EQ(v.zeile(TVerfahren::ShannonFano).woerter['E'], "111");
}

// Counts 1, 1, 2, 4, 8: Huffman 30 bits with words up to 4 bits; the limit
// 3 costs two bits, and the chooser's limit is brought into 3 … 4.
TEST(Verfahren, lengthLimitCostsBitsAndStaysWithinItsBounds) {
    const TZeilen text{"abccddddeeeeeeee"};
    TVergleich v = vergleicheText(text);
    EXPECT_EQ(v.kuerzesteGrenze, 3u);
    EXPECT_EQ(v.laengsteGrenze, 4u);
    EXPECT_EQ(v.zeile(TVerfahren::HuffmanBegrenzt).bits, 30);
    for (const auto& [wahl, grenze, bits] :
         std::vector<std::tuple<std::uint32_t, std::uint32_t, double>>{
             {3, 3, 32}, {1, 3, 32}, {4, 4, 30}, {99, 4, 30}}) {
        setzeGrenze(v, wahl);
        EXPECT_EQ(v.grenze, grenze) << wahl;
        EXPECT_EQ(v.zeile(TVerfahren::HuffmanBegrenzt).bits, bits) << wahl;
    }
    // The limit's words are canonical for its lengths.
    setzeGrenze(v, 3);
    const TVerfahrensZeile& z = v.zeile(TVerfahren::HuffmanBegrenzt);
    EXPECT_EQ(z.woerter['e'], "0");
    EXPECT_EQ(z.woerter['a'], "100");
    EXPECT_EQ(z.woerter['d'], "111");
    // The other rows stay.
    EXPECT_EQ(v.zeile(TVerfahren::Huffman).bits, 30);
}

// A tree from a code file: no counts. The rows that follow from the tree
// alone show its words and sizes; the others are unknown.
TEST(Verfahren, loadedTreeShowsWhatTheTreeGives) {
    const TCodebaum baum = huffmanBaum(zaehle(TZeilen{"abracadabra"}));
    TCodebaum geladen = baum;
    for (TKnoten& k : geladen.knoten)
        k.h = 0;
    const TVergleich v = vergleiche(std::nullopt, geladen, nullptr);
    EXPECT_FALSE(v.haeufigkeitenBekannt);
    EXPECT_FALSE(v.arithmetisch);
    EXPECT_EQ(v.verschiedene, 5);
    pruefe(v, {{TVerfahren::AchtBit, -1, 0},
               {TVerfahren::FesteLaenge, -1, 256},
               {TVerfahren::Shannon, -1, -1},
               {TVerfahren::ShannonFano, -1, -1},
               {TVerfahren::Huffman, -1, 16 + 8 * 9},
               {TVerfahren::HuffmanBegrenzt, -1, -1},
               {TVerfahren::Arithmetisch, -1, -1},
               {TVerfahren::Entropie, -1, -1}});
    EXPECT_TRUE(v.zeile(TVerfahren::HuffmanKanonisch).speicherBits);
    for (const TVerfahren mitWoertern : {TVerfahren::AchtBit, TVerfahren::FesteLaenge,
                                         TVerfahren::Huffman, TVerfahren::HuffmanKanonisch})
        EXPECT_TRUE(v.zeile(mitWoertern).hatWoerter) << static_cast<int>(mitWoertern);
    for (const TVerfahren ohne :
         {TVerfahren::Shannon, TVerfahren::ShannonFano, TVerfahren::HuffmanBegrenzt,
          TVerfahren::Arithmetisch, TVerfahren::Entropie})
        EXPECT_FALSE(v.zeile(ohne).hatWoerter) << static_cast<int>(ohne);
    EXPECT_EQ(v.zeile(TVerfahren::Huffman).woerter['a'], codewoerter(baum)['a']);
    EXPECT_EQ(v.zeile(TVerfahren::AchtBit).woerter['a'], "01100001");
}

// A damaged tree 100 levels deep: its words are too long for a canonical
// code and for DEFLATE; the rest still shows.
TEST(Verfahren, deepDamagedTreeHasNoCanonicalCode) {
    TCodebaum kette;
    for (int i = 0; i < 100; ++i) {
        const int index = static_cast<int>(kette.knoten.size());
        kette.knoten.push_back({0, -1, index + 1, index + 2});
        kette.knoten.push_back({0, 'a' + i % 26, -1, -1});
    }
    kette.knoten.back().links = -1;
    kette.knoten.back().rechts = -1;
    // The last inner node's children: the leaf above and one more.
    kette.knoten.push_back({0, 'z', -1, -1});
    const TVergleich v = vergleiche(std::nullopt, kette, nullptr);
    const TVerfahrensZeile& kanonisch = v.zeile(TVerfahren::HuffmanKanonisch);
    EXPECT_FALSE(kanonisch.kanonisch);
    EXPECT_FALSE(kanonisch.deflate);
    EXPECT_FALSE(kanonisch.hatWoerter);
    EXPECT_TRUE(v.zeile(TVerfahren::Huffman).hatWoerter);
    EXPECT_TRUE(v.doppelteBlaetter);
}

TEST(Verfahren, coderGivesItsCountsAndTextOrOnlyItsLoadedTree) {
    const TZeilen text{"abracadabra"};
    auto coder = codiert(text);
    const TVergleich v = vergleiche(*coder, text);
    EXPECT_TRUE(v.haeufigkeitenBekannt);
    EXPECT_EQ(v.zeile(TVerfahren::Huffman).bits, 23);
    ASSERT_TRUE(v.arithmetisch);
    EXPECT_EQ(v.arithmetisch->schritte.size(), 11u);
    // Entropy 22.44 bits: arithmetic coding takes 23 to 25.
    EXPECT_NEAR(*v.zeile(TVerfahren::Entropie).bits, 22.4441, 5e-5);
    EXPECT_GE(*v.zeile(TVerfahren::Arithmetisch).bits, 23);
    EXPECT_LE(*v.zeile(TVerfahren::Arithmetisch).bits, 25);

    Tkomprimierung leer;
    EXPECT_TRUE(vergleiche(leer, text).zeilen.size() == kAlleVerfahren.size());
    EXPECT_FALSE(vergleiche(leer, text).zeile(TVerfahren::Huffman).hatWoerter);
}

// Figures of the store forms, by hand.
TEST(Verfahren, storeFormsCountedByHand) {
    EXPECT_EQ(bitsHfmBaum(5), 56u);
    THaeufigkeiten h{};
    h['a'] = 5;
    h['b'] = 1;
    // Two characters, the largest count 5 takes 3 bits: 8 + 6 + 2 · 11.
    EXPECT_EQ(bitsHaeufigkeitsliste(h), 36u);
    EXPECT_NEAR(informationsgehalt(1, 8), 3, 1e-12);
    EXPECT_EQ(informationsgehalt(0, 8), 0);
}

} // namespace
