// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Eingabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Typed input is read into numbers, bits, lists and pairs, and each reader is tried with forms it
// takes and forms it refuses. The number, list and pair readers return an empty optional on
// refusal, while the bit reader reports the place and the text of the first strange character.
TEST(Eingabe, readsNumbersAsStudentsWriteThem) {
    const std::vector<std::pair<std::string, std::optional<double>>> faelle = {
        {"2,53", 2.53},
        {"2.53", 2.53},
        {"38/15", 38.0 / 15},
        {" 2,53 ", 2.53},
        {"95,1 %", 95.1},
        {"95,1%", 95.1},
        {"-0,06", -0.06},
        {"3", 3.0},
        {",5", 0.5},
        {"1 / 4", 0.25},
        {"2,5,3", std::nullopt},
        {"", std::nullopt},
        {"zwei", std::nullopt},
        {"1/0", std::nullopt},
        {"2,53 Bit", std::nullopt},
        {"1e5", std::nullopt},
        {"%", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& [eingabe, wert] : faelle) {
        const auto z = leseZahl(eingabe);
        // This has to be an ASSERT: if a value came back where none is due, the comparison below
        // would read an empty optional.
        ASSERT_EQ(z.has_value(), wert.has_value()) << eingabe;
        if (z) {
            EXPECT_NEAR(z->wert, *wert, 1e-12) << eingabe;
        }
    }
    // The percent sign sets a flag and leaves the value alone: "95,1 %" is 95.1, not 0.951.
    EXPECT_TRUE(leseZahl("95,1 %")->prozent);
    EXPECT_FALSE(leseZahl("95,1")->prozent);
}

TEST(Eingabe, readsBitsWithBlanksAndNamesTheFirstStrangeCharacter) {
    EXPECT_EQ(leseBits("0110 10\t1").bits, "0110101");
    // The literal is split because a hex escape takes every hex digit that follows, so \xA0 would
    // swallow the 10. The two bytes are a no-break space in UTF-8, skipped like a blank.
    EXPECT_EQ(leseBits("01\xC2\xA0"
                       "10")
                  .bits,
              "0110");
    const TBitEingabe e = leseBits("01ä1");
    EXPECT_EQ(e.fehlerPosition, 3);
    EXPECT_EQ(e.falsch, "ä");
    EXPECT_EQ(leseBits("").bits, "");
    // Skipped blanks still count towards the position, so the 2 is character 5 and not 3.
    EXPECT_EQ(leseBits("0 1 2").fehlerPosition, 5);
}

TEST(Eingabe, readsListsAndPairsOfWholeNumbers) {
    EXPECT_EQ(leseGanzzahlen("93 141 92"), (std::vector<std::int64_t>{93, 141, 92}));
    EXPECT_EQ(leseGanzzahlen("2, 5;7"), (std::vector<std::int64_t>{2, 5, 7}));
    // Blanks alone give an empty list, which is a valid result and not a refusal.
    EXPECT_EQ(leseGanzzahlen("  "), std::vector<std::int64_t>{});
    EXPECT_FALSE(leseGanzzahlen("2 x"));
    EXPECT_FALSE(leseGanzzahlen("2.5"));
    EXPECT_FALSE(leseGanzzahlen("1234567890"));
    EXPECT_EQ(leseVerbindung("1 2"), (std::pair<int, int>{1, 2}));
    EXPECT_EQ(leseVerbindung("3,5"), (std::pair<int, int>{3, 5}));
    EXPECT_EQ(leseVerbindung(" 3 , 5 "), (std::pair<int, int>{3, 5}));
    EXPECT_FALSE(leseVerbindung("3"));
    EXPECT_FALSE(leseVerbindung("1 2 3"));
}

// Inputs far longer than any answer are cut, not read whole.
TEST(Eingabe, longInputsAreCut) {
    const std::string lang(1'000'000, '1');
    // The input is all ones, so nothing is skipped and the result has exactly the length of the
    // limit.
    EXPECT_EQ(leseBits(lang).bits.size(), kMaxEingabe);
    EXPECT_FALSE(leseZahl(lang));
}
