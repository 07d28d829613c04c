// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic coder: its bits decode back to the text, and their number
// lies between ⌈N·H⌉ and ⌈N·H⌉ + 2, as its contract says; the interval of
// a short text narrows step by step around the bits it writes.
#include "teaching/Arithmetisch.h"
#include "teaching/Zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace arithmetisch;

THaeufigkeiten zaehle(const TZeilen& zeilen) {
    THaeufigkeiten h{};
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        for (const char c : zeilen[z])
            ++h[static_cast<unsigned char>(c)];
    return h;
}

std::string zusammen(const TZeilen& zeilen) {
    std::string text;
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        text += zeilen[z];
    return text;
}

// N·H = N·log₂ N − Σ h·log₂ h.
double nMalH(const THaeufigkeiten& h) {
    double n = 0;
    double summe = 0;
    for (const std::uint32_t x : h) {
        n += x;
        if (x > 0)
            summe += x * std::log2(static_cast<double>(x));
    }
    return n > 0 ? n * std::log2(n) - summe : 0;
}

// Binary digits after "0," padded to n places: with '0' the least value
// that begins with them, with '1' the greatest.
std::string breit(std::string ziffern, std::size_t n, char fuell) {
    ziffern.resize(n, fuell);
    return ziffern;
}

TEST(Arithmetisch, bitsAppendCarryAndReadAsAWindow) {
    TBits bits;
    bits.haengeAn(0b1011, 4);
    bits.haengeAn(0, 62); // across a word
    bits.haengeAn(0b01, 2);
    EXPECT_EQ(bits.size(), 68u);
    EXPECT_EQ(bits.alsText(), "1011" + std::string(62, '0') + "01");
    // A carry runs through the ones in front of it.
    TBits einsen;
    einsen.haengeAn(0b0111, 4);
    einsen.haengeAn((std::uint64_t{1} << 63) - 1, 63);
    einsen.plusEins();
    EXPECT_EQ(einsen.alsText(), "1" + std::string(66, '0'));
    // Past the end, a window reads zeros.
    EXPECT_EQ(bits.fenster(60), std::uint64_t{0b01} << 56);
    EXPECT_EQ(bits.fenster(0) >> 60, 0b1011u);
}

// "ab", N = 2, by hand. r = ⌊(2^64 − 1) / 2⌋ = 2^63 − 1. a: the interval
// [0, 2^63 − 1) leads with one zero, which is written; width 2^64 − 2.
// b: r = 2^63 − 1, the interval [2^63 − 1, 2^64 − 2) leads with a zero
// again, written; it is now [2^64 − 2, 2^65 − 4) behind "00". The shortest
// bits whose whole interval fits: one bit, the value 2^64, which carries
// into "00" to give "01", followed by its 0.
TEST(Arithmetisch, twoCharactersWorkedByHand) {
    const TZeilen text{"ab"};
    const TCodierung c = codiere(zaehle(text), text);
    EXPECT_EQ(c.bits.alsText(), "010");
    EXPECT_EQ(decodiere(zaehle(text), c.bits, 2), "ab");
}

// Texts of every size and skew, with a fixed seed: the decoder gives each
// one back, and the length is within the coder's stated bounds.
TEST(Arithmetisch, roundTripOnRandomTextsWithinTwoBitsOfTheEntropy) {
    TZufall zufall(0xA817);
    int runden = 0;
    for (const int zeichen : {2, 3, 5, 16, 100, 255}) {
        for (const std::size_t laenge : {1u, 2u, 7u, 20u, 300u, 20000u}) {
            // The first character takes a share from even to 99 %.
            for (const std::uint64_t schief : {0u, 50u, 90u, 99u}) {
                TZeilen text;
                std::string zeile;
                for (std::size_t i = 0; i < laenge; ++i) {
                    const bool erstes = zufall.mitWahrscheinlichkeit(schief, 100);
                    zeile.push_back(static_cast<char>(
                        erstes ? 'a'
                               : 'a' + static_cast<int>(
                                           zufall.bis(static_cast<std::uint64_t>(zeichen)))));
                    // Lines of up to 255 characters, as the coder takes them.
                    if (zeile.size() == 255 || zufall.mitWahrscheinlichkeit(1, 40)) {
                        text.push_back(zeile);
                        zeile.clear();
                    }
                }
                text.push_back(zeile);
                const THaeufigkeiten h = zaehle(text);
                const TCodierung c = codiere(h, text);
                SCOPED_TRACE(::testing::Message() << zeichen << " " << laenge << " " << schief);
                ASSERT_EQ(c.zeichen, laenge);
                EXPECT_EQ(decodiere(h, c.bits, laenge), zusammen(text));
                // A single character is worth nothing: 0 ≤ N·H rounds up to 0.
                const auto untere = static_cast<std::uint64_t>(std::ceil(nMalH(h) - 1e-9));
                EXPECT_GE(c.bits.size(), untere);
                EXPECT_LE(c.bits.size(), untere + 2);
                ++runden;
            }
        }
    }
    EXPECT_EQ(runden, 6 * 6 * 4);
}

TEST(Arithmetisch, emptyTextWritesNothing) {
    const TCodierung c = codiere(THaeufigkeiten{}, TZeilen{});
    EXPECT_EQ(c.bits.size(), 0u);
    EXPECT_EQ(decodiere(THaeufigkeiten{}, c.bits, 0), "");
}

// The steps of "abracadabra": each interval lies in the one before, the
// digits both ends share only grow, the bits needed add up to what the
// characters are worth, and the written bits lie in the last interval.
TEST(Arithmetisch, shortTextsRecordTheNarrowingAroundTheBitsWritten) {
    const TZeilen text{"abra", "cadabra"};
    const THaeufigkeiten h = zaehle(text);
    const TCodierung c = codiere(h, text, 20);
    ASSERT_EQ(c.schritte.size(), 11u);
    const std::string zeichen = zusammen(text);
    std::string unten = "0";
    std::string obenInnen = "1";
    std::size_t fest = 0;
    double bits = 0;
    for (std::size_t i = 0; i < c.schritte.size(); ++i) {
        SCOPED_TRACE(i);
        const TSchritt& s = c.schritte[i];
        EXPECT_EQ(s.zeichen, static_cast<unsigned char>(zeichen[i]));
        EXPECT_EQ(s.summe, 11u);
        EXPECT_EQ(s.h, h[s.zeichen]);
        std::uint64_t davor = 0;
        for (unsigned char x = 0; x < s.zeichen; ++x)
            davor += h[x];
        EXPECT_EQ(s.davor, davor);
        ASSERT_EQ(s.unten.size(), s.obenInnen.size());
        EXPECT_LE(s.unten, s.obenInnen);
        // Within the interval before: compared as fractions, padded alike.
        const std::size_t n = s.unten.size();
        EXPECT_GE(s.unten, breit(unten, n, '0'));
        EXPECT_LE(s.obenInnen, breit(obenInnen, n, '1'));
        EXPECT_GE(s.fest, fest);
        EXPECT_EQ(s.unten.substr(0, s.fest), s.obenInnen.substr(0, s.fest));
        bits += std::log2(11.0 / s.h);
        EXPECT_NEAR(s.bits, bits, 1e-6);
        unten = s.unten;
        obenInnen = s.obenInnen;
        fest = s.fest;
    }
    // Every value that begins with the bits written lies in the interval.
    const std::string geschrieben = c.bits.alsText();
    ASSERT_LE(geschrieben.size(), unten.size());
    EXPECT_GE(breit(geschrieben, unten.size(), '0'), unten);
    EXPECT_LE(breit(geschrieben, unten.size(), '1'), obenInnen);
    EXPECT_TRUE(codiere(h, text, 10).schritte.empty());
}

} // namespace
