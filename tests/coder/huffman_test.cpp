// SPDX-License-Identifier: GPL-3.0-or-later
// Counting, the tree with its tie-breaks, the code table, encoding, the
// ratio and the result states.
#include "coder/Huffman.h"

#include "platform/Fehler.h"

#include "referenz.h"
#include "testHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the shape that erzeugeBaum promises: inner nodes hold code 1 and
// two children whose frequencies add up to theirs; leaves hold their count.
void pruefeBaum(const TBinTreeNode* k, const std::array<std::uint32_t, 256>& haeufigkeit,
                int& blaetter) {
    ASSERT_NE(k, nullptr);
    const auto* e = dynamic_cast<const TbaumElement*>(k->getValue());
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(k->className(), "TBinTreeNode"); // copies, never list nodes
    if (!k->getLeft()) {
        EXPECT_EQ(k->getRight(), nullptr);
        EXPECT_EQ(e->getHaeufigKeit(), haeufigkeit[e->getZeichen()]);
        ++blaetter;
        return;
    }
    ASSERT_NE(k->getRight(), nullptr);
    EXPECT_EQ(e->getZeichen(), 1);
    const auto* l = static_cast<const TbaumElement*>(k->getLeft()->getValue());
    const auto* r = static_cast<const TbaumElement*>(k->getRight()->getValue());
    EXPECT_EQ(e->getHaeufigKeit(), l->getHaeufigKeit() + r->getHaeufigKeit());
    EXPECT_LE(l->getHaeufigKeit(), r->getHaeufigKeit());
    pruefeBaum(k->getLeft(), haeufigkeit, blaetter);
    pruefeBaum(k->getRight(), haeufigkeit, blaetter);
}

struct Beispiel {
    const char* zeile;
    std::vector<std::pair<char, const char*>> codes;
    std::string preorder;
    std::string bitZeile;
    std::string gepackt;
    std::string positionen;
    std::int32_t zeichen;
    std::int32_t bytes;
    std::int32_t grad;
};

TEST(Codieren, workedExamplesGiveExactCodesLinesCountersAndRatios) {
    const std::vector<Beispiel> faelle = {
        {"abc",
         {{'a', "0"}, {'c', "10"}, {'b', "11"}},
         bytes({1, 97, 1, 99, 98}),
         "01110",
         "p3",
         "",
         3,
         1,
         200},
        {"aabbccdd",
         {{'b', "00"}, {'a', "01"}, {'d', "10"}, {'c', "11"}},
         bytes({1, 1, 'b', 'a', 1, 'd', 'c'}),
         "0101000011111010",
         bytes({80, 250, '0'}),
         "",
         8,
         2,
         112}, // 112.5 goes to the even 112
        {"tttttttte",
         {{'e', "0"}, {'t', "1"}},
         bytes({1, 'e', 't'}),
         "111111110",
         bytes({255, '7'}),
         bytes({2}),
         9,
         2,
         56},
        {"aab",
         {{'b', "0"}, {'a', "1"}},
         bytes({1, 'b', 'a'}),
         "110",
         bytes({192, '5'}),
         "",
         3,
         1,
         133},
    };
    for (const Beispiel& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Tkomprimierung k;
        TZeilen binaer{"alt"}, ascii{"alt"};
        k.codieren({f.zeile}, binaer, ascii);
        EXPECT_EQ(k.fehler, 0);
        int belegt = 0;
        for (const auto& [c, code] : f.codes) {
            EXPECT_EQ(k.codierTabelle[static_cast<unsigned char>(c)], code) << c;
        }
        for (const std::string& code : k.codierTabelle)
            belegt += code.empty() ? 0 : 1;
        EXPECT_EQ(belegt, static_cast<int>(f.codes.size()));
        EXPECT_EQ(Tkomprimierung::baumZuText(k.baum->root.get()), f.preorder);
        EXPECT_EQ(binaer, TZeilen({f.bitZeile}));
        EXPECT_EQ(ascii, TZeilen({f.gepackt, f.positionen}));
        EXPECT_EQ(k.zeichenAnzahl, f.zeichen);
        EXPECT_EQ(k.byteAnzahl, f.bytes);
        EXPECT_EQ(k.getKomprimierungsgrad(), f.grad);
        EXPECT_TRUE(k.liste->isEmpty());
        int blaetter = 0;
        pruefeBaum(k.baum->root.get(), k.haeufigkeit, blaetter);
        EXPECT_EQ(blaetter, static_cast<int>(f.codes.size()));
    }
}

TEST(Codieren, ratioRoundsHalfwayToEven) {
    // zeichenAnzahl and byteAnzahl set by hand over the 5-node tree of "abc".
    struct Fall {
        std::int32_t zeichen, bytes, grad;
    };
    // 5 nodes: (5+0)*100/8 = 62.5 -> 62; (5+1)*100/16 = 37.5 -> 38;
    // (5+4)*100/8 = 112.5 -> 112; (5+2)*100/8 = 87.5 -> 88; 600/9 = 66.7 -> 67.
    for (const Fall f :
         {Fall{8, 0, 62}, Fall{16, 1, 38}, Fall{8, 4, 112}, Fall{8, 2, 88}, Fall{9, 1, 67}}) {
        Tkomprimierung k;
        TZeilen b, a;
        k.codieren({"abc"}, b, a);
        k.zeichenAnzahl = f.zeichen;
        k.byteAnzahl = f.bytes;
        EXPECT_EQ(k.getKomprimierungsgrad(), f.grad) << f.zeichen << " " << f.bytes;
    }
}

TEST(Codieren, ratioProductDoesNotWrapAtThirtyTwoBits) {
    Tkomprimierung k;
    TZeilen b, a;
    k.codieren({"abc"}, b, a);
    k.byteAnzahl = 30'000'000; // (5 + 3e7) * 100 leaves 32 bits
    k.zeichenAnzahl = 60'000'000;
    EXPECT_EQ(k.getKomprimierungsgrad(), 50);
}

TEST(Codieren, twoCharactersTieGoesToHigherCodeForZero) {
    for (const auto& [zeile, null, eins] : std::vector<std::tuple<std::string, char, char>>{
             {"xy", 'y', 'x'}, {"xyy", 'x', 'y'}, {"yyx", 'x', 'y'}, {"ba", 'b', 'a'}}) {
        Tkomprimierung k;
        TZeilen b, a;
        k.codieren({zeile}, b, a);
        EXPECT_EQ(k.codierTabelle[static_cast<unsigned char>(null)], "0") << zeile;
        EXPECT_EQ(k.codierTabelle[static_cast<unsigned char>(eins)], "1") << zeile;
    }
}

TEST(Codieren, mergedNodeGoesBeforeEqualLeaves) {
    // Counts a1 b1 c2: leaves b, a, c (b before a). b+a = 2 goes in front of
    // c, so the root's left child is the inner node and c gets "1".
    Tkomprimierung k;
    TZeilen b, a;
    k.codieren({"abcc"}, b, a);
    EXPECT_EQ(k.codierTabelle['b'], "00");
    EXPECT_EQ(k.codierTabelle['a'], "01");
    EXPECT_EQ(k.codierTabelle['c'], "1");
}

TEST(Codieren, fewerThanTwoCharactersIsStateOne) {
    for (const TZeilen& eingabe :
         {TZeilen{}, TZeilen{""}, TZeilen{"aaaa", "aa"}, TZeilen{bytes({0, 'a', 0})}}) {
        Tkomprimierung k;
        TZeilen binaer{"x"}, ascii{"y"};
        k.codieren(eingabe, binaer, ascii);
        EXPECT_EQ(k.fehler, Tkomprimierung::kWenigerAlsZweiZeichen);
        EXPECT_TRUE(binaer.empty());
        EXPECT_TRUE(ascii.empty());
        EXPECT_TRUE(k.baum->empty());
        for (const std::string& code : k.codierTabelle)
            EXPECT_TRUE(code.empty());
    }
}

TEST(Codieren, characterZeroGetsALeafOnceTheTestPasses) {
    Tkomprimierung k;
    TZeilen b, a, aus;
    const std::string zeile = bytes({0, 'a', 'b', 'b'});
    k.codieren({zeile}, b, a);
    ASSERT_EQ(k.fehler, 0);
    EXPECT_EQ(k.haeufigkeit[0], 1u);
    EXPECT_FALSE(k.codierTabelle[0].empty());
    k.decodieren(a, aus);
    EXPECT_EQ(aus, TZeilen({zeile}));
}

TEST(Codieren, lineOf256IsStateTwoAndEarlierLinesStay) {
    Tkomprimierung k;
    TZeilen binaer, ascii;
    const std::string voll(255, 'a');
    k.codieren({"ab", voll, std::string(256, 'b'), "ba"}, binaer, ascii);
    EXPECT_EQ(k.fehler, Tkomprimierung::kZeileZuLang);
    EXPECT_EQ(binaer.size(), 2u);
    EXPECT_EQ(ascii.size(), 4u);
    EXPECT_EQ(k.zeichenAnzahl, 257);
    // The counts cover every line, the refused ones too.
    EXPECT_EQ(k.haeufigkeit['b'], 1u + 256u + 1u);
}

// Counts A 255, B 256, C 512, ... J 65536 chain every merge to the left:
// A gets nine zeros, B "000000001", C "00000001", ... J "1". The lines
// start with the J's, whose one-bit codes give no zero groups, and hold 200
// characters, so that no line reaches 256 groups.
std::vector<std::string> kettenText() {
    std::string rest;
    std::uint32_t anzahl = 65536;
    for (char c = 'J'; c >= 'B'; --c, anzahl /= 2)
        rest += std::string(anzahl, c);
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < rest.size(); i += 200)
        zeilen.push_back(rest.substr(i, 200));
    return zeilen;
}

TEST(Codieren, lateZeroGroupIsStateThreeAndStopsAtThatLine) {
    std::vector<std::string> eingabe = kettenText();
    // 255 codes of nine zeros: 287 zero groups, the 256th cannot be named.
    eingabe.insert(eingabe.begin() + 1, std::string(255, 'A'));
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren(TZeilen(eingabe), binaer, ascii);
    ASSERT_EQ(k.codierTabelle['A'], "000000000");
    EXPECT_EQ(k.fehler, Tkomprimierung::kZuVieleGruppen);
    EXPECT_EQ(binaer, TZeilen({std::string(200, '1')}));
    EXPECT_EQ(ascii.size(), 2u);
    EXPECT_EQ(k.zeichenAnzahl, 200);
    EXPECT_EQ(k.byteAnzahl, 25);
}

TEST(Codieren, aLineThatCannotBePackedStopsAtItsOwnPlaceWhereverItStands) {
    // Lines are packed two at a time and handed to the lists in batches
    // of 64; the line of state 3 or 2 may be the first or the second of
    // such a pair, the first or the last of a batch, or stand alone at the
    // end.
    const std::vector<std::string> kette = kettenText();
    ASSERT_GT(kette.size(), 130u);
    for (const bool zuLang : {false, true}) {
        for (const std::size_t stelle :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{63},
              std::size_t{64}, std::size_t{65}, std::size_t{128}, kette.size()}) {
            std::vector<std::string> eingabe = kette;
            eingabe.insert(eingabe.begin() + static_cast<std::ptrdiff_t>(stelle),
                           zuLang ? std::string(256, 'B') : std::string(255, 'A'));
            Tkomprimierung k;
            TZeilen binaer, ascii;
            k.codieren(TZeilen(eingabe), binaer, ascii);
            EXPECT_EQ(k.fehler,
                      zuLang ? Tkomprimierung::kZeileZuLang : Tkomprimierung::kZuVieleGruppen)
                << stelle;
            ASSERT_EQ(binaer.size(), stelle);
            ASSERT_EQ(ascii.size(), 2 * stelle);
            // The lines before it are those of the plain algorithm.
            const referenz::Kodiert r = referenz::codiereZeilen(k.codierTabelle, TZeilen(eingabe));
            EXPECT_EQ(r.fehler, k.fehler);
            EXPECT_EQ(binaer, r.binaer) << stelle;
            EXPECT_EQ(ascii, r.ascii) << stelle;
        }
    }
}

TEST(Codieren, moreThan255GroupsAreFineWithoutLateZeroGroup) {
    std::vector<std::string> eingabe = kettenText();
    // 202 A give 1818 zero bits, then each C "00000001" sets one bit in
    // every group from 229 on: zero groups 1 to 228 and 281 groups in all.
    eingabe.insert(eingabe.begin() + 1, std::string(202, 'A') + std::string(53, 'C'));
    eingabe.push_back(std::string(53, 'A'));
    for (std::string& zeile : eingabe) {
        if (zeile == std::string(200, 'C')) {
            zeile.resize(200 - 53); // C keeps its count of 512
            break;
        }
    }
    Tkomprimierung k;
    TZeilen binaer, ascii, aus;
    k.codieren(TZeilen(eingabe), binaer, ascii);
    ASSERT_EQ(k.codierTabelle['A'], "000000000");
    ASSERT_EQ(k.codierTabelle['C'], "00000001");
    ASSERT_EQ(k.fehler, 0);
    EXPECT_EQ(binaer[1].size(), 2242u);
    ASSERT_EQ(ascii[3].size(), 228u);
    EXPECT_EQ(static_cast<unsigned char>(ascii[3].back()), 228);
    EXPECT_EQ(ascii[2], std::string(53, '\x40') + "6"); // 01000000 each
    k.decodieren(ascii, aus);
    EXPECT_EQ(aus, eingabe);
}

TEST(Codieren, countsPast65535DoNotWrap) {
    // 65536 'a' and one 'b': a 16-bit count of 'a' would be 0 and 'a' would
    // vanish from the code.
    TZeilen eingabe(257, std::string(255, 'a'));
    std::size_t summe = 257 * 255;
    eingabe.push_back(std::string(65536 - summe, 'a') + "b");
    Tkomprimierung k;
    TZeilen binaer, ascii, aus;
    k.codieren(eingabe, binaer, ascii);
    ASSERT_EQ(k.fehler, 0);
    EXPECT_EQ(k.haeufigkeit['a'], 65536u);
    EXPECT_EQ(k.codierTabelle['a'], "1");
    EXPECT_EQ(k.codierTabelle['b'], "0");
    const auto* wurzel = static_cast<const TbaumElement*>(k.baum->root->getValue());
    EXPECT_EQ(wurzel->getHaeufigKeit(), 65537u);
    k.decodieren(ascii, aus);
    EXPECT_EQ(aus, eingabe);
}

TEST(Codieren, emptyLinesAndGroupNumbersRestartPerLine) {
    Tkomprimierung k;
    TZeilen binaer, ascii;
    // e "0", t "1": FF FF FF 00 has zero group 4; "eeeeeeee" is zero group 1
    // of its own line.
    k.codieren({std::string(24, 't') + std::string(8, 'e'), "", "eeeeeeee"}, binaer, ascii);
    ASSERT_EQ(k.fehler, 0);
    ASSERT_EQ(k.codierTabelle['t'], "1");
    EXPECT_EQ(ascii, TZeilen({bytes({255, 255, 255, '0'}), bytes({4}), "0", "", "0", bytes({1})}));
    EXPECT_EQ(binaer[1], "");
    EXPECT_EQ(k.zeichenAnzahl, 40);
    EXPECT_EQ(k.byteAnzahl, 5);
}

TEST(Codieren, lastGroupOfZeroBitsAndPadIsAPosition) {
    Tkomprimierung k;
    TZeilen binaer, ascii;
    // t "1", e "0": "tttttttte" is the worked example; "ttttttttee" ends
    // with 2 zero bits and 6 pad zeros in group 2.
    k.codieren({"ttttttttee", "tttttttte"}, binaer, ascii);
    ASSERT_EQ(k.codierTabelle['e'], "0");
    EXPECT_EQ(ascii[0], bytes({255, '6'}));
    EXPECT_EQ(ascii[1], bytes({2}));
}

TEST(Baum, textZuBaumCases) {
    EXPECT_EQ(Tkomprimierung::textZuBaum(""), nullptr);

    auto blatt = Tkomprimierung::textZuBaum("a");
    ASSERT_NE(blatt, nullptr);
    EXPECT_EQ(blatt->getLeft(), nullptr);
    EXPECT_EQ(blatt->getRight(), nullptr);
    EXPECT_EQ(static_cast<TbaumElement*>(blatt->getValue())->getZeichen(), 'a');

    auto halb = Tkomprimierung::textZuBaum(bytes({1, 'a'}));
    ASSERT_NE(halb, nullptr);
    ASSERT_NE(halb->getLeft(), nullptr);
    EXPECT_EQ(halb->getRight(), nullptr);
    EXPECT_EQ(static_cast<TbaumElement*>(halb->getLeft()->getValue())->getZeichen(), 'a');

    // Characters after a complete tree are ignored; elements carry 0.
    auto voll = Tkomprimierung::textZuBaum(bytes({1, 'x', 'y', 'z', 'z'}));
    EXPECT_EQ(Tkomprimierung::baumZuText(voll.get()), bytes({1, 'x', 'y'}));
    EXPECT_STREQ(voll->className(), "ThuffmanTreeNode");
    EXPECT_EQ(static_cast<TbaumElement*>(voll->getValue())->getHaeufigKeit(), 0u);
}

TEST(Baum, preorderTextRebuildsTheSameTree) {
    Tkomprimierung k;
    TZeilen b, a;
    k.codieren({"Der Hund bellt, die Katze schläft."}, b, a);
    const std::string text = Tkomprimierung::baumZuText(k.baum->root.get());
    auto neu = Tkomprimierung::textZuBaum(text);
    EXPECT_EQ(Tkomprimierung::baumZuText(neu.get()), text);
    EXPECT_EQ(TBinTreeNode::count(neu.get()), TBinTreeNode::count(k.baum->root.get()));
    EXPECT_EQ(Tkomprimierung::baumZuText(nullptr), "");
}

TEST(Baum, chainOf65535InnerNodesBuildsWalksAndFreesWithoutRecursion) {
    const std::string kette(65535, '\x01');
    auto wurzel = Tkomprimierung::textZuBaum(kette);
    EXPECT_EQ(TBinTreeNode::count(wurzel.get()), 65535);
    EXPECT_EQ(Tkomprimierung::baumZuText(wurzel.get()), kette);
    wurzel.reset();
}

TEST(Bits, binaerZuZahlAndZahlZuBinaer) {
    EXPECT_EQ(Tkomprimierung::binaerZuZahl("01110000"), 112);
    EXPECT_EQ(Tkomprimierung::binaerZuZahl("11111111"), 255);
    EXPECT_EQ(Tkomprimierung::binaerZuZahl("1x1"), 128 + 32); // only '1' counts
    for (int v = 0; v < 256; ++v) {
        const std::string bits = Tkomprimierung::zahlZuBinaer(v);
        ASSERT_EQ(bits.size(), 8u);
        EXPECT_EQ(Tkomprimierung::binaerZuZahl(bits), v);
    }
    EXPECT_EQ(Tkomprimierung::zahlZuBinaer(0), "00000000");
    EXPECT_EQ(Tkomprimierung::zahlZuBinaer(5), "00000101");
}

TEST(Element, copyAndCompare) {
    TbaumElement e('q', 70000);
    auto kopie = e.copy();
    auto* k = dynamic_cast<TbaumElement*>(kopie.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getZeichen(), 'q');
    EXPECT_EQ(k->getHaeufigKeit(), 70000u);

    auto knoten = [](std::uint32_t f) {
        return ThuffmanTreeNode(nullptr, std::make_unique<TbaumElement>('a', f), nullptr);
    };
    ThuffmanTreeNode a = knoten(3), b = knoten(70000), c = knoten(3);
    EXPECT_EQ(a.compare(b), kKleiner);
    EXPECT_EQ(b.compare(a), kGroesser);
    EXPECT_EQ(a.compare(c), kGleich);
}

TEST(ElementDeathTest, compareKeepsTheAbortingBaseForm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TbaumElement a('a', 1), b('b', 2);
    EXPECT_DEATH(a.compare(b), "TBase.compare wurde nicht überschrieben - das Programm wird "
                               "daher abgebrochen");
}

} // namespace

namespace {

// Lines of one character each, fib(i) * 1000 times for 'a'.. 'l': the
// codes come out as c = ten ones, k = "10", l = "0", and a few more of c,
// k and l in a test line do not change the tree. Lines of a multiple of
// eight characters need no pad, so only l gives zero groups, and early ones.
TZeilen fibonacciZeilen() {
    TZeilen zeilen;
    std::uint32_t f1 = 1, f2 = 1;
    for (char c = 'a'; c <= 'l'; ++c) {
        std::size_t rest = std::size_t{f1} * 1000;
        while (rest > 0) {
            const std::size_t n = std::min<std::size_t>(rest, 248);
            zeilen.push_back(std::string(n, c));
            rest -= n;
        }
        const std::uint32_t f3 = f1 + f2;
        f1 = f2;
        f2 = f3;
    }
    return zeilen;
}

} // namespace

TEST(Codieren, zeroGroupAtExactly255PacksAndAt256IsStateThree) {
    // 203 c and one k give 2032 bits of ones but for the last, so that
    // eight l fill group 255 with zeros; one c more pushes them to 256.
    for (const bool spaeter : {false, true}) {
        SCOPED_TRACE(spaeter);
        TZeilen eingabe = fibonacciZeilen();
        const std::string zeile =
            std::string(spaeter ? 204 : 203, 'c') + (spaeter ? "" : "k") + std::string(8, 'l');
        eingabe.push_back(zeile);
        Tkomprimierung k;
        TZeilen binaer, ascii, aus;
        k.codieren(eingabe, binaer, ascii);
        ASSERT_EQ(k.codierTabelle['c'], std::string(10, '1'));
        ASSERT_EQ(k.codierTabelle['k'], "10");
        ASSERT_EQ(k.codierTabelle['l'], "0");
        if (spaeter) {
            EXPECT_EQ(k.fehler, Tkomprimierung::kZuVieleGruppen);
            EXPECT_EQ(ascii.size(), 2 * (eingabe.size() - 1));
            continue;
        }
        ASSERT_EQ(k.fehler, 0);
        ASSERT_EQ(binaer.back().size(), 2040u);
        EXPECT_EQ(ascii.back(), std::string(1, '\xFF'));     // the one zero group: 255
        EXPECT_EQ(ascii[ascii.size() - 2].size(), 254u + 1); // 254 groups and pad "0"
        EXPECT_EQ(ascii[ascii.size() - 2].back(), '0');
        k.decodieren(ascii, aus);
        EXPECT_EQ(aus, eingabe);
    }
}

// Everything codieren leaves in a coder and its lists.
struct Codiert {
    std::int32_t fehler;
    std::array<std::uint32_t, 256> haeufigkeit;
    TcodierTabelle codierTabelle;
    std::string preorder;
    std::int32_t zeichenAnzahl, byteAnzahl, grad;
    std::uint16_t listenLaenge;
    TZeilen binaer, ascii;
    bool operator==(const Codiert&) const = default;
};

Codiert zustand(const Tkomprimierung& k, const TZeilen& binaer, const TZeilen& ascii) {
    return {k.fehler,
            k.haeufigkeit,
            k.codierTabelle,
            Tkomprimierung::baumZuText(k.baum->root.get()),
            k.zeichenAnzahl,
            k.byteAnzahl,
            k.fehler == Tkomprimierung::kOk ? k.getKomprimierungsgrad() : -1,
            k.liste->length(),
            binaer,
            ascii};
}

void PrintTo(const Codiert& c, std::ostream* aus) {
    *aus << "fehler " << c.fehler << ", preorder of " << c.preorder.size() << " nodes, "
         << c.zeichenAnzahl << " characters, " << c.byteAnzahl << " groups, ratio " << c.grad
         << ", " << c.binaer.size() << " bit lines, " << c.ascii.size() << " packed lines";
}

TEST(Codieren, aSecondCallOnOneCoderGivesWhatAFreshCoderGives) {
    std::vector<std::string> zustandDrei = kettenText();
    zustandDrei.insert(zustandDrei.begin() + 1, std::string(255, 'A'));
    const TZeilen ok1{"aab"};
    const TZeilen ok2{"xyyzzz", "", "zyx"};
    const TZeilen eins{"aaaa"};
    const TZeilen zwei{"ab", std::string(256, 'b')};
    const TZeilen drei(zustandDrei);
    // First and second input: every state after every other one.
    const std::vector<std::pair<const TZeilen*, const TZeilen*>> faelle = {
        {&ok1, &ok2},  {&ok2, &ok1},  {&ok1, &eins}, {&eins, &ok1},  {&ok2, &zwei},
        {&zwei, &ok2}, {&ok1, &drei}, {&drei, &ok1}, {&eins, &zwei}, {&drei, &drei},
    };
    for (const auto& [erste, zweite] : faelle) {
        Tkomprimierung frisch;
        TZeilen fb, fa;
        frisch.codieren(*zweite, fb, fa);
        const Codiert erwartet = zustand(frisch, fb, fa);

        // Into lists of their own: the first call's lists keep its lines.
        Tkomprimierung k;
        TZeilen b1, a1;
        k.codieren(*erste, b1, a1);
        const TZeilen b1vorher = b1, a1vorher = a1;
        TZeilen b2, a2;
        k.codieren(*zweite, b2, a2);
        EXPECT_EQ(zustand(k, b2, a2), erwartet);
        EXPECT_EQ(b1, b1vorher);
        EXPECT_EQ(a1, a1vorher);
        TZeilen aus;
        if (k.fehler == Tkomprimierung::kOk) {
            k.decodieren(a2, aus);
            EXPECT_EQ(aus, *zweite);
        }

        // Into the same lists again.
        Tkomprimierung w;
        TZeilen b, a;
        w.codieren(*erste, b, a);
        w.codieren(*zweite, b, a);
        EXPECT_EQ(zustand(w, b, a), erwartet);
    }
}

TEST(Codieren, countingAloneAddsToTheCounts) {
    Tkomprimierung k;
    k.zaehleHaeufigkeiten({"aab", ""});
    k.zaehleHaeufigkeiten({"b", "\xFF"});
    EXPECT_EQ(k.haeufigkeit['a'], 2u);
    EXPECT_EQ(k.haeufigkeit['b'], 2u);
    EXPECT_EQ(k.haeufigkeit[0xFF], 1u);
    EXPECT_EQ(std::accumulate(k.haeufigkeit.begin(), k.haeufigkeit.end(), 0u), 5u);
}

TEST(Element, huffmanNodesCompareTwoWithElementsOfAnotherClass) {
    ThuffmanTreeNode huffman(nullptr, std::make_unique<TbaumElement>('a', 3), nullptr);
    ThuffmanTreeNode fremd(nullptr, std::make_unique<TChar>('a'), nullptr);
    ThuffmanTreeNode leer;
    TbaumElement keinKnoten('a', 3);
    EXPECT_EQ(huffman.compare(fremd), kUnvergleichbar);
    EXPECT_EQ(fremd.compare(huffman), kUnvergleichbar);
    EXPECT_EQ(huffman.compare(leer), kUnvergleichbar);
    EXPECT_EQ(huffman.compare(keinKnoten), kUnvergleichbar);
    ThuffmanTreeNode gleich(nullptr, std::make_unique<TbaumElement>('b', 3), nullptr);
    EXPECT_EQ(huffman.compare(gleich), kGleich);
}

TEST(Baum, nodesWithElementsOfAnotherClassCountAsDamaged) {
    // "a" is 0, the right leaf holds a character element instead: 1.
    Tkomprimierung k;
    k.baum->root = std::make_unique<ThuffmanTreeNode>(
        std::make_unique<ThuffmanTreeNode>(nullptr, std::make_unique<TbaumElement>('a', 1),
                                           nullptr),
        std::make_unique<TbaumElement>(1, 2),
        std::make_unique<ThuffmanTreeNode>(nullptr, std::make_unique<TChar>('b'), nullptr));
    // That leaf gets no code, and its code is dropped where it is read.
    k.erzeugeCodierTabelle();
    EXPECT_EQ(k.codierTabelle['a'], "0");
    EXPECT_EQ(k.codierTabelle['b'], "");
    TZeilen aus;
    k.decodieren({bytes({0x28, '0'}), ""}, aus); // 0010 1000
    EXPECT_EQ(aus, TZeilen({"aaaaaa"}));
    // Its preorder text has no character for it: refused.
    EXPECT_THROW(Tkomprimierung::baumZuText(k.baum->root.get()), platform::EInvalidProperty);
}

TEST(Baum, chainOf65535HuffmanNodesIsCopiedAndMeasuredWithoutRecursion) {
    // 65535 bytes of code 1 build a left chain of ThuffmanTreeNodes.
    TBinTree baum;
    baum.root = Tkomprimierung::textZuBaum(std::string(65535, '\x01'));
    ASSERT_STREQ(baum.root->getLeft()->className(), "ThuffmanTreeNode");
    EXPECT_EQ(baum.count(), 65535);
    EXPECT_EQ(baum.depth(), 65535);
    EXPECT_FALSE(baum.balanced());
    auto kopie = baum.copyTree();
    EXPECT_EQ(kopie->count(), 65535);
    EXPECT_EQ(Tkomprimierung::baumZuText(kopie->root.get()), std::string(65535, '\x01'));
    EXPECT_EQ(baum.compare(*kopie), kGleich); // the root's own form: by frequency
    kopie.reset();
    baum.root.reset();
}
