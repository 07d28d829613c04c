// The line list: every line comes back exactly, built in place or appended,
// and clearing keeps the memory for the next filling.
#include "platform/Zeilen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string alleBytes(int von) {
    std::string s;
    for (int code = von; code < 256; ++code)
        s.push_back(static_cast<char>(code));
    return s;
}

} // namespace

TEST(Zeilen, everyLineComesBackExactly) {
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
            char* platz = gebaut.neueZeile(zeile.size() + 8);
            zeile.copy(platz, zeile.size());
            gebaut.fertig(zeile.size());
        }
        const TZeilen umgewandelt(fall);
        for (const TZeilen* liste :
             std::initializer_list<const TZeilen*>{&angehaengt, &gebaut, &umgewandelt}) {
            ASSERT_EQ(liste->size(), fall.size());
            EXPECT_EQ(liste->empty(), fall.empty());
            for (std::size_t i = 0; i < fall.size(); ++i)
                EXPECT_EQ((*liste)[i], fall[i]) << i;
            EXPECT_TRUE(*liste == fall);
            EXPECT_EQ(liste->alsVektor(), fall);
            EXPECT_EQ(std::vector<std::string>(liste->begin(), liste->end()), fall);
        }
        EXPECT_EQ(angehaengt, gebaut);
    }
}

TEST(Zeilen, aLineBegunButNotFinishedIsNotAppended) {
    TZeilen zeilen{"a"};
    char* platz = zeilen.neueZeile(5);
    platz[0] = 'b';
    EXPECT_EQ(zeilen, (TZeilen{"a"}));
    zeilen.push_back("c");
    EXPECT_EQ(zeilen, (TZeilen{"a", "c"}));
}

TEST(Zeilen, clearKeepsTheMemoryForTheNextFilling) {
    TZeilen zeilen;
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
    for (int i = 0; i < 12; ++i)
        zeilen.push_back(zeilen[zeilen.size() - 1]);
    EXPECT_EQ(zeilen, TZeilen(13, "abc"));
}

TEST(Zeilen, copiesAndMovesAreWholeAndIndependent) {
    TZeilen a{"eins", "", "drei"};
    TZeilen kopie = a;
    a.push_back("vier");
    EXPECT_EQ(kopie, (TZeilen{"eins", "", "drei"}));
    kopie = a;
    EXPECT_EQ(kopie, a);
    TZeilen bewegt = std::move(a);
    EXPECT_EQ(bewegt, kopie);
    EXPECT_TRUE(a.empty()); // NOLINT(bugprone-use-after-move): a moved list is empty
    a = {"neu"};
    EXPECT_EQ(a, (TZeilen{"neu"}));
    bewegt = std::move(a);
    EXPECT_EQ(bewegt, (TZeilen{"neu"}));
}

TEST(Zeilen, equalityLooksAtEveryLineBoundary) {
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
    EXPECT_THROW((void)zeilen.at(2), std::out_of_range);
}

TEST(Zeilen, printsBytesOutsideAsciiAsEscapes) {
    std::ostringstream aus;
    PrintTo(TZeilen{"a\"b", std::string("\0\xff", 2)}, &aus);
    EXPECT_EQ(aus.str(), "{\"a\\x22b\", \"\\x00\\xff\"}");
}
