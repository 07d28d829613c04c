// SPDX-License-Identifier: GPL-3.0-or-later
// The word-at-a-time byte tests, the bit texts of the bytes and the byte
// count, each against a plain byte-by-byte reading.
#include "platform/Bits.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The eight bytes of w as they lie in memory.
std::array<unsigned char, 8> bytesVon(std::uint64_t w) {
    std::array<unsigned char, 8> b;
    std::memcpy(b.data(), &w, 8);
    return b;
}

std::uint64_t wortAus(const std::array<unsigned char, 8>& b) {
    std::uint64_t w;
    std::memcpy(&w, b.data(), 8);
    return w;
}

} // namespace

TEST(Bits, aZeroByteIsFoundAtEveryPlaceBesideEveryNeighbour) {
    // Bytes whose borrows and top bits could hide or fake a zero.
    const unsigned char nachbarn[] = {0x01, 0x02, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (const unsigned char n : nachbarn) {
        std::array<unsigned char, 8> b;
        b.fill(n);
        EXPECT_FALSE(platform::enthaeltNullbyte(wortAus(b))) << int(n);
        for (std::size_t stelle = 0; stelle < 8; ++stelle) {
            std::array<unsigned char, 8> mitNull = b;
            mitNull[stelle] = 0;
            EXPECT_TRUE(platform::enthaeltNullbyte(wortAus(mitNull))) << int(n) << " " << stelle;
        }
    }
}

TEST(Bits, theZeroByteTestAgreesWithEachByteOnSeededWords) {
    std::mt19937_64 zufall(7);
    int mitNull = 0;
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t w = zufall();
        // Zero bytes and their neighbours 0x01 and 0x80 in about half the words.
        for (int j = 0; j < 3; ++j) {
            const unsigned stelle = (zufall() % 8) * 8;
            const std::uint64_t wert = std::uint64_t{zufall() % 3 == 0 ? 0x80u : zufall() % 2};
            w = (w & ~(std::uint64_t{0xFF} << stelle)) | (wert << stelle);
        }
        bool erwartet = false;
        for (const unsigned char byte : bytesVon(w))
            erwartet |= byte == 0;
        mitNull += erwartet;
        ASSERT_EQ(platform::enthaeltNullbyte(w), erwartet) << std::hex << w;
    }
    // Both answers were asked for often.
    EXPECT_GT(mitNull, 20000);
    EXPECT_LT(mitNull, 80000);
}

TEST(Bits, bytesBehindTheFirstOnesBecomeNonZero) {
    const std::array<unsigned char, 8> nullen{};
    const std::array<unsigned char, 8> gemischt{0x00, 0x12, 0x00, 0x34, 0x00, 0x56, 0x00, 0x78};
    for (const auto& vorlage : {nullen, gemischt}) {
        for (std::size_t anzahl = 0; anzahl < 8; ++anzahl) {
            const auto b = bytesVon(platform::ohneBytesHinter(wortAus(vorlage), anzahl));
            for (std::size_t i = 0; i < 8; ++i)
                EXPECT_EQ(b[i], i < anzahl ? vorlage[i] : 0xFF) << anzahl << " " << i;
            EXPECT_EQ(platform::enthaeltNullbyte(wortAus(b)), anzahl > 0) << anzahl;
        }
    }
}

TEST(Bits, everyByteHasItsEightBitCharactersMostSignificantFirst) {
    for (int v = 0; v < 256; ++v) {
        const auto& text = platform::kBitTexte[static_cast<std::size_t>(v)];
        EXPECT_EQ(std::string(text.begin(), text.end()), std::bitset<8>(v).to_string()) << v;
    }
}

TEST(Bits, bytesAreCountedAtEveryLengthAndAddToTheCounts) {
    std::mt19937 zufall(3);
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text.push_back(static_cast<char>(zufall() % 4 == 0 ? 0xFF : zufall() % 256));
    // Every length up to two words and beyond covers the tail after the
    // eight-byte steps.
    std::vector<std::size_t> laengen;
    for (std::size_t n = 0; n <= 17; ++n)
        laengen.push_back(n);
    laengen.push_back(text.size());
    for (const std::size_t n : laengen) {
        const std::string_view stueck(text.data(), n);
        std::array<std::uint32_t, 256> erwartet{};
        erwartet['x'] = 5; // counts already there stay and grow
        for (const char c : stueck)
            ++erwartet[static_cast<unsigned char>(c)];
        std::array<std::uint32_t, 256> anzahl{};
        anzahl['x'] = 5;
        platform::zaehleBytes(stueck, anzahl);
        EXPECT_EQ(anzahl, erwartet) << n;
    }
}
