// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/filer.h"
#include "library/treeclss.h"
#include "platform/Fehler.h"
#include "tests/library/testSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes a writer produces for the given calls.
Bytes written(const std::function<void(TFilerWriter&)>& calls) {
    // Declared outside the inner block, so the directory still exists when the file is read back
    // after the block.
    TTempDir dir;
    const std::string path = dir.file("werte.bin");
    {
        // The block ends the writer and then the stream before the file is read. The flush comes
        // first, because short values may still sit in the writer's buffer.
        auto stream = platform::TFileStream::create(path);
        TFilerWriter writer(stream);
        calls(writer);
        writer.flush();
    }
    return readFileBytes(path);
}

// Reads the bytes back with the given calls.
void reading(const Bytes& bytes, const std::function<void(TFilerReader&)>& calls) {
    // Declared first and therefore destroyed last, after the reader and the stream that work on
    // its file.
    TTempDir dir;
    const std::string path = dir.file("werte.bin");
    writeFileBytes(path, bytes);
    auto stream = platform::TFileStream::openRead(path);
    TFilerReader reader(stream);
    calls(reader);
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Takes any byte, not just ASCII: a char such as '\xFC' becomes 0xFC even where char is signed.
Bytes ascii(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A short string value.
Bytes shortString(const std::string& s) {
    // Tag 6, one length byte, then the characters: "abc" gives 6, 3, 'a', 'b', 'c'. The length is
    // cut to eight bits, so the text must not be longer than 255 bytes.
    return concat({{6, static_cast<std::uint8_t>(s.size())}, ascii(s)});
}

// ---------------------------------------------------------------- tags

TEST(TFilerWriter, integersTakeTheNarrowestForm) {
    struct Case {
        std::int64_t n;
        Bytes bytes;
    };
    // The tag fixes the width: 2 for one byte, 3 for two, 4 for four and 19 for eight, lowest byte
    // first. Apart from 0 and INT64_MIN, the rows stand on both sides of a width limit. For
    // example, -128 still fits one byte, while -129 is 0xFF7F in 16 bits and is stored as 7F FF.
    const Case cases[] = {
        {0, {2, 0}},
        {127, {2, 0x7F}},
        {-128, {2, 0x80}},
        {128, {3, 0x80, 0x00}},
        {-129, {3, 0x7F, 0xFF}},
        {32767, {3, 0xFF, 0x7F}},
        {-32768, {3, 0x00, 0x80}},
        {32768, {4, 0x00, 0x80, 0x00, 0x00}},
        {-32769, {4, 0xFF, 0x7F, 0xFF, 0xFF}},
        {INT32_MAX, {4, 0xFF, 0xFF, 0xFF, 0x7F}},
        {INT32_MIN, {4, 0x00, 0x00, 0x00, 0x80}},
        {std::int64_t{INT32_MAX} + 1, {19, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0}},
        {std::int64_t{INT32_MIN} - 1, {19, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}},
        {INT64_MIN, {19, 0, 0, 0, 0, 0, 0, 0, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(written([&](TFilerWriter& w) { w.putInt64(c.n); }), c.bytes);
        // putInteger and fetchInteger work on 32 bits, so the wider rows go through the 64-bit
        // calls alone. Within the range both writers must give identical bytes.
        if (c.n >= INT32_MIN && c.n <= INT32_MAX) {
            EXPECT_EQ(
                written([&](TFilerWriter& w) { w.putInteger(static_cast<std::int32_t>(c.n)); }),
                c.bytes);
            reading(c.bytes, [&](TFilerReader& r) { EXPECT_EQ(r.fetchInteger(), c.n); });
        }
        reading(c.bytes, [&](TFilerReader& r) { EXPECT_EQ(r.fetchInt64(), c.n); });
        // fetchFloat also accepts the four integer tags. The comparison can be exact, because a
        // long double holds each of these values without rounding.
        reading(c.bytes,
                [&](TFilerReader& r) { EXPECT_EQ(r.fetchFloat(), static_cast<long double>(c.n)); });
    }
}

TEST(TFilerWriter, stringsTakeTheShortLongOrUtf8Form) {
    // 255 is the largest length that fits the single length byte of tag 6. With one byte more the
    // writer changes to tag 12 and a four-byte length, where 256 is 00 01 00 00.
    const std::string s255(255, 'x');
    const std::string s256(256, 'y');
    struct Case {
        const char* name;
        std::string text;
        Bytes bytes;
    };
    // One character outside ASCII is enough for tag 20, whose length counts UTF-8 bytes and not
    // characters: the three characters around \xFC take 1 + 2 + 1 = 4 bytes. That literal is split
    // in two because the hex escape would otherwise take the following b as another digit.
    const Case cases[] = {
        {"empty", "", {6, 0}},
        {"short", "abc", {6, 3, 'a', 'b', 'c'}},
        {"255 ASCII bytes", s255, concat({{6, 255}, ascii(s255)})},
        {"256 ASCII bytes", s256, concat({{12, 0x00, 0x01, 0, 0}, ascii(s256)})},
        {"three characters with \xFC",
         "a\xFC"
         "b",
         {20, 4, 0, 0, 0, 'a', 0xC3, 0xBC, 'b'}},
        {"euro sign", "\x80", {20, 3, 0, 0, 0, 0xE2, 0x82, 0xAC}},
        {"undefined code 0x81", "\x81", {20, 2, 0, 0, 0, 0xC2, 0x81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written([&](TFilerWriter& w) { w.putString(c.text); }), c.bytes);
        reading(c.bytes, [&](TFilerReader& r) { EXPECT_EQ(r.fetchString(), c.text); });
    }
}

TEST(TFilerWriter, booleansAndCharacters) {
    // A boolean is a bare tag, 9 for true and 8 for false, with no data after it. A character is
    // stored as a string of length one, so '\xE9' takes the UTF-8 form just as a longer text
    // would.
    EXPECT_EQ(written([](TFilerWriter& w) {
                  w.putBoolean(true);
                  w.putBoolean(false);
                  w.putChar('A');
                  w.putChar('\xE9');
              }),
              (Bytes{9, 8, 6, 1, 'A', 20, 2, 0, 0, 0, 0xC3, 0xA9}));
}

TEST(TFilerWriter, bytesDoNotDependOnTheBuffering) {
    // Values of 1000 and 2 bytes cross the 4000-byte buffer boundaries.
    const std::string text(1000, 'q');
    const Bytes bytes = written([&](TFilerWriter& w) {
        for (int i = 0; i < 5; ++i) {
            // 995 characters are too many for the short form, so each string takes 1 + 4 + 995 =
            // 1000 bytes. Together with the two bytes of a small integer a pass writes 1002 bytes.
            // The fourth string starts at 3006 and ends at 4006, across the 4000-byte boundary.
            w.putString(text.substr(0, 995));
            w.putInteger(i);
        }
    });
    ASSERT_EQ(bytes.size(), 5u * (1 + 4 + 995 + 2));
    // The reads must follow the order of the writes, since the values carry no names. A byte lost
    // or doubled at a boundary would make the next tag wrong.
    reading(bytes, [&](TFilerReader& r) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.fetchString(), text.substr(0, 995));
            EXPECT_EQ(r.fetchInteger(), i);
        }
    });
}

TEST(TFilerReader, wideStringsAreDecodedToCodePage1252WithQuestionMarks) {
    // "Aü€", then U+4E2D, a surrogate pair (U+1F600) and an unpaired surrogate.
    const Bytes bytes{18,   7,    0,    0,    0,    'A',  0,    0xFC, 0,   0xAC,
                      0x20, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xD8};
    // The length 7 counts 16-bit units, not bytes or characters. The surrogate pair uses two units
    // but gives a single question mark, so seven units become six characters.
    reading(bytes, [](TFilerReader& r) { EXPECT_EQ(r.fetchString(), "A\xFC\x80???"); });
}

TEST(TFilerReader, utf8OutsideTheCodePageBecomesQuestionMarks) {
    // The length 7 covers 1 + 3 + 2 + 1 bytes. The three-byte character has no place in the code
    // page and becomes one question mark, the two-byte one becomes 0xE4, and the stray 0xFF is
    // replaced on its own without ending the read.
    const Bytes bytes{20, 7, 0, 0, 0, 'x', 0xE4, 0xB8, 0xAD, 0xC3, 0xA4, 0xFF};
    reading(bytes, [](TFilerReader& r) { EXPECT_EQ(r.fetchString(), "x?\xE4?"); });
}

TEST(TFilerReader, wrongTagsFailWithUngueltigerEigenschaftswert) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(TFilerReader&)> call;
    };
    // The tag decides, not the value: a 64-bit zero would fit an integer, yet fetchInteger refuses
    // tag 19. For fetchChar the tag is right in both rows and the length is what fails, as it must
    // be exactly one.
    const Case cases[] = {
        {"string from an integer", {2, 1}, [](TFilerReader& r) { r.fetchString(); }},
        {"integer from a string", {6, 0}, [](TFilerReader& r) { r.fetchInteger(); }},
        {"integer from a 64-bit integer",
         {19, 0, 0, 0, 0, 0, 0, 0, 0},
         [](TFilerReader& r) { r.fetchInteger(); }},
        {"integer from a float",
         {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](TFilerReader& r) { r.fetchInteger(); }},
        {"float from a boolean", {9}, [](TFilerReader& r) { r.fetchFloat(); }},
        {"char from two characters", {6, 2, 'a', 'b'}, [](TFilerReader& r) { r.fetchChar(); }},
        {"char from an empty string", {6, 0}, [](TFilerReader& r) { r.fetchChar(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reading(c.bytes, [&](TFilerReader& r) {
            // The inner catch checks the message and then throws again, because EXPECT_THROW must
            // still see the exception leave the statement.
            EXPECT_THROW(
                try { c.call(r); } catch (const platform::EInvalidProperty& e) {
                    EXPECT_STREQ(e.what(), "Ungültiger Eigenschaftswert");
                    throw;
                },
                platform::EInvalidProperty);
        });
    }
}

TEST(TFilerReader, fetchBooleanTakesAnyByteOtherThanNineAsFalse) {
    // Each call uses up exactly one byte, whatever its value. A damaged boolean therefore does not
    // shift the reads that follow it.
    reading({9, 8, 0, 2, 255}, [](TFilerReader& r) {
        EXPECT_TRUE(r.fetchBoolean());
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(r.fetchBoolean());
    });
}

TEST(TFilerReader, lengthsBeyondTheFileFailWithoutAllocating) {
    // Each claims far more bytes than the file has.
    const Bytes cases[] = {
        {6, 5, 'a', 'b'},
        {12, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},
        {20, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
        {18, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0},
        {12, 0x00, 0x00},
        {4, 1, 2},
        {5, 0, 0, 0},
        {},
    };
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        // The rows break off at different points: before the tag, inside the length, or inside the
        // data. For tag 18 the length counts 16-bit units, so 0xFFFFFFFF stands for 8589934590
        // bytes, a number that no longer fits 32 bits.
        reading(bytes, [](TFilerReader& r) {
            try {
                r.fetchString();
                ADD_FAILURE() << "no error";
            } catch (const platform::EReadError& e) {
                EXPECT_STREQ(e.what(), "Stream-Lesefehler");
            } catch (const platform::EInvalidProperty&) {
                // tags 4 and 5 are no strings; checked below with their reads
            }
        });
    }
    // Here the tag suits the call and only the data is short: tag 4 needs four bytes and finds
    // two, tag 5 needs ten and finds three.
    reading({4, 1, 2},
            [](TFilerReader& r) { EXPECT_THROW(r.fetchInteger(), platform::EReadError); });
    reading({5, 0, 0, 0},
            [](TFilerReader& r) { EXPECT_THROW(r.fetchFloat(), platform::EReadError); });
}

// ------------------------------------------------------ extended numbers

TEST(ExtendedBytes, knownPatterns) {
    struct Case {
        const char* name;
        long double value;
        TExtendedBytes bytes;
    };
    // Eight mantissa bytes come first, lowest byte first and with the leading 1 stored, then the
    // exponent plus 16383 with the sign in the top bit. 300 is 1.171875 * 2^8, so the exponent is
    // 0x3FFF + 8 = 0x4007 and the top mantissa byte is 1.171875 * 128 = 150 = 0x96.
    const Case cases[] = {
        {"0", 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
        {"-0", -0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}},
        {"1", 1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {"-2.5", -2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        {"300", 300.0L, {0, 0, 0, 0, 0, 0, 0, 0x96, 0x07, 0x40}},
        {"0.1 as double",
         static_cast<long double>(0.1),
         {0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
        {"infinity",
         std::numeric_limits<long double>::infinity(),
         {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
        {"-infinity",
         -std::numeric_limits<long double>::infinity(),
         {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extendedToBytes(c.value), c.bytes);
        const long double back = bytesToExtended(c.bytes);
        EXPECT_EQ(back, c.value);
        // 0.0 and -0.0 compare equal, so the line above would not notice a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    }
    // A NaN is unequal even to itself, so it is tested with isnan and not as a row of the table.
    EXPECT_TRUE(std::isnan(bytesToExtended(extendedToBytes(std::nanl("")))));
    // An "unnormal" (exponent set, integer bit clear) is no number.
    EXPECT_TRUE(std::isnan(bytesToExtended({0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F})));
}

#if LDBL_MANT_DIG == 64
TEST(ExtendedBytes, fullPrecisionAndSubnormalsRoundTripWhereLongDoubleIsX87) {
    // The values reach the edges of the format: 1 + 2^-63 sets the lowest mantissa bit, and
    // denorm_min and -3 * 2^-16400 lie below the smallest normal number, where the stored leading
    // bit is 0.
    const long double values[] = {1.0L + std::ldexp(1.0L, -63),
                                  std::numeric_limits<long double>::max(),
                                  std::numeric_limits<long double>::min(),
                                  std::numeric_limits<long double>::denorm_min(),
                                  -std::ldexp(3.0L, -16400),
                                  1e-16L,
                                  3.14159265358979323846264338327950288L};
    for (long double v : values) {
        SCOPED_TRACE(static_cast<double>(v));
        // A long double takes up more memory than the ten bytes of its value. Copying raw.size()
        // bytes keeps the padding, whose content is not defined, out of the comparison.
        TExtendedBytes raw{};
        std::memcpy(raw.data(), &v, raw.size()); // the x87's own bytes
        EXPECT_EQ(extendedToBytes(v), raw);
        EXPECT_EQ(bytesToExtended(raw), v);
    }
}
#endif

// ------------------------------------------------------------ tree files

const Bytes kExample{0x06, 0x08, 0x54, 0x49, 0x6E, 0x74, 0x65, 0x67, 0x65, 0x72,
                     0x03, 0x2C, 0x01, 0x09, 0x08, 0x06, 0x08, 0x54, 0x42, 0x6F,
                     0x6F, 0x6C, 0x65, 0x61, 0x6E, 0x09, 0x08, 0x08};

// node takes the left child, the value and the right child in that order, so the root holds 300
// and has only a left child, a leaf with true. A new tree is built on each call because the
// receiver takes ownership.
std::unique_ptr<TBinTreeNode> exampleRoot() {
    return node(leaf(std::make_unique<TBoolean>(true)), integer(300), nullptr);
}

// Saves the tree's root and returns the file's bytes, which saving to
// memory must give as well.
Bytes saved(std::unique_ptr<TBinTreeNode> root) {
    // The same tree object is saved twice, so saving must leave it unchanged for the two results
    // to agree. The file's bytes are returned, and a difference is reported here for each test
    // that calls this.
    TTempDir dir;
    TBinTree tree;
    tree.root = std::move(root);
    tree.save(dir.file("baum.tree"));
    platform::TSpeicherSenke speicher;
    tree.save(speicher);
    const Bytes bytes = readFileBytes(dir.file("baum.tree"));
    EXPECT_EQ(Bytes(speicher.bytes.begin(), speicher.bytes.end()), bytes);
    return bytes;
}

// Loads the bytes into the tree from a file, or from memory; rethrows the
// load's error.
void loadBytes(TBinTree& tree, const Bytes& bytes, bool ausSpeicher = false) {
    if (ausSpeicher) {
        // The source gets only a pointer and a size. The caller's bytes outlive the load, and this
        // path creates no file at all.
        platform::TSpeicherQuelle quelle(bytes.data(), bytes.size());
        tree.load(quelle);
        return;
    }
    TTempDir dir;
    writeFileBytes(dir.file("baum.tree"), bytes);
    tree.load(dir.file("baum.tree"));
}

TEST(TreeFile, theExampleIs28BytesBothWays) {
    EXPECT_EQ(saved(exampleRoot()), kExample);
    TBinTree tree;
    loadBytes(tree, kExample);
    TBinTree expected;
    expected.root = exampleRoot();
    EXPECT_EQ(tree.compare(expected), kGleich);
    EXPECT_STREQ(tree.root->value->className(), "TInteger");
    EXPECT_STREQ(tree.root->left->value->className(), "TBoolean");
}

TEST(TreeFile, anEmptyTreeSavesZeroBytesAndReplacesTheFile) {
    TTempDir dir;
    // The file starts with 28 bytes, so an empty file afterwards shows that save emptied it and
    // did not just skip the writing. Loading such a file is an error, as the first row of the
    // broken files shows, so an empty tree does not survive a save and a load.
    writeFileBytes(dir.file("baum.tree"), kExample);
    TBinTree tree;
    tree.save(dir.file("baum.tree"));
    EXPECT_TRUE(readFileBytes(dir.file("baum.tree")).empty());
}

TEST(TreeFile, nodesOfADerivedClassComeBackAsPlainNodes) {
    // A record starts with the class name of the node's value and has no place for the class of
    // the node itself. That is why TMyNode is lost while TString comes back.
    auto root = std::make_unique<TMyNode>(std::make_unique<TMyNode>(nullptr, integer(1), nullptr),
                                          std::make_unique<TString>("w"), nullptr);
    const Bytes bytes = saved(std::move(root));
    TBinTree tree;
    loadBytes(tree, bytes);
    EXPECT_STREQ(tree.root->className(), "TBinTreeNode");
    EXPECT_STREQ(tree.root->left->className(), "TBinTreeNode");
    EXPECT_STREQ(tree.root->value->className(), "TString");
}

TEST(TreeFile, aLargeTreeRoundTripsThroughManyBuffers) {
    // About 30000 bytes: the reader and writer refill many times.
    std::unique_ptr<TBinTreeNode> root;
    // Each pass puts the tree built so far under a new root as its left child and adds a leaf on
    // the right. The result is 4000 nodes on a left chain of 2000. The string lengths run from 0
    // to 6 and the integers change width, so the records do not line up with the buffer.
    for (int i = 0; i < 2000; ++i) {
        root = node(std::move(root), std::make_unique<TString>(std::string(i % 7, 'k')),
                    leaf(integer(i * 1000)));
    }
    TBinTree original;
    original.root = std::move(root);
    TTempDir dir;
    original.save(dir.file("gross.tree"));
    TBinTree loaded;
    loaded.load(dir.file("gross.tree"));
    EXPECT_EQ(loaded.compare(original), kGleich);
}

TEST(TreeFile, loadingReplacesTheNodesTheTreeHeld) {
    TBinTree tree;
    tree.root = completeTree(integer);
    loadBytes(tree, kExample);
    // Two is the node count of the example alone, so no old node was kept or merged in.
    EXPECT_EQ(tree.count(), 2);
}

TEST(TreeFile, lowerCaseClassNamesAndAppendedBytesLoadTheSame) {
    Bytes lower = kExample;
    // Bytes 2 to 9 are the root's class name, behind its tag and length. The name is found
    // regardless of case, and className still gives the spelling of the class and not that of the
    // file.
    for (std::size_t i = 2; i < 10; ++i)
        lower[i] = static_cast<std::uint8_t>(std::tolower(lower[i]));
    // The load stops once the last flag has been read, so neither the valid string nor the odd
    // bytes behind it are looked at.
    Bytes appended = concat({kExample, {0x06, 0x03, 'x', 'y', 'z', 0xFF, 0x00}});
    for (const Bytes& bytes : {lower, appended}) {
        TBinTree tree;
        loadBytes(tree, bytes);
        TBinTree expected;
        expected.root = exampleRoot();
        EXPECT_EQ(tree.compare(expected), kGleich);
        EXPECT_STREQ(tree.root->value->className(), "TInteger");
    }
}

TEST(TreeFile, brokenFilesFailAndLeaveTheTreeAsStated) {
    // "unchanged": the tree keeps its one old node with TInteger 77.
    enum Outcome { unchanged, rootOnly, rootAndLeft };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
        Outcome outcome;
    };
    // The first 15 bytes are the complete root record, including the flag that announces a left
    // child. Whatever a case appends is therefore read as that child.
    const Bytes root = Bytes(kExample.begin(), kExample.begin() + 15);
    const Case cases[] = {
        {"empty file", {}, "Stream-Lesefehler", unchanged},
        {"ends inside the class name", Bytes(kExample.begin(), kExample.begin() + 5),
         "Stream-Lesefehler", unchanged},
        {"ends inside the root's element", Bytes(kExample.begin(), kExample.begin() + 12),
         "Stream-Lesefehler", unchanged},
        {"ends before the flags", Bytes(kExample.begin(), kExample.begin() + 13),
         "Stream-Lesefehler", rootOnly},
        {"ends inside the second node", Bytes(kExample.begin(), kExample.begin() + 20),
         "Stream-Lesefehler", rootOnly},
        {"ends inside the second node's element", Bytes(kExample.begin(), kExample.begin() + 25),
         "Stream-Lesefehler", rootOnly},
        {"ends before the second node's flags", Bytes(kExample.begin(), kExample.begin() + 26),
         "Stream-Lesefehler", rootAndLeft},
        {"unknown class", concat({shortString("TNix"), {2, 1, 8, 8}}), "Klasse TNix nicht gefunden",
         unchanged},
        {"registered but no element", concat({shortString("TPersistent"), {8, 8}}),
         "Klasse TPersistent nicht gefunden", unchanged},
        {"node class is not registered", concat({shortString("TBinTreeNode"), {8, 8}}),
         "Klasse TBinTreeNode nicht gefunden", unchanged},
        {"class name with a wrong tag", {2, 5}, "Ungültiger Eigenschaftswert", unchanged},
        {"element with a wrong tag", concat({shortString("TInteger"), {6, 0}}),
         "Ungültiger Eigenschaftswert", unchanged},
        {"unknown class in the left child", concat({root, shortString("TNix")}),
         "Klasse TNix nicht gefunden", rootOnly},
        {"huge string length in the child", concat({root, {12, 0xFF, 0xFF, 0xFF, 0xFF}}),
         "Stream-Lesefehler", rootOnly},
        {"huge wide string", {18, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}, "Stream-Lesefehler", unchanged},
        {"empty TChar", concat({shortString("TChar"), {6, 0, 8, 8}}), "Ungültiger Eigenschaftswert",
         unchanged},
    };
    for (const bool ausSpeicher : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (ausSpeicher ? ", from memory" : ", from a file"));
            TBinTree tree;
            tree.root = leaf(integer(77));
            // Kept only to compare addresses. Once a load has replaced the root this pointer is
            // stale and must not be followed.
            TBinTreeNode* old = tree.root.get();
            try {
                loadBytes(tree, c.bytes, ausSpeicher);
                ADD_FAILURE() << "no error";
            } catch (const platform::EPlatformError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
            switch (c.outcome) {
            case unchanged:
                EXPECT_EQ(tree.root.get(), old);
                break;
            case rootOnly:
                // An ASSERT and not an EXPECT, because the checks below follow the pointer.
                ASSERT_NE(tree.root, nullptr);
                EXPECT_NE(tree.root.get(), old);
                EXPECT_EQ(tree.count(), 1);
                // The cast is not checked at run time. It holds because each rootOnly case begins
                // with the example's root record, a TInteger.
                EXPECT_EQ(static_cast<TInteger*>(tree.root->value.get())->getValue(), 300);
                break;
            case rootAndLeft:
                EXPECT_EQ(tree.count(), 2);
                EXPECT_NE(tree.root->left, nullptr);
                break;
            }
        }
}

TEST(TreeFile, damagedFlagBytesCountAsFalse) {
    Bytes bytes = kExample;
    bytes[13] = 0x07; // "has left" damaged: the left record is then ignored
    TBinTree tree;
    loadBytes(tree, bytes);
    // The load ends without an error: a flag other than 9 reads as false, so after the flag for
    // the right child nothing is expected any more.
    EXPECT_EQ(tree.count(), 1);
}

TEST(TreeFile, fileErrorsCarryThePathAndACause) {
    TTempDir dir;
    TBinTree tree;
    // The subdirectory is not created in this test, so one path serves for both the failing open
    // and the failing create.
    const std::string missing = dir.file("fehlt/baum.tree");
    try {
        tree.load(missing);
        ADD_FAILURE() << "no error";
    } catch (const platform::EFOpenError& e) {
        // Only the start of the message is compared, since the cause after it comes from the
        // system and can differ between platforms. The save message below also differs in wording
        // and puts the path in quotes.
        EXPECT_EQ(
            std::string(e.what()).rfind("Datei " + missing + " kann nicht geöffnet werden. ", 0),
            0u)
            << e.what();
    }
    try {
        tree.save(missing);
        ADD_FAILURE() << "no error";
    } catch (const platform::EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Datei \"" + missing + "\" kann nicht erstellt werden. ", 0),
                  0u)
            << e.what();
    }
}

TEST(TreeFile, aFileMillionsOfLevelsDeepLoadsSavesAndFreesWithoutOverflow) {
    // Two million TBoolean nodes, each the left child of the one before:
    // 13 bytes per record ("TBoolean", true, left yes, right no).
    constexpr std::size_t kDepth = 2'000'000;
    const Bytes record = concat({shortString("TBoolean"), {9, 9, 8}});
    Bytes bytes;
    bytes.reserve(kDepth * record.size());
    for (std::size_t i = 0; i < kDepth; ++i)
        bytes.insert(bytes.end(), record.begin(), record.end());
    // The last two bytes of a record are its left and right flags. Without this change the load
    // would look for another record behind the end of the file and fail.
    bytes[bytes.size() - 2] = 8; // the last node has no left child

    TTempDir dir;
    writeFileBytes(dir.file("tief.tree"), bytes);
    TBinTree tree;
    tree.load(dir.file("tief.tree"));
    // count gives a 16-bit number that wraps: 2000000 - 30 * 65536 = 33920. depth does not wrap
    // but stops at 65535, so neither is the true size here. The byte comparison below is what
    // covers all the nodes.
    EXPECT_EQ(tree.count(), static_cast<std::uint16_t>(kDepth));
    EXPECT_EQ(tree.depth(), 65535);
    tree.save(dir.file("wieder.tree"));
    EXPECT_EQ(readFileBytes(dir.file("wieder.tree")), bytes);
    // Copying and comparing such chains: TBinTree.operationsOnADeepChain...
}

// Elements without saveValue or loadValue end the program.
using TreeFileDeathTest = ::testing::Test;

TEST_F(TreeFileDeathTest, elementsWithoutSaveValueOrLoadValueEndTheProgram) {
    TTempDir dir;
    TBinTree tree;
    tree.root = leaf(std::make_unique<TBase>());
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test
    // program. The last argument is a regular expression, hence the escaped dot.
    EXPECT_EXIT(
        tree.save(dir.file("a.tree")), ::testing::ExitedWithCode(EXIT_FAILURE),
        "TBase\\.saveValue wurde nicht überschrieben - das Programm wird daher abgebrochen");
    // TListe is found by its class name, unlike an unknown class, which would throw. The program
    // ends only when the element is to read its value and reaches the version in TBase.
    writeFileBytes(dir.file("b.tree"), concat({shortString("TListe"), {8, 8}}));
    EXPECT_EXIT(
        tree.load(dir.file("b.tree")), ::testing::ExitedWithCode(EXIT_FAILURE),
        "TBase\\.loadValue wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

} // namespace
