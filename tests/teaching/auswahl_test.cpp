// SPDX-License-Identifier: GPL-3.0-or-later
// The selected character in every view: its places in a text line, its code
// words in a bit line and the bytes of the packed pair that hold them, and
// the way back from a bit or a byte; checked by hand on the worked examples
// and against the lines that codieren writes for random texts.
#include "teaching/Auswahl.h"

#include "tests/TestCoder.h"
#include "tests/coder/Zufallstext.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Kodierung {
    std::unique_ptr<Tkomprimierung> coder = std::make_unique<Tkomprimierung>();
    TZeilen binaer, ascii;
    explicit Kodierung(const TZeilen& text) { coder->codieren(text, binaer, ascii); }
};

struct Fall {
    const char* name;
    const char* zeile;
    unsigned char zeichen;
    std::vector<TBereich> bits;
    TGepackteStellen gepackt;
};

// Codes of the worked examples: abc gives a 0, c 10, b 11; tttttttte gives
// e 0, t 1; aabbccdd gives b 00, a 01, d 10, c 11.
TEST(ZeichenAuswahl, codeWordsAndPackedBytesOfTheWorkedExamples) {
    const std::vector<Fall> faelle = {
        {"a in abc", "abc", 'a', {{0, 1}}, {{0}, {}}},
        {"b in abc", "abc", 'b', {{1, 3}}, {{0}, {}}},
        {"c in abc", "abc", 'c', {{3, 5}}, {{0}, {}}},
        {"x does not occur", "abc", 'x', {}, {}},
        // The e and the pad make a zero group: the positions line holds it.
        {"e in tttttttte", "tttttttte", 'e', {{8, 9}}, {{}, {0}}},
        {"t in tttttttte",
         "tttttttte",
         't',
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}},
         {{0}, {}}},
        // Bits 01 01 00 00 | 11 11 10 10: b's words both lie in the first group.
        {"b in aabbccdd", "aabbccdd", 'b', {{4, 6}, {6, 8}}, {{0}, {}}},
        {"d in aabbccdd", "aabbccdd", 'd', {{12, 14}, {14, 16}}, {{1}, {}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kodierung k(TZeilen{f.zeile});
        const TCodierteZeile zeile(f.zeile, k.coder->codierTabelle);
        TZeichenAuswahl auswahl;
        EXPECT_TRUE(auswahl.waehle(f.zeichen));
        EXPECT_EQ(auswahl.imBitText(zeile), f.bits);
        EXPECT_EQ(auswahl.imGepacktenPaar(zeile), f.gepackt);
    }
}

TEST(ZeichenAuswahl, bitsAndBytesLeadBackToTheirCharacters) {
    const Kodierung k(TZeilen{"tttttttte"});
    const TCodierteZeile zeile("tttttttte", k.coder->codierTabelle);
    for (std::size_t bit = 0; bit < 8; ++bit)
        EXPECT_EQ(zeile.zeichenBeiBit(bit), 't') << bit;
    EXPECT_EQ(zeile.zeichenBeiBit(8), 'e');
    // Bits 9 to 15 are the pad: no character.
    EXPECT_EQ(zeile.zeichenBeiBit(9), std::nullopt);
    EXPECT_EQ(zeile.zeichenImGepacktenByte(0), std::vector<unsigned char>{'t'});
    // Byte 1 of the packed line is the pad digit.
    EXPECT_TRUE(zeile.zeichenImGepacktenByte(1).empty());
    EXPECT_EQ(zeile.zeichenImPositionsByte(0), std::vector<unsigned char>{'e'});
    EXPECT_TRUE(zeile.zeichenImPositionsByte(1).empty());

    // A group of several characters names each once, in the order of its bits.
    const Kodierung k2(TZeilen{"aabbccdd"});
    const TCodierteZeile zeile2("aabbccdd", k2.coder->codierTabelle);
    EXPECT_EQ(zeile2.zeichenImGepacktenByte(0), (std::vector<unsigned char>{'a', 'b'}));
    EXPECT_EQ(zeile2.zeichenImGepacktenByte(1), (std::vector<unsigned char>{'c', 'd'}));
}

TEST(ZeichenAuswahl, textPlacesOnlyWithinTheAskedPart) {
    TZeichenAuswahl auswahl;
    EXPECT_TRUE(auswahl.imText("eee").empty()) << "nothing selected";
    EXPECT_TRUE(auswahl.waehle('e'));
    EXPECT_FALSE(auswahl.waehle('e')) << "the same character is no change";
    const std::vector<TBereich> alle = {{1, 2}, {3, 4}, {5, 6}};
    EXPECT_EQ(auswahl.imText("Lesen e"), (std::vector<TBereich>{{1, 2}, {3, 4}, {6, 7}}));
    EXPECT_EQ(auswahl.imText("xexexe"), alle);
    EXPECT_EQ(auswahl.imText("xexexe", 2, 5), (std::vector<TBereich>{{3, 4}}));
    EXPECT_TRUE(auswahl.imText("xexexe", 9).empty());
    // Bytes above 127 are characters like any other.
    EXPECT_TRUE(auswahl.waehle(static_cast<unsigned char>(0xE4)));
    EXPECT_EQ(auswahl.imText("B\xE4r"), (std::vector<TBereich>{{1, 2}}));
    EXPECT_TRUE(auswahl.waehle(std::nullopt));
    EXPECT_TRUE(auswahl.imText("B\xE4r").empty());
}

// Against what codieren writes: every code word is the character's code in
// the bit line, and every group stands where the mapping says, in the packed
// line with its value or in the positions line with its number.
TEST(ZeichenAuswahl, agreesWithTheLinesOfCodieren) {
    std::mt19937 rng(20261218);
    for (const auto art : {Textform::Zeichen::deutsch, Textform::Zeichen::schief,
                           Textform::Zeichen::gleichverteilt}) {
        Textform form;
        form.zeichen = art;
        form.minZeilen = 20;
        form.maxZeilen = 40;
        form.randZeilen = true;
        // Long lines of evenly spread codes could pass 255 groups.
        form.maxLaenge = 200;
        const TZeilen text = zufallsText(rng, form);
        const Kodierung k(text);
        ASSERT_EQ(k.coder->fehler, Tkomprimierung::kOk);
        for (std::size_t i = 0; i < k.binaer.size(); ++i) {
            SCOPED_TRACE(i);
            const TCodierteZeile zeile(text[i], k.coder->codierTabelle);
            const std::string bits(k.binaer[i]);
            const std::string_view gepackt = k.ascii[2 * i];
            const std::string_view positionen = k.ascii[2 * i + 1];
            ASSERT_EQ(zeile.bits(), bits.size());
            for (std::size_t z = 0; z < text[i].size(); ++z) {
                const auto c = static_cast<unsigned char>(text[i][z]);
                const TBereich wort = zeile.codewort(z);
                ASSERT_EQ(bits.substr(wort.anfang, wort.ende - wort.anfang),
                          k.coder->codierTabelle[c]);
                ASSERT_EQ(zeile.zeichenBeiBit(wort.anfang), c);
                ASSERT_EQ(zeile.zeichenBeiBit(wort.ende - 1), c);
            }
            ASSERT_EQ(zeile.gruppen() + 1, gepackt.size() + positionen.size());
            std::string gepolstert = bits;
            gepolstert.resize(zeile.gruppen() * 8, '0');
            for (std::size_t g = 0; g < zeile.gruppen(); ++g) {
                const auto wert =
                    static_cast<unsigned char>(std::stoi(gepolstert.substr(g * 8, 8), nullptr, 2));
                const TGruppenOrt ort = zeile.ort(g);
                if (ort.positionen) {
                    EXPECT_EQ(wert, 0);
                    ASSERT_LT(ort.index, positionen.size());
                    EXPECT_EQ(static_cast<unsigned char>(positionen[ort.index]), g + 1);
                    EXPECT_FALSE(zeile.zeichenImPositionsByte(ort.index).empty());
                } else {
                    ASSERT_LT(ort.index, gepackt.size() - 1);
                    EXPECT_EQ(static_cast<unsigned char>(gepackt[ort.index]), wert);
                    EXPECT_FALSE(zeile.zeichenImGepacktenByte(ort.index).empty());
                }
            }
            // Each selected character's bytes hold a bit of it, and no
            // other byte does.
            TZeichenAuswahl auswahl;
            for (const char c : text[i]) {
                auswahl.waehle(static_cast<unsigned char>(c));
                const TGepackteStellen stellen = auswahl.imGepacktenPaar(zeile);
                for (std::size_t b = 0; b + 1 < gepackt.size(); ++b) {
                    const auto zeichen = zeile.zeichenImGepacktenByte(b);
                    const bool haelt = std::find(zeichen.begin(), zeichen.end(),
                                                 static_cast<unsigned char>(c)) != zeichen.end();
                    EXPECT_EQ(haelt, std::find(stellen.gepackt.begin(), stellen.gepackt.end(), b) !=
                                         stellen.gepackt.end());
                }
            }
        }
    }
}

} // namespace
