// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

// Checks the conversions between Windows-1252 bytes, Unicode code points and UTF-8 strings, in
// both directions. The single-character functions are held against fixed pairs and the string
// functions against whole texts, and both must give back each of the 256 byte values unchanged.
TEST(Cp1252, everyByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(c))), c) << c;
    }
}

TEST(Cp1252, mapsTheGermanAndTheWindowsSpecificCharacters) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page. They map to
    // the code point of the same number, so no byte is lost on the way back.
    const Case cases[] = {
        {0xE4, U'ä'},  {0xF6, U'ö'}, {0xFC, U'ü'}, {0xDF, U'ß'}, {0xC4, U'Ä'},
        {0x80, U'€'},  {0x84, U'„'}, {0x93, U'“'}, {0x96, U'–'}, {0x9F, U'Ÿ'},
        {0x81, 0x81},  {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D},
        {0x09, U'\t'}, {0x7F, 0x7F}, {0xA0, 0xA0}, {0xFF, U'ÿ'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(unicodeToCp1252(c.codePoint), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, codePointsOutsideTheCodePageBecomeTheReplacement) {
    EXPECT_EQ(unicodeToCp1252(U'→'), -1);
    EXPECT_EQ(unicodeToCp1252(0x1F600), -1);
    EXPECT_EQ(utf8ToCp1252("a\xE2\x86\x92"
                           "b\xF0\x9F\x98\x80"
                           "c"),
              "a?b?c");
    // Malformed UTF-8: a lone continuation byte, a cut sequence, an overlong form.
    EXPECT_EQ(utf8ToCp1252("x\x80y"), "x?y");
    EXPECT_EQ(utf8ToCp1252("x\xC3"), "x?");
    // Both bytes of the overlong form together give one '?', not one each.
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "?");
}

TEST(Cp1252, utf8EncodesEveryLength) {
    std::string s;
    // One code point for each UTF-8 length: 1 + 2 + 3 + 4 = 10 bytes.
    for (char32_t cp : {U'A', U'ü', U'€', char32_t(0x1F600)})
        appendUtf8(s, cp);
    EXPECT_EQ(s, "A\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8ToUnicode(s), (std::u32string{U'A', U'ü', U'€', char32_t(0x1F600)}));
}
