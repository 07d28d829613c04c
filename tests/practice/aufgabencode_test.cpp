// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Art.h"
#include "practice/Wortliste.h"
#include "teaching/Zufall.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

// Builds the full cross product for one seed: 3 levels, 2 tie modes and 3 sources make 18 heads
// per kind. The casts need enumerators that run from 0 without gaps. Only the bound for the kinds
// comes from the program; a further level, tie mode or source would be left out until its loop
// bound is raised here. Word list heads are included, so a caller that cannot use them has to skip
// them.
std::vector<TAufgabenKopf> alleKoepfe(std::uint16_t saat) {
    std::vector<TAufgabenKopf> k;
    for (int art = 0; art < artenAnzahl(); ++art)
        for (int stufe = 0; stufe < 3; ++stufe)
            for (int g = 0; g < 2; ++g)
                for (int quelle = 0; quelle < 3; ++quelle)
                    k.push_back({static_cast<TAufgabenArt>(art), static_cast<TStufe>(stufe),
                                 static_cast<TGleichstand>(g), static_cast<TQuelle>(quelle), saat});
    return k;
}

// An empty result means the code was accepted. Only EUebung is turned into text; any other
// exception passes through and fails the calling test.
std::string fehlerText(std::string_view code) {
    try {
        ausCode(code);
    } catch (const EUebung& e) {
        return e.what();
    }
    return {};
}

} // namespace

// Every head comes back from its code: every kind, level, tie mode and
// source, over every seed of random counts.
TEST(Aufgabencode, everyHeadComesBackFromItsCode) {
    // The counter is wider than the 16-bit seed because a 16-bit one would wrap before reaching
    // 65536 and the loop would never end. Steps of 97 give 676 seeds, the last being 65475.
    for (std::uint32_t saat = 0; saat < 65536; saat += 97) {
        for (const TAufgabenKopf& k : alleKoepfe(static_cast<std::uint16_t>(saat))) {
            // Here the seed is an arbitrary number. Heads from the word list are built by
            // neuerKopf in the second loop, and only where wortVerfuegbar allows the combination.
            if (k.quelle == TQuelle::Wortliste)
                continue;
            const std::string code = aufgabenCode(k);
            ASSERT_EQ(code.size(), 6u);
            ASSERT_EQ(code.find_first_not_of(kCodeZeichen), std::string::npos) << code;
            ASSERT_EQ(ausCode(code), k) << code;
        }
    }
    for (int art = 0; art < artenAnzahl(); ++art)
        for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
            for (const TGleichstand g :
                 {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden}) {
                if (!wortVerfuegbar(stufe, g))
                    continue;
                for (std::uint64_t z = 0; z < 20; ++z) {
                    const TAufgabenKopf k =
                        neuerKopf(static_cast<TAufgabenArt>(art), stufe, g, TQuelle::Wortliste, z);
                    ASSERT_EQ(ausCode(aufgabenCode(k)), k);
                }
            }
}

// One mistyped character, or two neighbours swapped, never gives another
// task; the check symbol is built for exactly that.
TEST(Aufgabencode, everySingleTypoAndSwapIsCaught) {
    TZufall z(99);
    for (int runde = 0; runde < 200; ++runde) {
        const TAufgabenKopf k =
            neuerKopf(static_cast<TAufgabenArt>(z.zwischen(0, artenAnzahl() - 1)),
                      static_cast<TStufe>(z.zwischen(0, 2)), TGleichstand::MitGleichstaenden,
                      TQuelle::Zufall, z.naechste());
        const std::string code = aufgabenCode(k);
        // With 32 code characters, each head gets 6 * 31 = 186 wrong codes, plus up to 5 swaps.
        for (std::size_t i = 0; i < 6; ++i) {
            for (const char c : kCodeZeichen) {
                if (c == code[i])
                    continue;
                std::string falsch = code;
                falsch[i] = c;
                EXPECT_THROW(ausCode(falsch), EUebung) << code << " -> " << falsch;
            }
            // Swapping two equal neighbours gives the same valid code again, which ausCode rightly
            // accepts, so such pairs are left out.
            if (i + 1 < 6 && code[i] != code[i + 1]) {
                std::string getauscht = code;
                std::swap(getauscht[i], getauscht[i + 1]);
                EXPECT_THROW(ausCode(getauscht), EUebung) << code << " -> " << getauscht;
            }
        }
    }
}

// Of random strings, about one in a hundred is a code: most typos of any
// kind are "does not exist".
TEST(Aufgabencode, fewRandomStringsAreCodes) {
    TZufall z(7);
    int gueltig = 0;
    const int runden = 20000;
    for (int i = 0; i < runden; ++i) {
        std::string s;
        for (int k = 0; k < 6; ++k)
            s += kCodeZeichen[z.bis(kCodeZeichen.size())];
        try {
            ausCode(s);
            ++gueltig;
        } catch (const EUebung&) {
        }
    }
    // At one in a hundred, about 200 of the 20000 strings are accepted; the limit of 400 leaves
    // room for chance.
    EXPECT_LT(gueltig, runden / 50);
}

// Neighbouring seeds give codes that share little.
TEST(Aufgabencode, neighbouringSeedsLookUnrelated) {
    int gleich = 0;
    std::set<std::string> codes;
    for (std::uint16_t saat = 0; saat < 1000; ++saat) {
        const TAufgabenKopf k{TAufgabenArt::BaumBauen, TStufe::Leicht, TGleichstand::Eindeutig,
                              TQuelle::Zufall, saat};
        const std::string a = aufgabenCode(k);
        // The set drops duplicates, so its size shows below whether two seeds shared a code.
        codes.insert(a);
        const std::string b = aufgabenCode(TAufgabenKopf{k.art, k.stufe, k.gleichstand, k.quelle,
                                                         static_cast<std::uint16_t>(saat + 1)});
        for (std::size_t i = 0; i < 6; ++i)
            gleich += a[i] == b[i];
    }
    EXPECT_EQ(codes.size(), 1000u);
    // Chance alone gives 6/32 of a character per pair.
    EXPECT_LT(gleich, 1000 * 6 / 16);
}

TEST(Aufgabencode, readsCodesAsTypedAndExplainsWhatIsWrong) {
    const TAufgabenKopf k{TAufgabenArt::Packen, TStufe::Mittel, TGleichstand::Eindeutig,
                          TQuelle::Zufall, 4242};
    const std::string code = aufgabenCode(k);
    std::string klein = code;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ausCode(klein), k);
    EXPECT_EQ(ausCode(" " + code.substr(0, 3) + "-" + code.substr(3) + " "), k);

    // Each input breaks just one rule, so each message is tied to its own cause: too few
    // characters, then a character outside the alphabet, then a well-formed code that does not
    // exist.
    EXPECT_EQ(fehlerText("ABC"), "„ABC“ ist kein Aufgabencode: Ein Aufgabencode hat 6 Zeichen.");
    EXPECT_EQ(fehlerText("ABCDE1"), "„ABCDE1“ ist kein Aufgabencode: Er besteht aus den Buchstaben "
                                    "A bis Z ohne I und O und den Ziffern 2 bis 9.");
    std::string falsch = code;
    // The replacement always differs from the last character, even if that is already an A. A
    // single changed character never gives another valid code, so the message is certain to
    // appear.
    falsch[5] = falsch[5] == 'A' ? 'B' : 'A';
    EXPECT_EQ(fehlerText(falsch), "Den Aufgabencode „" + falsch +
                                      "“ gibt es nicht. Vielleicht hat sich ein Tippfehler "
                                      "eingeschlichen?");
}

// A task from the user's own text has a code too, marked as such; the code
// alone cannot bring it back, the same text can.
TEST(Aufgabencode, anOwnTextsCodeNeedsItsText) {
    const std::vector<std::string> text = {"Ein eigener Text,", "zwei Zeilen lang."};
    const TAufgabe a = aufgabeAusText(TAufgabenArt::Kennzahlen, TStufe::Mittel, text);
    EXPECT_EQ(a.kopf.quelle, TQuelle::EigenerText);
    EXPECT_EQ(codeBeschriftung(a.code, true), a.code + " (eigener Text)");
    try {
        aufgabeAusCode(a.code);
        // FAIL returns from the test at once, so the checks below run only after the expected
        // exception.
        FAIL() << "an own text's code brought its task back alone";
    } catch (const EUebung& e) {
        EXPECT_NE(std::string(e.what()).find("Der Code allein kann sie nicht zurückholen"),
                  std::string::npos);
    }
    // With the text supplied again, both the counts and the lines must match the first task.
    const TAufgabe wieder = aufgabeAusCode(a.code, text);
    EXPECT_EQ(wieder.haeufigkeit, a.haeufigkeit);
    EXPECT_EQ(wieder.text, a.text);
    // The code is bound to its text: a different one is refused instead of quietly giving another
    // task.
    EXPECT_THROW(aufgabeAusCode(a.code, {"Ein anderer Text"}), EUebung);
    EXPECT_THROW(aufgabeAusText(TAufgabenArt::Kennzahlen, TStufe::Mittel, {"aaaa", ""}), EUebung);
}
