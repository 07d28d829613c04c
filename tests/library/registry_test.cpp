// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/baseClss.h"
#include "library/listClss.h"
#include "library/treeclss.h"
#include "platform/Fehler.h"
#include "tests/library/testSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the class registry, the name test sameClass, and the TBase forms that end the program.
// The registry outlives a single test, so what one test registers is still there for the next.
// Names run through findClass to a class info and from there through createInstance to an object.
// The death tests run the fatal call in a child process, so the test program itself goes on.
TEST(Registry, holdsTheLibraryClassesInStartUpOrderWithTheirAncestorsFirst) {
    const std::vector<std::string> expected{
        "TPersistent", "TBase",   "TChar",    "TString", "TInteger",   "TInt64",
        "TByte",       "TWord",   "TLongint", "TReal",   "TExtended",  "TBoolean",
        "TTColor",     "TTBruch", "TBinTree", "TListe",  "TSortListe", "TSortableListe"};
    const auto names = registry::registeredNames();
    // Stops before the range below would reach past the end of names. Only the front part is
    // compared, so classes registered later may follow it.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + expected.size()), expected);
}

TEST(Registry, registeringAClassEntersItsAncestorsOnceAndTwiceChangesNothing) {
    // Requires that nothing in this process has registered TPlaneTree before, or the count would
    // not grow by one.
    const auto before = registry::registeredNames().size();
    registry::registerClass(TPlaneTree::staticClassInfo());
    registry::registerClass(TPlaneTree::staticClassInfo());
    const auto names = registry::registeredNames();
    EXPECT_EQ(names.size(), before + 1); // TBinTree and its ancestors are there already
    EXPECT_EQ(names.back(), "TPlaneTree");
}

TEST(Registry, findsNamesWithoutRegardToAsciiCaseAndMakesZeroedInstances) {
    for (const char* name : {"TInteger", "tinteger", "TINTEGER", "tInTeGeR"}) {
        SCOPED_TRACE(name);
        const TClassInfo& info = registry::findClass(name);
        EXPECT_STREQ(info.name, "TInteger");
        auto instance = registry::createInstance(info);
        // The cast shows that the object really is a TInteger, not just one that reports the name;
        // the null check must come before getValue.
        auto* element = dynamic_cast<TInteger*>(instance.get());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getValue(), 0);
    }
}

TEST(Registry, unknownAndUnregisteredNamesFailWithTheNameLookedFor) {
    // The last name differs from a registered one by a trailing space only: the search ignores
    // case but does not trim.
    for (const char* name : {"TUnbekannt", "TBinTreeNode", "TListNode", "", "TInteger "}) {
        SCOPED_TRACE(name);
        try {
            registry::findClass(name);
            ADD_FAILURE() << "no error";
        } catch (const platform::EClassNotFound& e) {
            // Compared as a whole string, so the message has to repeat the name exactly as it was
            // passed in, neither upper-cased nor trimmed.
            EXPECT_EQ(std::string(e.what()), std::string("Klasse ") + name + " nicht gefunden");
        }
    }
}

TEST(ClassTest, comparesClassNamesAfterUpperCasing) {
    // Unrelated to TInteger in C++, but its name upper-cases to TINTEGER just the same. sameClass
    // goes by the name alone, so a true result does not prove that a cast will succeed.
    struct TLower : TBase {
        const char* className() const override { return "tinteger"; }
    };
    EXPECT_TRUE(sameClass(TInteger(1), TInteger(2)));
    EXPECT_TRUE(sameClass(TInteger(1), TLower()));
    EXPECT_FALSE(sameClass(TInteger(1), TLongint(1)));
    EXPECT_FALSE(sameClass(TBinTree(), TPlaneTree()));
}

// The base forms show their message and end the program.
using TBaseDeathTest = ::testing::Test;

TEST_F(TBaseDeathTest, everyBaseFormShowsItsMessageAndEndsTheProgram) {
    struct Case {
        const char* operation;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*call)(TBase&);
    };
    const Case cases[] = {
        {"writeValue", [](TBase& b) { b.writeValue(); }},
        {"compare", [](TBase& b) { b.compare(b); }},
        {"copy", [](TBase& b) { b.copy(); }},
        {"paintValue",
         [](TBase& b) {
             // Its overrides do nothing, since paintValue of the base must end the program
             // whatever canvas it gets.
             struct : platform::TCanvas {
                 void setFontName(const std::string&) override {}
                 void setFontSize(int) override {}
                 void setFontColor(platform::TColor) override {}
                 void setFontStyle(platform::TFontStyles) override {}
                 void setPenColor(platform::TColor) override {}
                 void moveTo(std::int32_t, std::int32_t) override {}
                 void lineTo(std::int32_t, std::int32_t) override {}
                 void textOut(std::int32_t, std::int32_t, const std::string&) override {}
             } canvas;
             b.paintValue(canvas, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        TBase base;
        // The dot is escaped because the text is a regular expression, matched against what the
        // child process writes to stderr.
        EXPECT_EXIT(c.call(base), ::testing::ExitedWithCode(EXIT_FAILURE),
                    std::string("TBase\\.") + c.operation +
                        " wurde nicht überschrieben - das Programm wird daher abgebrochen");
    }
}

TEST_F(TBaseDeathTest, writeValueOfAValueKindEndsTheProgram) {
    TInteger value(5);
    EXPECT_EXIT(
        value.writeValue(), ::testing::ExitedWithCode(EXIT_FAILURE),
        "TBase\\.writeValue wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

TEST_F(TBaseDeathTest, compareOfAnElementWithoutItsOwnCompareEndsTheProgramInASortedInsert) {
    TSortListe list;
    // Must stay outside EXPECT_EXIT: in an empty list there is nothing to compare with, so this
    // insert returns. The second one meets this element and calls compare.
    list.insertSorted(std::make_unique<TBase>());
    EXPECT_EXIT(list.insertSorted(std::make_unique<TBase>()),
                ::testing::ExitedWithCode(EXIT_FAILURE),
                "TBase\\.compare wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

} // namespace
