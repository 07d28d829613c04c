// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding: the worked examples, the pairing of lines, the pad digit, and
// inputs that the tree or the lines do not fit.
#include "referenz.h"

#include "coder/Decoder.h"
#include "coder/Huffman.h"
#include "platform/Fehler.h"

#include "Zufallstext.h"
#include "testHilfen.h"
#include "tests/TestCoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// A coder whose tree is rebuilt from a preorder text, as laden does.
void setzeBaum(Tkomprimierung& k, const std::string& preorder) {
    k.baum->root = Tkomprimierung::textZuBaum(preorder);
}

const std::string kBaumET = bytes({1, 'e', 't'});          // e "0", t "1"
const std::string kBaumABC = bytes({1, 'a', 1, 'c', 'b'}); // a "0", c "10", b "11"

TEST(Decodieren, workedExamples) {
    for (const std::string zeile : {"tttttttte", "abc", "aabbccdd"}) {
        Tkomprimierung k;
        TZeilen binaer, ascii, aus{"alt"};
        k.codieren({zeile}, binaer, ascii);
        k.decodieren(ascii, aus);
        EXPECT_EQ(aus, TZeilen({zeile}));
    }
    // The same from the packed lines alone, with the rebuilt trees.
    TZeilen aus;
    Tkomprimierung et;
    setzeBaum(et, kBaumET);
    et.decodieren({bytes({255, '7'}), bytes({2})}, aus);
    EXPECT_EQ(aus, TZeilen({"tttttttte"}));
    Tkomprimierung abc;
    setzeBaum(abc, kBaumABC);
    abc.decodieren({"p3", ""}, aus);
    EXPECT_EQ(aus, TZeilen({"abc"}));
}

TEST(Decodieren, linesAreTakenInPairs) {
    Tkomprimierung k;
    setzeBaum(k, kBaumABC);
    TZeilen aus{"alt"};
    k.decodieren({}, aus);
    EXPECT_TRUE(aus.empty());
    aus = {"alt"};
    k.decodieren({"p3"}, aus);
    EXPECT_TRUE(aus.empty());
    k.decodieren({"p3", "", "p3"}, aus);
    EXPECT_EQ(aus, TZeilen({"abc"}));
    k.decodieren({"p3", "", "0", "", "p3", ""}, aus);
    EXPECT_EQ(aus, TZeilen({"abc", "", "abc"}));
}

TEST(Decodieren, padCharacterThatIsNoDigitFailsAfterEarlierLines) {
    Tkomprimierung k;
    setzeBaum(k, kBaumABC);
    for (const char pad : {'x', ' ', '-', '+', static_cast<char>(0xE4)}) {
        TZeilen aus;
        try {
            k.decodieren({"p3", "", std::string("p") + pad, "", "p3", ""}, aus);
            FAIL() << "no error for " << pad;
        } catch (const platform::EConvertError& e) {
            if (pad == 'x') {
                EXPECT_STREQ(e.what(), "'x' ist kein gültiger Integerwert");
            }
            if (pad == static_cast<char>(0xE4)) {
                EXPECT_STREQ(e.what(), "'ä' ist kein gültiger Integerwert");
            }
        }
        EXPECT_EQ(aus, TZeilen({"abc"}));
    }
}

struct Kaputt {
    const char* name;
    std::string baum;
    std::string gepackt;
    std::string positionen;
    std::string erwartet;
};

TEST(Decodieren, brokenInputsEndAndGiveWhatCanBeDecoded) {
    const std::vector<Kaputt> faelle = {
        // No tree: nothing can be decoded.
        {"empty tree", "", "p3", "", ""},
        // A leaf root has the empty code and consumes no bit.
        {"leaf root", "a", bytes({255, '0'}), "", ""},
        {"leaf root, no bits", "a", "0", "", ""},
        // Root with only a left leaf: every "1" selects the missing child and
        // drops its code. Bits 1010.
        {"missing right child", bytes({1, 'a'}), bytes({0xA0, '4'}), "", "aa"},
        // Preorder text ends early: the root's right child is an inner node
        // without children, so it is read as a leaf of code 1.
        {"tree text ends early", bytes({1, 'a', 1}), bytes({0x40, '5'}), "", bytes({'a', 1, 'a'})},
        // Bits 01: "a", then "1" ends inside the code of b or c.
        {"bits end inside a code", kBaumABC, bytes({0x40, '6'}), "", "a"},
        {"empty packed line", kBaumABC, "", "", ""},
        {"empty packed line with positions", kBaumABC, "", bytes({1, 2}), ""},
        // Pad 9 with only 8 bits: nothing is removed.
        {"pad longer than bits", kBaumET, bytes({0x80, '9'}), "", "teeeeeee"},
        {"pad 8", kBaumET, bytes({255, 255, '8'}), "", "tttttttt"},
        {"pad 9 on nothing", kBaumET, "9", "", ""},
        // Position 3 lies past the one byte: it goes to the end; position 1
        // then goes in front: 00 FF 00.
        {"positions out of order and past the end", kBaumET, bytes({255, '0'}), bytes({3, 1}),
         std::string(8, 'e') + std::string(8, 't') + std::string(8, 'e')},
        // Code 0 in a positions line begins before the first bit: at the start.
        {"position 0", kBaumET, bytes({255, '0'}), bytes({0}),
         std::string(8, 'e') + std::string(8, 't')},
        // Group 255 goes in at byte 254, then group 1 at the front pushes it
        // to byte 255, beyond the first 255 bytes.
        {"positions past the first 255 bytes", kBaumET, std::string(300, '\xFF') + "0",
         bytes({255, 1}),
         std::string(8, 'e') + std::string(254 * 8, 't') + std::string(8, 'e') +
             std::string(46 * 8, 't')},
        // A zero byte inside the packed line is eight zero bits like any other.
        {"zero byte in packed line", kBaumET, bytes({0, 255, '0'}), "",
         std::string(8, 'e') + std::string(8, 't')},
    };
    for (const Kaputt& f : faelle) {
        SCOPED_TRACE(f.name);
        Tkomprimierung k;
        setzeBaum(k, f.baum);
        TZeilen aus;
        k.decodieren({f.gepackt, f.positionen}, aus);
        EXPECT_EQ(aus, TZeilen({f.erwartet}));
    }
}

TEST(Decodieren, manyPositionsInAnyOrderStayFast) {
    // A positions line far longer than any encoding writes, descending: each
    // group goes in near the front. The result is all zero bits.
    Tkomprimierung k;
    setzeBaum(k, kBaumET);
    std::string positionen;
    for (int i = 0; i < 200000; ++i)
        positionen.push_back(static_cast<char>(255 - i % 255));
    TZeilen aus;
    k.decodieren({std::string(100000, '\xFF') + "0", positionen}, aus);
    ASSERT_EQ(aus.size(), 1u);
    EXPECT_EQ(aus[0].size(), 300000u * 8);
    EXPECT_EQ(std::count(aus[0].begin(), aus[0].end(), 't'), 100000 * 8);
}

TEST(Decodieren, deepChainTreeIsWalkedWithoutRecursion) {
    // 65535 inner-node marks: each node has only a left child, and the last
    // one, without children, is a leaf of code 1 at depth 65534.
    Tkomprimierung k;
    setzeBaum(k, std::string(65535, '\x01'));
    TZeilen aus;
    std::string nullen(65536 / 8, '\0');
    k.decodieren({nullen + "0", "", bytes({0xFF, '0'}), ""}, aus);
    // 65534 zeros reach the leaf; the last two bits end inside the next code.
    EXPECT_EQ(aus, TZeilen({bytes({1}), ""}));
}

TEST(Decodieren, outputIsClearedAndPackedLinesAreOnlyRead) {
    Tkomprimierung k;
    setzeBaum(k, kBaumABC);
    const TZeilen ascii{"p3", ""};
    TZeilen aus{"x", "y", "z"};
    k.decodieren(ascii, aus);
    EXPECT_EQ(aus, TZeilen({"abc"}));
    EXPECT_EQ(ascii, TZeilen({"p3", ""}));
}

// Packed lines given as a list of bit lines (whose text is only '0' and
// '1') decode as the same lines given as text: such lines lie in no one
// block that could be read past their end.
TEST(Decodieren, packedLinesGivenAsBitLinesDecodeAsText) {
    Tkomprimierung k;
    setzeBaum(k, bytes({1, '0', '1'})); // the character '0' "0", '1' "1"
    std::mt19937 rng(7);
    TZeilen bits;
    for (int paar = 0; paar < 300; ++paar) {
        // A packed line of 1 to 6 groups whose last character is the pad
        // digit, '0' or '1', and an empty positions line.
        const std::size_t gruppen = 1 + rng() % 6;
        unsigned char* platz = bits.neueBitZeile(gruppen);
        for (std::size_t g = 0; g < gruppen; ++g)
            platz[g] = static_cast<unsigned char>(rng());
        bits.fertigBitZeile(gruppen, 8 * gruppen - rng() % 8);
        bits.fertigBitZeile(0, 0);
    }
    const TZeilen text(bits.alsVektor());
    TZeilen ausBits, ausText;
    k.decodieren(bits, ausBits);
    k.decodieren(text, ausText);
    EXPECT_EQ(ausBits.size(), 300u);
    EXPECT_EQ(ausBits, ausText);
}

// Random texts: all byte values 1..255, empty lines, lines of 255, many
// lines; each decodes back exactly. Uniform bytes have codes of 8 bits and
// more, so their lines stay short enough for 255 groups; skewed texts get
// lines of 255.
TZeilen zufallsText(std::mt19937& rng, int art) {
    Textform form;
    form.minZeilen = 1;
    form.maxZeilen = 400;
    form.maxLaenge = art == 0 ? 200 : 255;
    form.zeichen = art == 0 ? Textform::Zeichen::gleichverteilt : Textform::Zeichen::schief;
    form.schiefe = 0.08;
    form.randZeilen = true;
    form.jedesZeichen = true;
    return ::zufallsText(rng, form);
}

TEST(Decodieren, seededRandomTextsRoundTrip) {
    std::mt19937 rng(20240601);
    for (int runde = 0; runde < 60; ++runde) {
        const TZeilen eingabe = zufallsText(rng, runde % 2);
        Tkomprimierung k;
        TZeilen binaer, ascii, aus;
        k.codieren(eingabe, binaer, ascii);
        ASSERT_EQ(k.fehler, 0) << runde;
        ASSERT_EQ(ascii.size(), 2 * eingabe.size());
        k.decodieren(ascii, aus);
        ASSERT_EQ(aus, eingabe) << runde;
    }
}

TEST(Decodieren, codesLongerThan32BitsRoundTrip) {
    // Fibonacci counts make every merge take the last inner node: 34
    // characters, the rarest with codes of 33 bits. About 15 million
    // characters, the least that reaches past 32 bits.
    std::vector<std::uint32_t> fib{1, 1};
    while (fib.size() < 34)
        fib.push_back(fib[fib.size() - 1] + fib[fib.size() - 2]);
    // Each character in lines of its own, short enough that its code (about
    // 34 - i bits) stays within 255 groups a line.
    TZeilen eingabe;
    for (std::size_t i = fib.size(); i-- > 0;) {
        const std::size_t laenge = std::min<std::size_t>(200, 1900 / (34 - i));
        const char c = static_cast<char>('0' + i);
        // One of each character goes into the mixed line at the end.
        for (std::size_t rest = fib[i] - 1; rest > 0;) {
            const std::size_t n = std::min(rest, laenge);
            eingabe.push_back(std::string(n, c));
            rest -= n;
        }
    }
    std::string gemischt;
    for (std::size_t i = 0; i < fib.size(); ++i)
        gemischt.push_back(static_cast<char>('0' + i));
    eingabe.push_back(gemischt);
    Tkomprimierung k;
    TZeilen binaer, ascii, aus;
    k.codieren(eingabe, binaer, ascii);
    ASSERT_EQ(k.fehler, 0);
    EXPECT_EQ(k.codierTabelle['0'].size(), 33u);
    EXPECT_EQ(k.codierTabelle['1'].size(), 33u);
    // The mixed line, long and short codes together, as the plain algorithm
    // packs it.
    const referenz::Kodiert r = referenz::codiereZeilen(k.codierTabelle, {gemischt});
    EXPECT_EQ(binaer.back(), r.binaer.at(0));
    EXPECT_EQ(ascii[ascii.size() - 2], r.ascii.at(0));
    EXPECT_EQ(ascii.back(), r.ascii.at(1));
    k.decodieren(ascii, aus);
    EXPECT_TRUE(aus == eingabe);
}

// The tables end a line's bits where the walk ends them, whatever the
// number of bits: up to three codes in one entry, codes longer than the
// table's bits, bits that end inside a code, and any bits behind the line.
TEST(Decodieren, theTablesDecodeEveryLengthOfBitsAsTheWalkDoes) {
    // A chain whose codes reach 20 bits, past the tables' 12.
    std::string kette;
    for (char c = 'a'; c < 'a' + 20; ++c)
        kette += bytes({1, c});
    kette += 'z';
    const std::vector<std::string> baeume = {
        kBaumET,  // codes of one bit: many to an entry
        kBaumABC, // short codes
        kette,
        Tkomprimierung::baumZuText(
            codiert({"Der Huffman-Code, Zeile f\xfcr Zeile."})->baum->root.get()),
    };
    std::mt19937 rng(11);
    for (const std::string& preorder : baeume) {
        const std::unique_ptr<TBinTreeNode> wurzel = Tkomprimierung::textZuBaum(preorder);
        ASSERT_TRUE(decoder::Dekodierer::passt(wurzel.get()));
        const decoder::Dekodierer tafel(wurzel.get());
        for (int runde = 0; runde < 20; ++runde) {
            std::vector<unsigned char> bits(40 + decoder::kNachlauf);
            for (unsigned char& b : bits)
                b = static_cast<unsigned char>(rng() % 4 == 0 ? 0xFF : rng());
            for (std::size_t bitZahl = 0; bitZahl <= 8 * 40; ++bitZahl) {
                std::string erwartet;
                decoder::gehe(wurzel.get(), bits.data(), 0, bitZahl, erwartet);
                std::string aus(bitZahl + 4, '\0');
                aus.resize(tafel.dekodiere(bits.data(), bitZahl, aus.data()));
                ASSERT_EQ(aus, erwartet) << preorder.size() << " nodes, " << bitZahl << " bits";
            }
        }
    }
}

} // namespace
