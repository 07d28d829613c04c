// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/listClss.h"
#include "tests/library/testSupport.h"

#include <gtest/gtest.h>

namespace {

// The values of a list of TInteger, front to back; leaves the cursor at
// the end.
std::vector<int> values(TListe& list) {
    std::vector<int> out;
    // Walks with the list's own cursor, so a test that cares about the position must check it
    // before calling this.
    for (list.first(); !list.atEnd(); list.next()) {
        // Not checked at run time: the list may hold nothing but TInteger.
        out.push_back(static_cast<TInteger*>(list.getElement())->getValue());
    }
    return out;
}

void fill(TListe& list, std::initializer_list<int> numbers) {
    for (int n : numbers) {
        // insert leaves the cursor on the new element, and next steps behind it. Without that step
        // each number would land before the one inserted last, and {1, 2, 3} would come out as 3,
        // 2, 1.
        list.insert(integer(n));
        list.next();
    }
}

TEST(TListe, newListIsEmptyAndAtEndAndToleratesNextAndRemove) {
    TListe list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.length(), 0);
    EXPECT_EQ(list.getElement(), nullptr);
    // With nothing to step over or to take out, both calls do nothing: the position stays 0 and no
    // error is raised.
    list.next();
    list.remove();
    EXPECT_EQ(list.position(), 0);
    EXPECT_TRUE(list.isEmpty());
}

TEST(TListe, insertWithoutNextPrependsAndInsertWithNextAppends) {
    TListe prepended;
    for (int n : {1, 2, 3}) {
        prepended.first();
        prepended.insert(integer(n));
    }
    EXPECT_EQ(values(prepended), (std::vector<int>{3, 2, 1}));

    TListe appended;
    fill(appended, {1, 2, 3});
    EXPECT_EQ(values(appended), (std::vector<int>{1, 2, 3}));
}

TEST(TListe, insertMakesTheNewElementCurrentWithoutMovingTheCursor) {
    TListe list;
    fill(list, {1, 3});
    // Index 1 is the element 3. The new 2 goes in front of it and takes over index 1, which moves
    // the 3 to index 2.
    list.moveTo(1);
    list.insert(integer(2));
    EXPECT_EQ(list.position(), 1);
    EXPECT_EQ(static_cast<TInteger*>(list.getElement())->getValue(), 2);
    list.next();
    EXPECT_EQ(static_cast<TInteger*>(list.getElement())->getValue(), 3);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
}

TEST(TListe, removeTakesTheCurrentElementAndTheFollowingOneBecomesCurrent) {
    TListe list;
    fill(list, {1, 2, 3});
    list.moveTo(1);
    list.remove();
    EXPECT_EQ(list.position(), 1);
    EXPECT_EQ(static_cast<TInteger*>(list.getElement())->getValue(), 3);
    // The cursor is on the last element, so no element follows it. The position stays 1, which is
    // now the length and thus the end.
    list.remove();
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(values(list), (std::vector<int>{1}));
}

TEST(TListe, moveToClampsTheIndex) {
    struct Case {
        std::int32_t index;
        std::uint16_t position;
        bool atEnd;
    };
    TListe list;
    fill(list, {10, 11, 12});
    // The upper limit is the length and not the last index: for three elements, 3 and 6 both give
    // position 3, which is the end. Negative numbers give the first element.
    for (const Case& c :
         {Case{-5, 0, false}, Case{0, 0, false}, Case{2, 2, false}, Case{3, 3, true},
          Case{6, 3, true}, Case{INT32_MIN, 0, false}, Case{INT32_MAX, 3, true}}) {
        SCOPED_TRACE(c.index);
        list.moveTo(c.index);
        EXPECT_EQ(list.position(), c.position);
        EXPECT_EQ(list.atEnd(), c.atEnd);
    }
}

TEST(TListe, the65536thInsertShowsTheMessageAndLeavesTheElementWithTheCaller) {
    TInfoRecorder recorder;
    TListe list;
    // No next is needed: each insert goes in at the head, where the cursor stays. The loop fills
    // the list exactly to its limit, which is also the largest 16-bit number.
    for (int i = 0; i < 65535; ++i)
        list.insert(integer(i));
    ASSERT_TRUE(recorder.messages.empty());
    auto refused = integer(-1);
    TBase* raw = refused.get();
    // std::move by itself moves nothing. The list takes the element over only when it accepts it,
    // so after a refusal the caller's pointer still owns it.
    list.insert(std::move(refused));
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"Die Liste ist voll - maximal 65535 Elemente"});
    EXPECT_EQ(list.length(), 65535);
    EXPECT_EQ(refused.get(), raw);
}

TEST(TListe, compareIsZeroOnlyForSameClassSameLengthAndEqualElements) {
    auto make = [](std::unique_ptr<TListe> list, std::initializer_list<int> numbers) {
        fill(*list, numbers);
        return list;
    };
    struct Case {
        const char* name;
        std::unique_ptr<TListe> a;
        std::unique_ptr<TListe> b;
        int expected;
    };
    // The result says only equal or not comparable, never which list is smaller. In the last row 2
    // against 3 would give an order for the elements, but the list does not pass it on.
    Case cases[] = {
        {"two empty lists", std::make_unique<TListe>(), std::make_unique<TListe>(), kGleich},
        {"TListe and TSortListe", std::make_unique<TListe>(), std::make_unique<TSortListe>(),
         kUnvergleichbar},
        {"equal elements", make(std::make_unique<TListe>(), {1, 2}),
         make(std::make_unique<TListe>(), {1, 2}), kGleich},
        {"shorter first", make(std::make_unique<TListe>(), {1}),
         make(std::make_unique<TListe>(), {1, 2}), kUnvergleichbar},
        {"longer first", make(std::make_unique<TListe>(), {1, 2}),
         make(std::make_unique<TListe>(), {1}), kUnvergleichbar},
        {"smaller element gives 2, not -1", make(std::make_unique<TListe>(), {1, 2}),
         make(std::make_unique<TListe>(), {1, 3}), kUnvergleichbar},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->compare(*c.b), c.expected);
    }
}

TEST(TListe, compareLeavesBothCursorsOnTheFirstDifferingPair) {
    TListe a;
    TListe b;
    fill(a, {1, 2, 3});
    fill(b, {1, 5, 3});
    // The walk stops at index 1, where 2 meets 5. Comparing therefore moves the cursors of both
    // lists, and code that relies on a position must set it again.
    EXPECT_EQ(a.compare(b), kUnvergleichbar);
    EXPECT_EQ(a.position(), 1);
    EXPECT_EQ(b.position(), 1);
}

TEST(TListe, copyOfASortListeIsATListeOfIndependentCopiesWithTheCursorAtTheSameIndex) {
    TSortListe original;
    for (int n : {3, 1, 2})
        original.insertSorted(integer(n));
    // The cursor is set away from both the head and the end, so the checks below can tell a kept
    // position from a reset one, in the copy and in the original.
    original.moveTo(2);
    auto copy = static_unique_cast<TListe>(original.copy());
    EXPECT_STREQ(copy->className(), "TListe");
    EXPECT_EQ(copy->position(), 2);
    EXPECT_EQ(original.position(), 2);
    copy->first();
    original.first();
    EXPECT_NE(copy->getElement(), original.getElement());
    EXPECT_EQ(values(*copy), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values(original), (std::vector<int>{1, 2, 3}));
}

TEST(TListe, copyToInsertsTheBlockAtTheTargetsCursor) {
    TListe source;
    fill(source, {1, 2});
    source.moveTo(1);
    TListe target;
    fill(target, {8, 9});
    target.moveTo(1);
    // The whole source is copied, not just the part from its cursor on: 1 and 2 both arrive,
    // between 8 and 9.
    source.copyTo(target);
    EXPECT_EQ(target.position(), 1); // the source's index, not behind the block
    EXPECT_EQ(source.position(), 1);
    EXPECT_EQ(values(target), (std::vector<int>{8, 1, 2, 9}));
}

TEST(TListe, clearFreesEveryElementAndPutsTheCursorAtTheHead) {
    {
        TListe list;
        for (int i = 0; i < 5; ++i)
            list.insert(std::make_unique<TCounted>());
        list.moveTo(3);
        ASSERT_EQ(TCounted::alive, 5);
        list.clear();
        EXPECT_EQ(TCounted::alive, 0);
        EXPECT_TRUE(list.isEmpty());
        EXPECT_EQ(list.position(), 0);
        // Gives the destructor something to free at the end of the block, and shows that a cleared
        // list can be used again.
        list.insert(std::make_unique<TCounted>());
    }
    EXPECT_EQ(TCounted::alive, 0); // the destructor frees what is left
}

TEST(TSortListe, insertSortedKeepsAscendingOrderAndPutsTheNewestOfEqualsFirst) {
    TSortListe list;
    std::vector<TBase*> fives;
    // The second 5 tests the order among equals, 1 must go to the head and 10 to the end. The 10
    // also shows that numbers are compared by value, since as text "10" would come before "3".
    for (int n : {5, 3, 9, 5, 1, 10}) {
        auto element = integer(n);
        // The address is noted before the move, because element is empty afterwards.
        if (n == 5)
            fives.push_back(element.get());
        list.insertSorted(std::move(element));
        EXPECT_EQ(list.getElement()->compare(*integer(n)), kGleich); // the new one is current
    }
    EXPECT_EQ(values(list), (std::vector<int>{1, 3, 5, 5, 9, 10}));
    list.moveTo(2);
    EXPECT_EQ(list.getElement(), fives[1]); // the later 5 before the earlier one
    list.next();
    EXPECT_EQ(list.getElement(), fives[0]);
}

TEST(TSortListe, insertSortedRefusesAnotherClassButAcceptsAnyIntoAnEmptyList) {
    TInfoRecorder recorder;
    TSortListe list;
    list.insertSorted(std::make_unique<TString>("a"));
    EXPECT_TRUE(recorder.messages.empty());
    auto other = integer(1);
    // The class of the elements already in the list decides: it holds a TString, so a TInteger is
    // refused. The refusal leaves the length and the cursor as they were.
    list.insertSorted(std::move(other));
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"In eine sortierte Liste können keine Exemplare "
                                       "unterschiedlicher Klassen eingefügt werden"});
    ASSERT_NE(other, nullptr); // still the caller's
    EXPECT_EQ(list.length(), 1);
    EXPECT_EQ(list.position(), 0);
}

} // namespace
