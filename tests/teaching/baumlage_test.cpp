// SPDX-License-Identifier: GPL-3.0-or-later
// The tree layout: leaves evenly spaced in order, parents centred, nothing
// overlapping, depth = code length; on coder trees, random shapes, damaged
// and very deep trees.
#include "teaching/Baumlage.h"
#include "teaching/Codebaum.h"

#include "coder/Huffman.h"
#include "tests/TestCoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace {

std::unique_ptr<TBinTreeNode> knoten(std::unique_ptr<TBinTreeNode> links, unsigned char zeichen,
                                     std::unique_ptr<TBinTreeNode> rechts) {
    return std::make_unique<TBinTreeNode>(
        std::move(links), std::make_unique<TbaumElement>(zeichen, 0), std::move(rechts));
}

// The invariants every layout keeps; returns the leaves' nodes left to right.
void pruefeLage(const TBaumLage& lage) {
    ASSERT_FALSE(lage.knoten.empty());
    EXPECT_EQ(lage.knoten[0].eltern, -1);
    std::vector<std::vector<int>> kinder(lage.knoten.size());
    int naechstesBlatt = 0;
    std::map<int, std::vector<double>> jeTiefe;
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const TKnotenLage& k = lage.knoten[i];
        if (k.eltern >= 0) {
            ASSERT_LT(k.eltern, static_cast<int>(i)) << "parent before child";
            kinder[static_cast<std::size_t>(k.eltern)].push_back(static_cast<int>(i));
            EXPECT_EQ(k.tiefe, lage.knoten[static_cast<std::size_t>(k.eltern)].tiefe + 1);
        }
        // Walking up is as long as the path: in trees tens of thousands of
        // levels deep the depth is checked by the parent's alone.
        if (k.tiefe <= 1000) {
            EXPECT_EQ(pfadCode(lage, i).size(), static_cast<std::size_t>(k.tiefe));
        }
        if (k.blatt) {
            // Evenly spaced, in left-to-right order.
            EXPECT_EQ(k.x, naechstesBlatt++);
        }
        jeTiefe[k.tiefe].push_back(k.x);
    }
    EXPECT_EQ(naechstesBlatt, lage.blaetter);
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const std::vector<int>& k = kinder[i];
        if (k.empty()) {
            EXPECT_TRUE(lage.knoten[i].blatt);
            continue;
        }
        EXPECT_FALSE(lage.knoten[i].blatt);
        const double mitte = (lage.knoten[static_cast<std::size_t>(k.front())].x +
                              lage.knoten[static_cast<std::size_t>(k.back())].x) /
                             2;
        EXPECT_DOUBLE_EQ(lage.knoten[i].x, mitte) << "parent centred";
        if (k.size() == 2) {
            EXPECT_LT(lage.knoten[static_cast<std::size_t>(k[0])].x,
                      lage.knoten[static_cast<std::size_t>(k[1])].x);
        }
    }
    // No two nodes on one level closer than a leaf slot.
    for (auto& [tiefe, xs] : jeTiefe) {
        std::sort(xs.begin(), xs.end());
        for (std::size_t j = 1; j < xs.size(); ++j)
            EXPECT_GE(xs[j] - xs[j - 1], 1.0) << "overlap at depth " << tiefe;
    }
}

// Every place names its node in the value tree, and every node has one.
void pruefeIndizes(const TCodebaum& baum, const TBaumLage& lage) {
    ASSERT_EQ(lage.knoten.size(), baum.knoten.size());
    std::vector<bool> gesehen(baum.knoten.size(), false);
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const int index = lage.knoten[i].index;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(baum.knoten.size()));
        EXPECT_FALSE(gesehen[static_cast<std::size_t>(index)]) << index;
        gesehen[static_cast<std::size_t>(index)] = true;
        EXPECT_EQ(lage.knoten[i].blatt, baum.knoten[static_cast<std::size_t>(index)].blatt());
        const int eltern = lage.knoten[i].eltern;
        if (eltern >= 0) {
            const TKnoten& e = baum.knoten[static_cast<std::size_t>(
                lage.knoten[static_cast<std::size_t>(eltern)].index)];
            EXPECT_EQ(lage.knoten[i].bit == '0' ? e.links : e.rechts, index);
        }
    }
}

TBaumLage lageVon(const TCodebaum& baum) {
    TBaumLage lage = baumLage(baum);
    pruefeIndizes(baum, lage);
    return lage;
}

void pruefeCodesWieCoder(const Tkomprimierung& coder, const TCodebaum& baum,
                         const TBaumLage& lage) {
    int blaetter = 0;
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        if (!lage.knoten[i].blatt)
            continue;
        ++blaetter;
        const int zeichen = baum.knoten[static_cast<std::size_t>(lage.knoten[i].index)].zeichen;
        ASSERT_GE(zeichen, 0);
        EXPECT_EQ(pfadCode(lage, i), coder.codierTabelle[static_cast<std::size_t>(zeichen)]);
    }
    EXPECT_EQ(blaetter, std::count_if(coder.haeufigkeit.begin(), coder.haeufigkeit.end(),
                                      [](std::uint32_t h) { return h != 0; }));
}

} // namespace

TEST(Baumlage, emptyTreeHasNoNodes) {
    const TBaumLage lage = baumLage(TCodebaum{});
    EXPECT_TRUE(lage.knoten.empty());
    EXPECT_EQ(lage.blaetter, 0);
}

TEST(Baumlage, abcPlacesLeavesInOrderAndCentresParents) {
    auto coder = codiert({"abc"});
    const TCodebaum baum = codebaumVon(coder->baum->root.get());
    const TBaumLage lage = lageVon(baum);
    pruefeLage(lage);
    // Preorder: root, a, inner, c, b.
    ASSERT_EQ(lage.knoten.size(), 5u);
    const double x[] = {0.75, 0, 1.5, 1, 2};
    const int tiefe[] = {0, 1, 1, 2, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(lage.knoten[i].x, x[i]) << i;
        EXPECT_EQ(lage.knoten[i].tiefe, tiefe[i]) << i;
    }
    EXPECT_EQ(lage.maxTiefe, 2);
    pruefeCodesWieCoder(*coder, baum, lage);
}

TEST(Baumlage, placesNameTheirNodesWhereverTheyStandInTheVector) {
    // The tree of abc with its nodes stored back to front: the layout still
    // walks from the root, left before right, and names each node by its
    // place in the vector.
    const TCodebaum baum{{
        {3, -1, 3, 1}, // root: left a, right the inner node
        {2, -1, 2, 4}, // inner: left c, right b
        {1, 'c', -1, -1},
        {1, 'a', -1, -1},
        {1, 'b', -1, -1},
    }};
    const TBaumLage lage = lageVon(baum);
    std::string blaetter;
    for (const TKnotenLage& k : lage.knoten) {
        if (k.blatt)
            blaetter += static_cast<char>(baum.knoten[static_cast<std::size_t>(k.index)].zeichen);
    }
    EXPECT_EQ(blaetter, "acb");
    const int index[] = {0, 3, 1, 2, 4};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lage.knoten[i].index, index[i]) << i;
    pruefeLage(lage);
}

TEST(Baumlage, randomCoderTreesUpTo256Leaves) {
    std::mt19937 zufall(20240611);
    for (int runde = 0; runde < 60; ++runde) {
        std::uniform_int_distribution<int> anzahl(2, 256);
        const int n = runde == 0 ? 256 : anzahl(zufall);
        std::vector<int> codes(256);
        for (int c = 0; c < 256; ++c)
            codes[static_cast<std::size_t>(c)] = c;
        std::shuffle(codes.begin() + 1, codes.end(), zufall);
        std::string zeile;
        TZeilen text;
        for (int i = 0; i < n; ++i) {
            // Code 0 is left out: it is kept apart by the two-character test.
            const int c = codes[static_cast<std::size_t>(i + 1) % 256];
            const int wie = std::uniform_int_distribution<int>(1, runde % 2 ? 3 : 200)(zufall);
            for (int k = 0; k < wie; ++k) {
                zeile.push_back(static_cast<char>(c));
                if (zeile.size() == 200) {
                    text.push_back(zeile);
                    zeile.clear();
                }
            }
        }
        text.push_back(zeile);
        auto coder = codiert(text);
        SCOPED_TRACE(runde);
        const TCodebaum baum = codebaumVon(coder->baum->root.get());
        const TBaumLage lage = lageVon(baum);
        pruefeLage(lage);
        pruefeCodesWieCoder(*coder, baum, lage);
    }
}

TEST(Baumlage, codesOf23BitsFromFibonacciCounts) {
    // Fibonacci counts give the deepest Huffman tree: 24 leaves, 23 levels.
    TZeilen text;
    std::uint32_t a = 1, b = 1;
    for (int i = 0; i < 24; ++i) {
        std::string zeichen(1, static_cast<char>('A' + i));
        for (std::uint32_t k = 0; k < a; k += 255)
            text.push_back(std::string(std::min<std::uint32_t>(255, a - k), zeichen[0]));
        const std::uint32_t c = a + b;
        a = b;
        b = c;
    }
    auto coder = codiert(text);
    ASSERT_EQ(coder->fehler, Tkomprimierung::kOk);
    const TCodebaum baum = codebaumVon(coder->baum->root.get());
    const TBaumLage lage = lageVon(baum);
    EXPECT_EQ(lage.maxTiefe, 23);
    EXPECT_EQ(lage.blaetter, 24);
    pruefeLage(lage);
    pruefeCodesWieCoder(*coder, baum, lage);
}

TEST(Baumlage, randomShapesWithOneChildNodes) {
    std::mt19937 zufall(77);
    for (int runde = 0; runde < 40; ++runde) {
        // Grow a random tree by hanging new nodes at random free places,
        // so inner nodes with one child occur.
        auto wurzel = knoten(nullptr, 1, nullptr);
        std::vector<TBinTreeNode*> alle{wurzel.get()};
        const int n = std::uniform_int_distribution<int>(1, 300)(zufall);
        for (int i = 0; i < n; ++i) {
            TBinTreeNode* ort =
                alle[std::uniform_int_distribution<std::size_t>(0, alle.size() - 1)(zufall)];
            auto neu = knoten(nullptr, static_cast<unsigned char>(i), nullptr);
            TBinTreeNode* roh = neu.get();
            if (ort->left == nullptr && (zufall() % 2 || ort->right != nullptr))
                ort->setLeft(std::move(neu));
            else if (ort->right == nullptr)
                ort->setRight(std::move(neu));
            else
                continue;
            alle.push_back(roh);
        }
        SCOPED_TRACE(runde);
        const TBaumLage lage = lageVon(codebaumVon(wurzel.get()));
        EXPECT_EQ(lage.knoten.size(), alle.size());
        pruefeLage(lage);
    }
}

TEST(Baumlage, damagedChainFromCodeFileDoesNotRecurse) {
    // textZuBaum of a long run of inner-node marks: a left chain a million
    // levels deep, as a damaged code file may give.
    const std::string text(1000000, '\x01');
    std::unique_ptr<TBinTreeNode> wurzel = Tkomprimierung::textZuBaum(text);
    const TBaumLage lage = lageVon(codebaumVon(wurzel.get()));
    ASSERT_EQ(lage.knoten.size(), 1000000u);
    EXPECT_EQ(lage.maxTiefe, 999999);
    EXPECT_EQ(lage.blaetter, 1);
    EXPECT_EQ(lage.knoten.back().x, 0);
    EXPECT_EQ(lage.knoten.front().x, 0);
}

TEST(Baumlage, theDamagedTreesOfCodeFilesKeepEveryInvariant) {
    // A leaf on the left of every inner node, 32,767 levels; a chain of
    // 65,534 inner nodes; a full tree of 15 levels whose 32,768 leaves all
    // hold one character.
    struct Fall {
        const char* name;
        std::string text;
        int tiefe;
        int blaetter;
    };
    std::string tief;
    for (int i = 0; i < 32767; ++i)
        tief += "\x01"
                "A";
    tief += 'A';
    std::string breit;
    // The preorder text of a full tree; the recursion is only 15 deep.
    const auto voll = [&breit](auto& selbst, int tiefe) -> void {
        if (tiefe == 0) {
            breit += 'B';
            return;
        }
        breit += '\x01';
        selbst(selbst, tiefe - 1);
        selbst(selbst, tiefe - 1);
    };
    voll(voll, 15);
    const Fall faelle[] = {
        {"tief", tief, 32767, 32768},
        {"kette", std::string(65535, '\x01'), 65534, 1},
        {"breit", breit, 15, 32768},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TCodebaum baum = codebaumVon(Tkomprimierung::textZuBaum(f.text).get());
        const TBaumLage lage = lageVon(baum);
        EXPECT_EQ(lage.maxTiefe, f.tiefe);
        EXPECT_EQ(lage.blaetter, f.blaetter);
        pruefeLage(lage);
    }
}
