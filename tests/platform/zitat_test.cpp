// SPDX-License-Identifier: GPL-3.0-or-later
// Quotes of typed input: cut on whole characters, nothing invisible, and
// lower case beyond ASCII.
#include "platform/Zitat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares what the functions in platform return with fixed UTF-8 texts: quotes cut to a number of
// characters, counts of characters, and lower case. The limit max counts characters, not bytes,
// and the "…" that marks a cut comes on top of it.
struct Fall {
    const char* name;
    std::string eingabe;
    std::size_t max;
    std::string zitat;
};

TEST(Zitat, cutsOnWholeCharactersAndShowsWhatIsInvisible) {
    const Fall faelle[] = {
        {"kurz bleibt", "abc", 40, "abc"},
        {"genau voll", "abcd", 4, "abcd"},
        {"ASCII gekürzt", "abcdef", 4, "abcd…"},
        // 39 × A and an É: the cut after 40 bytes would split the É.
        {"Umlaut an der Grenze", std::string(39, 'A') + "É", 40, std::string(39, 'A') + "É"},
        {"Umlaut hinter der Grenze", std::string(40, 'A') + "É", 40, std::string(40, 'A') + "…"},
        {"Euro gezählt als ein Zeichen", "€€€€€", 3, "€€€…"},
        {"Tabulator als Bild", "a\tb", 40, "a␉b"},
        {"Zeilenende als Bild", "a\nb", 40, "a␊b"},
        {"DEL als Bild", "a\x7f", 40, "a␡"},
        {"Richtungswechsel sichtbar", "ab\u202Ecd", 40, "ab⟨U+202E⟩cd"},
        {"Nullbreite sichtbar", "a\u200Bb", 40, "a⟨U+200B⟩b"},
        {"C1-Steuerzeichen sichtbar", "a\u0085b", 40, "a⟨U+0085⟩b"},
        {"kaputtes UTF-8", "a\xC3", 40, "a\uFFFD"},
        {"leer", "", 40, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(platform::zitat(f.eingabe, f.max), f.zitat) << f.name;
}

TEST(Zitat, aQuoteOfAMegabyteReadsOnlyItsHead) {
    // Only the result is compared: five characters and the mark, from 1048576 bytes.
    const std::string gross(1 << 20, 'x');
    EXPECT_EQ(platform::zitat(gross, 5), "xxxxx…");
}

TEST(Zitat, countsCharactersNotBytes) {
    // É takes two bytes in UTF-8, so these are 7 bytes but 6 characters.
    EXPECT_EQ(platform::zeichenZahl("FD49CÉ"), 6u);
    EXPECT_EQ(platform::zeichenZahl("€"), 1u);
    EXPECT_EQ(platform::zeichenZahl(""), 0u);
}

TEST(Zitat, lowerCaseBeyondAscii) {
    EXPECT_EQ(platform::kleinbuchstaben("GLEICHSTÄNDE"), "gleichstände");
    EXPECT_EQ(platform::kleinbuchstaben("ÖL ÜBER ẞ"), "öl über ß");
    EXPECT_EQ(platform::kleinbuchstaben("ŁÓDŹ"), "łódź");
    EXPECT_EQ(platform::kleinbuchstaben("ΑΒΓ ПРИВЕТ"), "αβγ привет");
    // × (U+00D7) and ÷ (U+00F7) lie 32 apart, just as É and é do. They are no letters, so a plain
    // shift by 32 would wrongly turn one into the other.
    EXPECT_EQ(platform::kleinbuchstaben("×÷ 123"), "×÷ 123");
}

} // namespace
