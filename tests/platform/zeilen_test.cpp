// SPDX-License-Identifier: GPL-3.0-or-later
// The line list: every line comes back exactly, built in place or appended,
// and clearing keeps the memory for the next filling.
#include "platform/Zeilen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fills line lists along several routes and checks that they agree: push_back, a place from
// neueZeile closed with fertig, conversion from a vector of strings, and many lines closed at
// once, each for text and some also for lines of packed bits. The building calls have a fixed
// order: ask for a place, write into it, then finish, and only finishing adds the line. The helper
// here returns one string with each byte value from von to 255, so that NUL, line ends and bytes
// above 127 are covered.
std::string alleBytes(int von) {
    std::string s;
    // The counter is an int because it has to reach 256; an unsigned char would wrap from 255 to 0
    // and the loop would not end.
    for (int code = von; code < 256; ++code)
        s.push_back(static_cast<char>(code));
    return s;
}

} // namespace

TEST(Zeilen, everyLineComesBackExactly) {
    // An empty list and a list of one empty line are separate cases: the first has size 0, the
    // second size 1.
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {""},
        {"", "", ""},
        {alleBytes(1)},
        {alleBytes(0), std::string(3, '\0'), "", "x"},
        {"a\nb", "\r", std::string(100000, 'z'), ""},
    };
    for (const auto& fall : faelle) {
        TZeilen angehaengt;
        for (const std::string& zeile : fall)
            angehaengt.push_back(zeile);
        TZeilen gebaut;
        for (const std::string& zeile : fall) {
            // Asks for 8 characters more than are written. The length given to fertig counts, so
            // the spare room must not show in this line or move the start of the next.
            char* platz = gebaut.neueZeile(zeile.size() + 8);
            zeile.copy(platz, zeile.size());
            gebaut.fertig(zeile.size());
        }
        const TZeilen umgewandelt(fall);
        // The element type is spelled out because &umgewandelt points to const and the other two
        // do not, so a bare braced list would not deduce one type.
        for (const TZeilen* liste :
             std::initializer_list<const TZeilen*>{&angehaengt, &gebaut, &umgewandelt}) {
            // An ASSERT, because the loop below indexes up to fall.size() and a shorter list would
            // be read past its end.
            ASSERT_EQ(liste->size(), fall.size());
            EXPECT_EQ(liste->empty(), fall.empty());
            for (std::size_t i = 0; i < fall.size(); ++i)
                EXPECT_EQ((*liste)[i], fall[i]) << i;
            EXPECT_TRUE(*liste == fall);
            EXPECT_EQ(liste->alsVektor(), fall);
            EXPECT_EQ(std::vector<std::string>(liste->begin(), liste->end()), fall);
        }
        // One list had spare room asked for with each line and the other did not; equality must
        // depend on the lines alone.
        EXPECT_EQ(angehaengt, gebaut);
    }
}

TEST(Zeilen, aLineBegunButNotFinishedIsNotAppended) {
    TZeilen zeilen{"a"};
    char* platz = zeilen.neueZeile(5);
    platz[0] = 'b';
    EXPECT_EQ(zeilen, (TZeilen{"a"}));
    // The unfinished 'b' must leave no trace: the next line follows directly on "a".
    zeilen.push_back("c");
    EXPECT_EQ(zeilen, (TZeilen{"a", "c"}));
}

TEST(Zeilen, clearKeepsTheMemoryForTheNextFilling) {
    TZeilen zeilen;
    // Both fillings, 500 and 900 characters, stay below the 1000 asked for here, so neither needs
    // the block to grow and its address can be compared.
    zeilen.reserve(10, 1000);
    zeilen.push_back(std::string(500, 'x'));
    const char* block = zeilen[0].data();
    zeilen.clear();
    EXPECT_TRUE(zeilen.empty());
    EXPECT_EQ(zeilen.zeichenAnzahl(), 0u);
    zeilen.push_back(std::string(900, 'y'));
    EXPECT_EQ(zeilen[0].data(), block);
    EXPECT_EQ(zeilen, (TZeilen{std::string(900, 'y')}));
}

TEST(Zeilen, appendingOneOfItsOwnLinesWhileGrowing) {
    TZeilen zeilen{"abc"};
    // The argument is a view into the list's own memory, which growing may replace, so the text
    // has to be taken over before the old block goes. Twelve rounds on top of the first line give
    // 13 lines.
    for (int i = 0; i < 12; ++i)
        zeilen.push_back(zeilen[zeilen.size() - 1]);
    EXPECT_EQ(zeilen, TZeilen(13, "abc"));
}

TEST(Zeilen, copiesAndMovesAreWholeAndIndependent) {
    TZeilen a{"eins", "", "drei"};
    TZeilen kopie = a;
    // Changing the source after the copy shows that the two share no lines.
    a.push_back("vier");
    EXPECT_EQ(kopie, (TZeilen{"eins", "", "drei"}));
    kopie = a;
    EXPECT_EQ(kopie, a);
    TZeilen bewegt = std::move(a);
    EXPECT_EQ(bewegt, kopie);
    EXPECT_TRUE(a.empty()); // NOLINT(bugprone-use-after-move): a moved list is empty
    a = {"neu"};
    EXPECT_EQ(a, (TZeilen{"neu"}));
    // The target still holds three lines here; they must be gone afterwards, not joined by the new
    // one.
    bewegt = std::move(a);
    EXPECT_EQ(bewegt, (TZeilen{"neu"}));
}

TEST(Zeilen, equalityLooksAtEveryLineBoundary) {
    // Both sides hold the characters "abc" in two lines, so only the boundary tells them apart. In
    // the next check only a final empty line does.
    EXPECT_NE((TZeilen{"ab", "c"}), (TZeilen{"a", "bc"}));
    EXPECT_NE((TZeilen{"ab"}), (TZeilen{"ab", ""}));
    EXPECT_FALSE((TZeilen{"ab", "c"}) == (std::vector<std::string>{"a", "bc"}));
    EXPECT_FALSE((TZeilen{"a"}) == (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(TZeilen(), TZeilen{});
}

TEST(Zeilen, atChecksTheIndex) {
    const TZeilen zeilen{"a", "b"};
    EXPECT_EQ(zeilen.at(1), "b");
    EXPECT_EQ(zeilen.front(), "a");
    EXPECT_EQ(zeilen.back(), "b");
    // Index 2 equals the size, the first index that is out of range.
    EXPECT_THROW((void)zeilen.at(2), std::out_of_range);
}

TEST(Zeilen, printsBytesOutsideAsciiAsEscapes) {
    std::ostringstream aus;
    // The length 2 is given because the literal starts with NUL and would otherwise end there. The
    // quote inside the first line is escaped too, so a bare quote in the output only marks where a
    // line starts or ends.
    PrintTo(TZeilen{"a\"b", std::string("\0\xff", 2)}, &aus);
    EXPECT_EQ(aus.str(), "{\"a\\x22b\", \"\\x00\\xff\"}");
}

namespace {

// A bit list built in place from groups, as the coder builds it.
TZeilen bitListe(const std::vector<std::pair<std::vector<unsigned char>, std::size_t>>& zeilen) {
    TZeilen liste;
    for (const auto& [gruppen, bits] : zeilen) {
        unsigned char* platz = liste.neueBitZeile(gruppen.size());
        std::copy(gruppen.begin(), gruppen.end(), platz);
        // Groups and bits are passed separately because the last group may be used in part: 3
        // groups with 22 bits leave 2 pad bits.
        liste.fertigBitZeile(gruppen.size(), bits);
    }
    return liste;
}

} // namespace

TEST(Zeilen, bitLinesReadAsTheirBitsMostSignificantFirst) {
    const TZeilen bits = bitListe({
        {{}, 0},                  // an empty line
        {{0xA5}, 8},              // a whole group
        {{0x80}, 1},              // the first bit only
        {{0xFF, 0x00, 0x3C}, 22}, // the pad bits are no part of the text
        {{0x00}, 0},              // a group, but no bit of it
    });
    // The fourth line is 0xFF, 0x00 and the first six bits of 0x3C (00111100), so 8 + 8 + 6 = 22
    // characters ending in 001111.
    const std::vector<std::string> erwartet = {"", "10100101", "1", "1111111100000000001111", ""};
    EXPECT_TRUE(bits.bitZeilen());
    ASSERT_EQ(bits.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        // The length counts bits, not groups: 22 for the fourth line, not 3.
        EXPECT_EQ(bits.laenge(i), erwartet[i].size()) << i;
        EXPECT_EQ(bits[i], erwartet[i]) << i;
    }
    EXPECT_TRUE(bits == erwartet);
    // A bit list and a text list with the same characters are equal, whichever stands on the left.
    EXPECT_EQ(bits, TZeilen(erwartet));
    EXPECT_EQ(TZeilen(erwartet), bits);
    EXPECT_NE(bits, (TZeilen{"", "10100101", "1", "1111111100000000001110", ""}));
    // The bits of the lines add up: 0 + 8 + 1 + 22 + 0 = 31.
    EXPECT_EQ(bits.zeichenAnzahl(), 31u);
    EXPECT_EQ(bits.alleZeichen(), "1010010111111111100000000001111");
    EXPECT_EQ(bits.alsVektor(), erwartet);
}

// A view into a bit line's text stays as it was while many other lines
// are read, and every line is read once per filling.
TEST(Zeilen, bitLineTextsStayValidWhileOthersAreRead) {
    // Line i: 32 groups of the byte i % 256, about 2 MB of text in all,
    // more than one piece of the texts.
    const auto textVon = [](int i) {
        std::string gruppe;
        // Starts at bit 7, so the most significant bit comes first: i = 5 gives 00000101.
        for (int b = 7; b >= 0; --b)
            gruppe += (i % 256 >> b) & 1 ? '1' : '0';
        std::string text;
        for (int j = 0; j < 32; ++j)
            text += gruppe;
        return text;
    };
    std::vector<std::pair<std::vector<unsigned char>, std::size_t>> zeilen;
    for (int i = 0; i < 8000; ++i)
        zeilen.push_back({std::vector<unsigned char>(32, static_cast<unsigned char>(i)), 256});
    const TZeilen bits = bitListe(zeilen);
    // Both views are taken before the other lines are read and compared again after the loop.
    const std::string_view erste = bits[0];
    const std::string_view siebte = bits[7];
    for (std::size_t i = 0; i < bits.size(); ++i)
        ASSERT_EQ(bits[i], textVon(static_cast<int>(i))) << i;
    EXPECT_EQ(erste, textVon(0));
    EXPECT_EQ(siebte, textVon(7));
    // A line read again is not written again.
    EXPECT_EQ(bits[7].data(), siebte.data());
}

TEST(Zeilen, aClearedBitListTakesEitherKindAgain) {
    TZeilen liste = bitListe({{{0xF0}, 4}});
    EXPECT_EQ(liste[0], "1111");
    EXPECT_THROW(liste.push_back("text"), std::logic_error);
    liste.clear();
    EXPECT_FALSE(liste.bitZeilen());
    liste.push_back("text");
    EXPECT_EQ(liste, (TZeilen{"text"}));
    // Even a line of no groups and no bits is refused while the list holds text.
    EXPECT_THROW(liste.fertigBitZeile(0, 0), std::logic_error);
    liste.clear();
    unsigned char* platz = liste.neueBitZeile(1);
    platz[0] = 0x0F;
    liste.fertigBitZeile(1, 8);
    EXPECT_EQ(liste[0], "00001111");
    // More bits than the groups hold, or than a line's length holds, is
    // refused before anything changes.
    EXPECT_THROW(liste.fertigBitZeile(1, 9), std::logic_error);
    // 2^30 groups hold 2^33 bits, so the check against the groups alone would let 2^32 bits pass;
    // it is the limit on a line's length that refuses them. The shifts need a 64-bit size_t.
    EXPECT_THROW(liste.fertigBitZeile(std::size_t{1} << 30, std::size_t{1} << 32),
                 std::logic_error);
    EXPECT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0], "00001111");
}

TEST(Zeilen, copiesAndMovesOfBitListsAreWhole) {
    // The second line is 00000001 and the first bit of 0x80, together 000000011.
    TZeilen a = bitListe({{{0x80}, 2}, {{0x01, 0x80}, 9}});
    const std::string_view gelesen = a[1];
    TZeilen kopie = a;
    EXPECT_TRUE(kopie.bitZeilen());
    EXPECT_EQ(kopie, (TZeilen{"10", "000000011"}));
    // A move keeps the texts read so far where they are.
    TZeilen bewegt = std::move(a);
    EXPECT_EQ(bewegt[1].data(), gelesen.data());
    EXPECT_EQ(bewegt, kopie);
    TZeilen text{"x"};
    // Assignment replaces the lines and their kind: this text list takes over a bit list, and the
    // text list assigned next makes bitZeilen false again.
    text = kopie;
    EXPECT_EQ(text, (TZeilen{"10", "000000011"}));
    text = TZeilen{"y"};
    EXPECT_FALSE(text.bitZeilen());
    EXPECT_EQ(text, (TZeilen{"y"}));
}

TEST(Zeilen, linesFinishedTogetherAreTheLinesFinishedOneByOne) {
    const std::vector<std::string> zeilen = {"", "a", std::string(300, 'x'), "", "\n\r", "b"};
    std::string alle;
    std::vector<std::size_t> laengen;
    for (const std::string& zeile : zeilen) {
        alle += zeile;
        laengen.push_back(zeile.size());
    }
    // Starting with 0 and with 2 lines already present checks that lengths are counted from the
    // end of the existing text.
    for (const std::size_t schon : {std::size_t{0}, std::size_t{2}}) {
        TZeilen einzeln(std::vector<std::string>(zeilen.begin(), zeilen.begin() + schon));
        TZeilen zusammen = einzeln;
        for (std::size_t i = schon; i < zeilen.size(); ++i)
            einzeln.push_back(zeilen[i]);
        // With schon = 2 the lengths 0 and 1 add up to 1, so rest begins at the 300 x.
        const std::string rest =
            alle.substr(std::accumulate(laengen.begin(), laengen.begin() + schon, std::size_t{0}));
        std::memcpy(zusammen.neueZeile(rest.size()), rest.data(), rest.size());
        zusammen.fertigZeilen(laengen.data() + schon, laengen.size() - schon);
        EXPECT_EQ(zusammen, einzeln) << schon;
        EXPECT_EQ(zusammen.zeichenAnzahl(), einzeln.zeichenAnzahl());
        // A count of zero adds no line.
        zusammen.fertigZeilen(laengen.data(), 0);
        EXPECT_EQ(zusammen.size(), zeilen.size());
    }
}

TEST(Zeilen, bitLinesFinishedTogetherAreTheBitLinesFinishedOneByOne) {
    const std::vector<std::pair<std::vector<unsigned char>, std::size_t>> zeilen = {
        {{}, 0}, {{0xF0}, 4}, {{0x01, 0x80}, 9}, {{0xAA, 0x55, 0x00}, 24}};
    const TZeilen einzeln = bitListe(zeilen);
    TZeilen zusammen;
    std::vector<std::size_t> gruppen, bits;
    std::vector<unsigned char> alle;
    for (const auto& [g, b] : zeilen) {
        // The groups are strung together, 0 + 1 + 2 + 3 = 6 bytes. Each line starts on a new
        // group, so the pad bits of the line before stay in between.
        alle.insert(alle.end(), g.begin(), g.end());
        gruppen.push_back(g.size());
        bits.push_back(b);
    }
    std::memcpy(zusammen.neueBitZeile(alle.size()), alle.data(), alle.size());
    zusammen.fertigBitZeilen(gruppen.data(), bits.data(), zeilen.size());
    EXPECT_EQ(zusammen, einzeln);
    EXPECT_EQ(zusammen.zeichenAnzahl(), einzeln.zeichenAnzahl());
    // A text line among bit lines, or more bits than the groups hold, is
    // refused before anything changes.
    const std::size_t eins = 1;
    EXPECT_THROW(zusammen.fertigZeilen(&eins, 1), std::logic_error);
    const std::size_t neun = 9;
    // Room for one group is 8 bits; the 9 claimed next are one too many.
    zusammen.neueBitZeile(1);
    EXPECT_THROW(zusammen.fertigBitZeilen(&eins, &neun, 1), std::logic_error);
    EXPECT_EQ(zusammen, einzeln);
    TZeilen text{"a"};
    EXPECT_THROW(text.fertigBitZeilen(gruppen.data(), bits.data(), 1), std::logic_error);
    EXPECT_EQ(text, TZeilen{"a"});
}
