// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/baseClss.h"
#include "library/filer.h"
#include "library/treeclss.h"
#include "tests/library/RecordingCanvas.h"
#include "tests/library/testSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The file bytes of a one-node tree holding the element.
Bytes savedElement(std::unique_ptr<TBase> element, TTempDir& dir) {
    TBinTree tree;
    tree.root = leaf(std::move(element));
    // The file name is fixed, so a second element saved in the same folder replaces the first;
    // roundTrip relies on this name when it loads.
    tree.save(dir.file("wert.tree"));
    return readFileBytes(dir.file("wert.tree"));
}

// The element read back from a one-node tree file.
std::unique_ptr<TBase> roundTrip(std::unique_ptr<TBase> element) {
    // Each call gets its own folder, which is removed on return. The element must therefore be
    // fully in memory by then.
    TTempDir dir;
    savedElement(std::move(element), dir);
    TBinTree tree;
    tree.load(dir.file("wert.tree"));
    EXPECT_EQ(tree.count(), 1);
    // The move is needed because value is a member and not a local variable. The rest of the tree
    // is freed without it.
    return std::move(tree.root->value);
}

// ------------------------------------------------------------ round trip

template <class Kind> struct Samples;
template <> struct Samples<TChar> {
    static std::vector<TChar> values() {
        // Besides plain ASCII these are two characters above 127 and the zero character, which
        // must not be mistaken for an end of text.
        return {TChar('a'), TChar('\xE9'), TChar('\x81'), TChar('\0')};
    }
};
template <> struct Samples<TString> {
    static std::vector<TString> values() {
        // The literal is split before the e, because a hex escape takes in all hex digits that
        // follow and would read \xDFe as one character. 300 characters are more than a one-byte
        // length can express, and the explicit length 3 keeps the zero character inside the last
        // string.
        return {TString(""),
                TString("Gr\xFC\xDF"
                        "e"),
                TString(std::string(300, 'z')), TString(std::string("a\0b", 3))};
    }
};
template <> struct Samples<TInteger> {
    static std::vector<TInteger> values() {
        // One value that fits into 8 bits, and the two ends of the 32-bit range.
        return {TInteger(-5), TInteger(INT32_MIN), TInteger(INT32_MAX)};
    }
};
template <> struct Samples<TLongint> {
    // 128 is the first value above the signed 8-bit range and -32769 the first below the signed
    // 16-bit range, so both need the next wider form.
    static std::vector<TLongint> values() { return {TLongint(128), TLongint(-32769)}; }
};
template <> struct Samples<TTColor> {
    static std::vector<TTColor> values() { return {TTColor(0x00FF8040), TTColor(-1)}; }
};
template <> struct Samples<TInt64> {
    static std::vector<TInt64> values() {
        // 4294967296 is 2^32, whose low 32 bits are all zero: a value cut to 32 bits would come
        // back as 0.
        return {TInt64(4294967296), TInt64(INT64_MIN), TInt64(INT64_MAX), TInt64(-7)};
    }
};
template <> struct Samples<TByte> {
    // 127 is the last value that fits a signed 8-bit number. 200 and 255 would come back negative
    // if they were saved in that form.
    static std::vector<TByte> values() { return {TByte(0), TByte(127), TByte(200), TByte(255)}; }
};
template <> struct Samples<TWord> {
    // The same border one size up: 32767 still fits a signed 16-bit number, 32768 and 65535 do
    // not.
    static std::vector<TWord> values() { return {TWord(32767), TWord(32768), TWord(65535)}; }
};
template <> struct Samples<TReal> {
    static std::vector<TReal> values() {
        // 0.1 has no exact binary form, and 5e-324 is the smallest positive double. Both show
        // whether the way through the extended format loses bits.
        return {TReal(0.1, 0), TReal(-1e300, 0), TReal(5e-324, 0)};
    }
};
template <> struct Samples<TExtended> {
    static std::vector<TExtended> values() {
        // The suffix L matters: as a double, 1/3 would have lost its last bits before the test
        // began, and 1e4000 is beyond the range of a double.
        return {TExtended(1.0L / 3.0L, 0), TExtended(-1e4000L, 0), TExtended(0, 0)};
    }
};
template <> struct Samples<TBoolean> {
    static std::vector<TBoolean> values() { return {TBoolean(true), TBoolean(false)}; }
};
template <> struct Samples<TTBruch> {
    // A negative and a zero denominator must come back as they are, neither reduced nor rejected.
    static std::vector<TTBruch> values() { return {TTBruch({1, -2}), TTBruch({INT32_MIN, 0})}; }
};

template <class Kind> bool sameValue(const Kind& a, const Kind& b) {
    // Exact comparison, also for the floating-point kinds, whose own compare would let small
    // errors pass.
    return a.getValue() == b.getValue();
}
template <> bool sameValue(const TTBruch& a, const TTBruch& b) {
    // Checks both parts, because compare calls 1/2 and 2/4 equal and would miss a fraction changed
    // on its way through the file.
    return a.getValue().numerator == b.getValue().numerator &&
           a.getValue().denominator == b.getValue().denominator;
}

template <class Kind> class ValueKind : public ::testing::Test {};
using Kinds = ::testing::Types<TChar, TString, TInteger, TInt64, TByte, TWord, TLongint, TReal,
                               TExtended, TBoolean, TTColor, TTBruch>;
TYPED_TEST_SUITE(ValueKind, Kinds);

TYPED_TEST(ValueKind, copiesAndRoundTripsThroughATreeFileUnchanged) {
    for (TypeParam& original : Samples<TypeParam>::values()) {
        auto copy = original.copy();
        // Has to be fatal, as the static_cast below is valid only if the class is the right one.
        ASSERT_STREQ(copy->className(), original.className());
        EXPECT_TRUE(sameValue(original, static_cast<TypeParam&>(*copy)));
        EXPECT_EQ(original.compare(*copy), kGleich);

        // Works on a copy, since the round trip takes ownership of its element.
        auto loaded = roundTrip(original.copy());
        ASSERT_STREQ(loaded->className(), original.className());
        EXPECT_TRUE(sameValue(original, static_cast<TypeParam&>(*loaded)));
    }
}

TYPED_TEST(ValueKind, failsTheClassTestAgainstEveryOtherKind) {
    TypeParam a = Samples<TypeParam>::values().front();
    const std::unique_ptr<TBase> others[] = {std::make_unique<TChar>('a'),
                                             std::make_unique<TString>("a"),
                                             integer(1),
                                             std::make_unique<TInt64>(1),
                                             std::make_unique<TByte>(1),
                                             std::make_unique<TWord>(1),
                                             std::make_unique<TLongint>(1),
                                             std::make_unique<TReal>(1, 0),
                                             std::make_unique<TExtended>(1, 0),
                                             std::make_unique<TBoolean>(true),
                                             std::make_unique<TTColor>(1),
                                             std::make_unique<TTBruch>(TBruch{1, 1})};
    for (const auto& other : others) {
        // Skips the one entry of the same kind, so each kind is checked against the eleven others.
        if (sameClass(a, *other))
            continue;
        EXPECT_EQ(a.compare(*other), kUnvergleichbar) << other->className();
    }
}

// ------------------------------------------------------------ compare

struct CompareCase {
    const char* name;
    // The receiver of compare. Swapping a and b can change more than the sign, as the epsilon
    // cases show.
    std::unique_ptr<TBase> a;
    std::unique_ptr<TBase> b;
    // -1, 0 and 1 stand for less, equal and greater; 2 is kUnvergleichbar.
    int expected;
};

// Returns the base type so that all kinds fit into one table. Fractions have to be passed as
// TBruch{...}, since a bare brace list gives the template nothing to deduce a type from.
template <class K, class... Args> std::unique_ptr<TBase> make(Args... args) {
    return std::make_unique<K>(args...);
}

TEST(ValueKindCompare, tableOfCases) {
    // Fractions are compared by cross products in more than 32 bits: 1/2 and 2/4 give 4 and 4. The
    // sign of a denominator is not moved to the numerator, so 1/-2 against 1/3 compares 3 with -2
    // and gives greater. Unequal booleans give 1 in both directions and so have no order.
    // Characters and strings compare as unsigned bytes, which puts 228 after z.
    CompareCase cases[] = {
        {"TInteger 5 vs TLongint 5", make<TInteger>(5), make<TLongint>(5), 2},
        {"TByte 5 vs TWord 5", make<TByte>(5), make<TWord>(5), 2},
        {"TInteger vs TTColor", make<TInteger>(5), make<TTColor>(5), 2},
        {"TChar 228 vs z", make<TChar>('\xE4'), make<TChar>('z'), 1},
        {"TChar z vs 228", make<TChar>('z'), make<TChar>('\xE4'), -1},
        {"TChar equal", make<TChar>('q'), make<TChar>('q'), 0},
        {"TString abc vs abd", make<TString>("abc"), make<TString>("abd"), -1},
        {"TString ab vs abc", make<TString>("ab"), make<TString>("abc"), -1},
        {"TString abc vs ab", make<TString>("abc"), make<TString>("ab"), 1},
        {"TString a vs B", make<TString>("a"), make<TString>("B"), 1},
        {"TString empty vs empty", make<TString>(""), make<TString>(""), 0},
        {"TString high byte", make<TString>("\xFC"), make<TString>("z"), 1},
        {"TBoolean false vs true", make<TBoolean>(false), make<TBoolean>(true), 1},
        {"TBoolean true vs false", make<TBoolean>(true), make<TBoolean>(false), 1},
        {"TBoolean true vs true", make<TBoolean>(true), make<TBoolean>(true), 0},
        {"TByte 200 vs 100 unsigned", make<TByte>(200), make<TByte>(100), 1},
        {"TWord 65535 vs 1 unsigned", make<TWord>(65535), make<TWord>(1), 1},
        {"TInteger -1 vs 1 signed", make<TInteger>(-1), make<TInteger>(1), -1},
        {"TTColor -1 vs 0 signed", make<TTColor>(-1), make<TTColor>(0), -1},
        {"TInt64 0 vs 2^32", make<TInt64>(0), make<TInt64>(4294967296), -1},
        {"TInt64 2^32 vs itself", make<TInt64>(4294967296), make<TInt64>(4294967296), 0},
        {"TInt64 2^32 vs 0 (low bits equal)", make<TInt64>(4294967296), make<TInt64>(0), 1},
        {"TTBruch 1/2 vs 2/4", make<TTBruch>(TBruch{1, 2}), make<TTBruch>(TBruch{2, 4}), 0},
        {"TTBruch 1/3 vs 1/2", make<TTBruch>(TBruch{1, 3}), make<TTBruch>(TBruch{1, 2}), -1},
        {"TTBruch 1/-2 vs 1/3", make<TTBruch>(TBruch{1, -2}), make<TTBruch>(TBruch{1, 3}), 1},
        // 50000/1 against 100000/50000: p = 2.5e9 leaves 32 bits.
        {"TTBruch products beyond 32 bits", make<TTBruch>(TBruch{50000, 1}),
         make<TTBruch>(TBruch{100000, 50000}), 1},
        {"TTBruch INT32_MIN products", make<TTBruch>(TBruch{INT32_MIN, 1}),
         make<TTBruch>(TBruch{INT32_MAX, 1}), -1},
        {"TReal 1 vs 1+1e-13, default epsilon", make<TReal>(1.0, 0.0),
         make<TReal>(1.0 + 1e-13, 0.0), 0},
        {"TReal 1 vs 1+1e-13, epsilon 1e-14", make<TReal>(1.0, 1e-14),
         make<TReal>(1.0 + 1e-13, 0.0), -1},
        {"TReal 0 vs 1e-13 absolute floor", make<TReal>(0.0, 0.0), make<TReal>(1e-13, 0.0), 0},
        {"TReal relative default for large values", make<TReal>(1e6, 0.0),
         make<TReal>(1e6 + 1e-7, 0.0), 0},
        {"TReal beyond the relative default", make<TReal>(1e6 + 1e-5, 0.0), make<TReal>(1e6, 0.0),
         1},
        {"TReal uses the receiver's epsilon", make<TReal>(1.2, 0.0), make<TReal>(1.0, 0.5), 1},
        {"TExtended x(eps .5) vs y", make<TExtended>(1.0L, 0.5L), make<TExtended>(1.2L, 0.0L), -1},
        {"TExtended y vs x(eps .5)", make<TExtended>(1.2L, 0.0L), make<TExtended>(1.0L, 0.5L), 0},
        {"TExtended default 1e-16 floor", make<TExtended>(0.0L, 0.0L),
         make<TExtended>(1e-17L, 0.0L), 0},
        {"TExtended above the floor", make<TExtended>(0.0L, 0.0L), make<TExtended>(1e-15L, 0.0L),
         -1},
    };
    for (CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->compare(*c.b), c.expected);
    }
}

TEST(ValueKindEpsilon, copyKeepsItAndTheTreeFileDropsIt) {
    // With epsilon 1e-14 the receiver sees 1 and 1+1e-13 as different;
    // after a round trip epsilon is 0 and they are equal again.
    TReal real(1.0, 1e-14);
    TReal near(1.0 + 1e-13, 0);
    // The difference of 1e-13 is larger than the receiver's 1e-14, so the copy must have kept its
    // epsilon to see 1 as smaller.
    EXPECT_EQ(real.copy()->compare(near), kKleiner);
    EXPECT_EQ(roundTrip(real.copy())->compare(near), kGleich);

    TExtended ext(1.0L, 0.5L);
    TExtended other(1.2L, 0);
    // ext has to be the argument here, because TExtended takes the tolerance from that side. 1.2
    // and 1.0 are 0.2 apart, which the copied 0.5 covers.
    EXPECT_EQ(other.compare(*ext.copy()), kGleich);
    EXPECT_EQ(other.compare(*roundTrip(ext.copy())), kGroesser); // default tolerance now
}

// ------------------------------------------------------------ file forms

TEST(ValueKindFile, valuesTakeTheStatedForms) {
    struct Case {
        const char* name;
        std::unique_ptr<TBase> element;
        // The first byte names the form, and the value follows with its low byte first.
        Bytes data; // what saveValue writes
    };
    // Integers take the narrowest signed form that holds them, whatever their class: a TByte of
    // 200 does not fit signed 8 bits and becomes 3, 200, 0. A fraction is two such integers in a
    // row, 300 as 3, 0x2C, 0x01 and -1 as 2, 0xFF. The 0.25 of the TReal case appears nowhere, as
    // epsilon is not saved.
    Case cases[] = {
        {"TByte 200 as 16 bits", make<TByte>(200), {3, 200, 0}},
        {"TByte 127 as 8 bits", make<TByte>(127), {2, 127}},
        {"TWord 65535 as 32 bits", make<TWord>(65535), {4, 0xFF, 0xFF, 0, 0}},
        {"TWord 32767 as 16 bits", make<TWord>(32767), {3, 0xFF, 0x7F}},
        {"TInteger -5 as 8 bits", make<TInteger>(-5), {2, 0xFB}},
        {"TInt64 2^32 as 64 bits", make<TInt64>(4294967296), {19, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"TInt64 -7 as 8 bits", make<TInt64>(-7), {2, 0xF9}},
        {"TChar 233 as UTF-8", make<TChar>('\xE9'), {20, 2, 0, 0, 0, 0xC3, 0xA9}},
        {"TChar a as short string", make<TChar>('a'), {6, 1, 'a'}},
        {"TReal 1.0 as extended",
         make<TReal>(1.0, 0.25),
         {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {"TTBruch as two integers", make<TTBruch>(TBruch{300, -1}), {3, 0x2C, 0x01, 2, 0xFF}},
        {"TBoolean false", make<TBoolean>(false), {8}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        // Must be read before the next line gives the element away.
        const std::string name = c.element->className();
        const Bytes bytes = savedElement(std::move(c.element), dir);
        // The class name comes first, in the same short form as the TChar 'a' above: 6, a one-byte
        // length, the characters.
        Bytes expected{6, static_cast<std::uint8_t>(name.size())};
        expected.insert(expected.end(), name.begin(), name.end());
        expected.insert(expected.end(), c.data.begin(), c.data.end());
        // After the element the one-node tree ends with two more bytes of 8, the byte that
        // TBoolean false uses as well.
        expected.insert(expected.end(), {8, 8});
        EXPECT_EQ(bytes, expected);
    }
}

TEST(ValueKindFile, loadValueKeepsTheLowBitsAndAcceptsWiderForms) {
    // Builds the file by hand around the given data, so that forms can be loaded which saving
    // would not choose for that class.
    auto loadData = [](const std::string& name, const Bytes& data) {
        TTempDir dir;
        Bytes bytes{6, static_cast<std::uint8_t>(name.size())};
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), data.begin(), data.end());
        bytes.insert(bytes.end(), {8, 8});
        writeFileBytes(dir.file("w.tree"), bytes);
        TBinTree tree;
        tree.load(dir.file("w.tree"));
        return std::move(tree.root->value);
    };
    // The 16-bit value is 0x012C, or 300. TByte keeps the low 8 bits, 0x2C or 44, and raises no
    // error.
    EXPECT_EQ(static_cast<TByte&>(*loadData("TByte", {3, 0x2C, 0x01})).getValue(), 0x2C);
    // The 32-bit value is 65537, and its low 16 bits are 1.
    EXPECT_EQ(static_cast<TWord&>(*loadData("TWord", {4, 1, 0, 1, 0})).getValue(), 1);
    // An integer form is accepted for a real number: 0xFE as a signed 8-bit value is -2.
    EXPECT_EQ(static_cast<TReal&>(*loadData("TReal", {2, 0xFE})).getValue(), -2.0);
    // The bytes form 0x8000. A narrower form is widened with its sign, so TInt64 receives -32768
    // and not 32768.
    EXPECT_EQ(static_cast<TInt64&>(*loadData("TInt64", {3, 0, 0x80})).getValue(), -32768);
    // 1 + 2^-63 rounds to 1.0 as a double.
    EXPECT_EQ(static_cast<TReal&>(*loadData("TReal", {5, 1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}))
                  .getValue(),
              1.0);
    // A length of 1 followed by two bytes, so a single wide character. It has no counterpart in
    // the one-byte character set and becomes a question mark.
    EXPECT_EQ(static_cast<TChar&>(*loadData("TChar", {18, 1, 0, 0, 0, 0x4E, 0x2D})).getValue(),
              '?');
}

// ------------------------------------------------------------ drawing

TEST(TCharPaint, drawsTheCharacterInBoldBlackSansSerif) {
    TRecordingCanvas canvas;
    TChar c('\xE4');
    // A negative position is passed on unchanged, without clipping.
    c.paintValue(canvas, -3, 17);
    // Checks the full list of calls, settings included: font, size, color, style and pen all come
    // before the text. The character reaches the canvas as its single byte, not as the UTF-8 pair
    // used in files.
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"font MS SANS SERIF", "size 8", "color 0",
                                                      "style 1", "pen 0", "text -3,17 \xE4"}));
}

} // namespace
