// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/treeclss.h"
#include "tests/library/RecordingCanvas.h"
#include "tests/library/testSupport.h"

#include "platform/Fehler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <signal.h>
#include <sys/resource.h>

namespace {

// Tests the binary tree and its nodes: ownership, copying, comparing, shape, search, output,
// painting and saving. Small trees come from leaf, node and completeTree, deep ones from the chain
// builders, and the results are read from gWriteLog, a recording canvas, a count of living
// elements or a file. Derived node classes check when a walk must call a node's own form and when
// it may pass through the node itself. Chains of up to a million nodes check that no operation,
// freeing included, recurses once per level.
std::unique_ptr<TBase> character(int c) {
    return std::make_unique<TChar>(static_cast<char>(c));
}

// The number is ignored; the parameter is there so that the function fits completeTree's make
// argument.
std::unique_ptr<TBase> counted(int) {
    return std::make_unique<TCounted>();
}

// A chain of n nodes, each the left child of the one before.
std::unique_ptr<TBinTreeNode> leftChain(int n, std::unique_ptr<TBase> (*make)(int)) {
    // Built from the bottom up, so the root holds 1 and the deepest node n. With n = 3 the leaf 3
    // comes first, then 2 above it, then 1. The loop needs no recursion, and n = 0 gives a null
    // chain.
    std::unique_ptr<TBinTreeNode> chain;
    for (int i = n; i >= 1; --i)
        chain = node(std::move(chain), make(i), nullptr);
    return chain;
}

TEST(TBinTreeNode, isEmptyOnlyForNull) {
    EXPECT_TRUE(TBinTreeNode::isEmpty(nullptr));
    EXPECT_FALSE(TBinTreeNode::isEmpty(leaf(integer(1)).get()));
    EXPECT_FALSE(TBinTreeNode::isEmpty(completeTree(integer).get()));
}

TEST(TBinTree, countsItsNodes) {
    TBinTree tree;
    EXPECT_EQ(tree.count(), 0);
    tree.root = leaf(integer(1));
    EXPECT_EQ(tree.count(), 1);
    // Assigning a new root frees the tree that was there before.
    tree.root = completeTree(integer);
    EXPECT_EQ(tree.count(), 7);
}

TEST(TBinTree, freeingFreesEveryElementOnceAndSetChildHandsTheOldOneBack) {
    {
        TBinTree tree;
        tree.root = completeTree(counted);
        ASSERT_EQ(TCounted::alive, 7);
        // Ownership of the detached subtree passes to old: the nodes 2, 4 and 5, which makes the
        // count of 3 below. Four nodes remain in the tree, so all 7 elements are still alive.
        auto old = tree.root->setLeft(nullptr);
        EXPECT_EQ(TCounted::alive, 7); // neither freed nor copied
        EXPECT_EQ(TBinTreeNode::count(old.get()), 3);
    }
    // Has to stand after the block, where both old and tree have been destroyed. A leak would
    // leave a positive number, a double free a negative one.
    EXPECT_EQ(TCounted::alive, 0);
}

TEST(TBinTreeNode, copyIsAPlainNodeTreeOfNewObjectsThatOutlivesTheOriginal) {
    // Both nodes are of a derived class, so a plain class name in the copy can't simply come from
    // the original.
    auto original = std::make_unique<TMyNode>(
        std::make_unique<TMyNode>(nullptr, integer(2), nullptr), integer(1), nullptr);
    auto copy = original->copyNode();
    EXPECT_STREQ(copy->className(), "TBinTreeNode");
    EXPECT_STREQ(copy->left->className(), "TBinTreeNode");
    EXPECT_NE(copy->value.get(), original->value.get());
    EXPECT_NE(copy->left.get(), original->left.get());
    // Node classes don't matter here: a plain node equals a TMyNode of the same shape and
    // elements. Whole trees are stricter and compare their class as well.
    EXPECT_EQ(copy->compare(*original), kGleich);
    // Freed before the copy is read, so an element or child that both shared would show up as a
    // use after free.
    original.reset();
    EXPECT_EQ(static_cast<TInteger*>(copy->left->value.get())->getValue(), 2);
}

TEST(TBinTreeNode, compareIsZeroOnlyForTheSameShapeWithEqualElements) {
    struct Case {
        const char* name;
        std::unique_ptr<TBinTreeNode> a, b;
        int expected;
    };
    // Nodes have no order. A smaller and a greater element both give kUnvergleichbar, so the
    // result tells only equal from not equal and can't be used for sorting.
    Case cases[] = {
        {"equal leaves", leaf(integer(1)), leaf(integer(1)), kGleich},
        {"smaller leaf gives 2", leaf(integer(1)), leaf(integer(2)), kUnvergleichbar},
        {"greater leaf gives 2", leaf(integer(3)), leaf(integer(2)), kUnvergleichbar},
        {"leaf against node with a child", leaf(integer(1)),
         node(leaf(integer(2)), integer(1), nullptr), kUnvergleichbar},
        {"node with a child against leaf", node(nullptr, integer(1), leaf(integer(2))),
         leaf(integer(1)), kUnvergleichbar},
        {"left child against right child", node(leaf(integer(2)), integer(1), nullptr),
         node(nullptr, integer(1), leaf(integer(2))), kUnvergleichbar},
        {"same shape, one element differs", completeTree(integer),
         node(node(leaf(integer(4)), integer(2), leaf(integer(5))), integer(1),
              node(leaf(integer(6)), integer(3), leaf(integer(8)))),
         kUnvergleichbar},
        {"same shape and elements", completeTree(integer), completeTree(integer), kGleich},
        {"elements of different classes", leaf(integer(1)), leaf(std::make_unique<TLongint>(1)),
         kUnvergleichbar},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->compare(*c.b), c.expected);
    }
}

TEST(TBinTreeNode, compareStillVisitsTheRightPairWhenTheLeftPairDiffers) {
    // The elements of both right subtrees are compared (and logged by
    // their writeValue-free compare) even though the left pair fails.
    struct TSpy : TLogInt {
        using TLogInt::TLogInt;
        // Logs the receiver's number before comparing. TSpy has no className of its own, so
        // sameClass inside TLogInt::compare still accepts two of them.
        int compare(TBase& other) override {
            gWriteLog.push_back(v);
            return TLogInt::compare(other);
        }
    };
    auto make = [](int l) {
        return node(leaf(std::make_unique<TSpy>(l)), std::make_unique<TSpy>(1),
                    leaf(std::make_unique<TSpy>(3)));
    };
    gWriteLog.clear();
    // The left pair is 2 against 9 and fails, the right pair is 3 against 3 and is equal. Both log
    // their receiver, giving 2, 3. The roots come last and, with a child pair already unequal, are
    // not compared, so no 1 appears.
    EXPECT_EQ(make(2)->compare(*make(9)), kUnvergleichbar);
    EXPECT_EQ(gWriteLog, (std::vector<int>{2, 3})); // left elements, right elements, root skipped
}

TEST(TBinTreeNode, copyAndCompareUseTheOwnFormsOfADerivedChildClass) {
    // A node kind that compares equal to anything and copies into a leaf.
    struct TLenient : TBinTreeNode {
        using TBinTreeNode::TBinTreeNode;
        int compare(TBase&) override { return kGleich; }
        // The result is itself a node, so it can take the child's place in the copied tree.
        std::unique_ptr<TBase> copy() override { return leaf(integer(99)); }
    };
    auto a = node(std::make_unique<TLenient>(leaf(integer(1)), integer(2), nullptr), integer(0),
                  nullptr);
    auto b = node(leaf(integer(5)), integer(0), nullptr);
    // The left child of a is the receiver and accepts anything, and the roots are both 0. Turned
    // round, the plain leaf 5 is the receiver and meets a node with a child, so the shapes differ.
    // The result of compare therefore depends on which side is asked.
    EXPECT_EQ(a->compare(*b), kGleich);
    EXPECT_EQ(b->compare(*a), kUnvergleichbar); // b's plain child compares structurally
    auto copy = a->copyNode();
    // The original has three nodes. The copy has two, because TLenient's own copy replaces its
    // whole subtree with the leaf 99.
    EXPECT_EQ(TBinTreeNode::count(copy.get()), 2);
    EXPECT_EQ(static_cast<TInteger*>(copy->left->value.get())->getValue(), 99);
}

TEST(TBinTree, copyIsAPlainTBinTreeEvenOfADerivedTree) {
    TPlaneTree tree;
    // An empty tree still gives a tree object, not null.
    auto emptyCopy = tree.copyTree();
    EXPECT_STREQ(emptyCopy->className(), "TBinTree");
    EXPECT_TRUE(emptyCopy->empty());

    tree.root = completeTree(integer);
    auto copy = tree.copyTree();
    EXPECT_STREQ(copy->className(), "TBinTree");
    EXPECT_EQ(copy->count(), 7);
    EXPECT_NE(copy->root.get(), tree.root.get());
    // The copy is of another class than the derived tree.
    EXPECT_EQ(tree.compare(*copy), kUnvergleichbar);
}

TEST(TBinTree, compareTakesClassEmptinessAndStructureIntoAccount) {
    TBinTree empty1, empty2, full;
    full.root = completeTree(integer);
    auto copy = full.copyTree();
    // Not a tree at all: compare must answer kUnvergleichbar for it instead of casting blindly.
    TInteger notATree(1);
    EXPECT_EQ(empty1.compare(empty2), kGleich);
    EXPECT_EQ(empty1.compare(full), kUnvergleichbar);
    EXPECT_EQ(full.compare(empty1), kUnvergleichbar);
    EXPECT_EQ(full.compare(*copy), kGleich);
    EXPECT_EQ(full.compare(notATree), kUnvergleichbar);
}

TEST(TBinTree, balancedAndDepthOnTheStatedShapes) {
    struct Case {
        const char* name;
        std::unique_ptr<TBinTreeNode> root;
        bool balanced;
        std::uint16_t depth;
    };
    // A node counts as balanced when the depths of its two subtrees differ by at most 1, and this
    // must hold at each node. In the last case the root has depths 3 and 2, which passes, but the
    // chain on its left has 2 and 0, which fails. The depth there is 3 plus the root, so 4.
    Case cases[] = {
        {"empty", nullptr, true, 0},
        {"root only", leaf(integer(1)), true, 1},
        {"one left child", node(leaf(integer(2)), integer(1), nullptr), true, 2},
        {"left chain of three", leftChain(3, integer), false, 3},
        {"complete three levels", completeTree(integer), true, 3},
        {"balanced at root, not below",
         node(leftChain(3, integer), integer(0), node(leaf(integer(5)), integer(4), nullptr)),
         false, 4},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBinTree tree;
        // Moves the nodes out of the table, so each case can run only once.
        tree.root = std::move(c.root);
        EXPECT_EQ(tree.balanced(), c.balanced);
        EXPECT_EQ(tree.depth(), c.depth);
    }
}

TEST(TBinTree, lookUpFindsTheFirstMatchInPreorder) {
    // Root 1; left subtree 2 -> (deep 5); right subtree 5 nearer the root.
    TBinTree tree;
    // The temporary element lives until the end of this statement, long enough for the search.
    EXPECT_EQ(tree.lookUp(*integer(1)), nullptr);
    tree.root = node(node(leaf(integer(5)), integer(2), nullptr), integer(1), leaf(integer(5)));
    TInteger five(5);
    // Compares addresses, since both fives have the same value. Preorder goes 1, 2, 5 on the left
    // before it gets to the right child, so the deeper five wins over the one nearer the root.
    EXPECT_EQ(tree.lookUp(five), tree.root->left->left->value.get());
    TInteger one(1);
    EXPECT_EQ(tree.lookUp(one), tree.root->value.get());
    TInteger absent(7);
    EXPECT_EQ(tree.lookUp(absent), nullptr);
    // Same number, different class: compare gives kUnvergleichbar and not kGleich, so the search
    // passes over it.
    TLongint otherClass(5);
    EXPECT_EQ(tree.lookUp(otherClass), nullptr);
}

TEST(TBinTree, writeIsInOrderAndWritePlanesListsLevelsWithNewPlaneAfterEach) {
    TPlaneTree tree;
    gWriteLog.clear();
    // On an empty tree neither call may log anything, not even the -1 of a level.
    tree.write();
    tree.writePlanes();
    EXPECT_TRUE(gWriteLog.empty());

    tree.root = completeTree(logInt);
    gWriteLog.clear();
    tree.write();
    EXPECT_EQ(gWriteLog, (std::vector<int>{4, 2, 5, 1, 6, 3, 7}));
    gWriteLog.clear();
    tree.writePlanes();
    // Each level is followed by -1, the last one too, so a tree of depth 3 has three marks.
    EXPECT_EQ(gWriteLog, (std::vector<int>{1, -1, 2, 3, -1, 4, 5, 6, 7, -1}));
    EXPECT_EQ(tree.count(), 7); // unchanged

    tree.root = leaf(logInt(9));
    gWriteLog.clear();
    tree.writePlanes();
    EXPECT_EQ(gWriteLog, (std::vector<int>{9, -1}));
}

TEST(TBinTree, writePlanesOfAnUnevenTreeKeepsLevelOrder) {
    TPlaneTree tree;
    // Node 2 lacks a left child and node 3 a right one. The gaps leave no trace in the log: the
    // third level is just 4, 5.
    tree.root = node(node(nullptr, logInt(2), leaf(logInt(4))), logInt(1),
                     node(leaf(logInt(5)), logInt(3), nullptr));
    gWriteLog.clear();
    tree.writePlanes();
    EXPECT_EQ(gWriteLog, (std::vector<int>{1, -1, 2, 3, -1, 4, 5, -1}));
}

TEST(TBinTree, swapMirrorsAndTwiceRestores) {
    TBinTree tree;
    tree.swap(); // empty: nothing
    // A single child makes the swap visible in the pointers: what was on the left must now be on
    // the right.
    tree.root = node(leaf(logInt(2)), logInt(1), nullptr);
    tree.swap();
    EXPECT_EQ(tree.root->left, nullptr);
    ASSERT_NE(tree.root->right, nullptr);

    tree.root = completeTree(logInt);
    auto original = tree.copyTree();
    tree.swap();
    // Mirroring at each level turns the in-order sequence 4 2 5 1 6 3 7 exactly around. Swapping
    // the root's children alone would give 6 3 7 1 4 2 5.
    EXPECT_EQ(inOrder(tree.root.get()), (std::vector<int>{7, 3, 6, 1, 5, 2, 4}));
    tree.swap();
    EXPECT_EQ(tree.compare(*original), kGleich);
}

TEST(TBinTree, paintDrawsInSymmetricOrderWithLinesToTheParent) {
    TBinTree tree;
    TRecordingCanvas canvas;
    tree.paint(canvas, 100, 10, 30, 5, 80, false);
    EXPECT_TRUE(canvas.calls.empty());

    tree.root = node(leaf(character('b')), character('a'), leaf(character('c')));
    // The root stands at 100,10. Its children are one level step of 30 lower, at y = 40, and half
    // of the spacing 80 to each side, at x = 60 and 140. Each child draws its line up to the
    // parent's x and to 5 below the parent's y, hence 100,15. The order is left child, root, right
    // child, and a child's line follows its text.
    tree.paint(canvas, 100, 10, 30, 5, 80, false);
    EXPECT_EQ(
        canvas.drawing(),
        (std::vector<std::string>{"text 60,40 b", "moveTo 60,40", "lineTo 100,15", "text 100,10 a",
                                  "text 140,40 c", "moveTo 140,40", "lineTo 100,15"}));
    // The recording canvas goes on collecting, so the first picture has to be cleared before the
    // second is drawn.
    canvas.calls.clear();
    tree.paint(canvas, 100, 10, 30, 5, 80, true); // elbow: horizontal, then vertical
    EXPECT_EQ(canvas.drawing(),
              (std::vector<std::string>{"text 60,40 b", "moveTo 60,40", "lineTo 100,40",
                                        "lineTo 100,15", "text 100,10 a", "text 140,40 c",
                                        "moveTo 140,40", "lineTo 100,40", "lineTo 100,15"}));
}

TEST(TBinTree, paintSpacingHalvesPerLevelAndLevelStepZeroDrawsNoLines) {
    TBinTree tree;
    tree.root = node(node(leaf(character('d')), character('b'), nullptr), character('a'), nullptr);
    TRecordingCanvas canvas;
    // Integer halving: 81 / 2 = 40 puts b at -40, then 40 / 2 = 20 puts d at -60. With level step
    // 0 all nodes share y = 0 and the lines are left out.
    tree.paint(canvas, 0, 0, 0, 0, 81, false);
    EXPECT_EQ(canvas.drawing(),
              (std::vector<std::string>{"text -60,0 d", "text -40,0 b", "text 0,0 a"}));
    canvas.calls.clear();
    // With no sideways distance left the nodes stand in one column at x = 7. Lines are still
    // drawn, because they depend on the level step and not on the spacing.
    tree.paint(canvas, 7, 0, 10, 0, 1, false); // half of 1 is 0
    EXPECT_EQ(canvas.drawing(),
              (std::vector<std::string>{"text 7,20 d", "moveTo 7,20", "lineTo 7,10", "text 7,10 b",
                                        "moveTo 7,10", "lineTo 7,0", "text 7,0 a"}));
}

TEST(TBinTree, paintCallsTheOwnPaintOfADerivedNodeClass) {
    struct TMarkedNode : TBinTreeNode {
        using TBinTreeNode::TBinTreeNode;
        // The coordinates used are the fourth and fifth parameters, the node's own position. The
        // expected result has no moveTo or lineTo, because drawing the line to the parent is part
        // of the paint form replaced here.
        void paint(platform::TCanvas& image, std::int32_t, std::int32_t, std::int32_t x,
                   std::int32_t y, std::int32_t, std::int32_t, std::int32_t, bool) override {
            image.textOut(x, y, "eigene");
        }
    };
    TBinTree tree;
    tree.root = node(std::make_unique<TMarkedNode>(nullptr, character('x'), nullptr),
                     character('a'), nullptr);
    TRecordingCanvas canvas;
    tree.paint(canvas, 50, 0, 10, 0, 40, false);
    EXPECT_EQ(canvas.drawing(), (std::vector<std::string>{"text 30,10 eigene", "text 50,0 a"}));
}

TEST(TBinTree, operationsOnADeepChainDoNotOverflowTheStack) {
    // Far deeper than the call stack would allow for recursions.
    constexpr int kDepth = 1'000'000;
    TBinTree tree;
    tree.root = leftChain(kDepth, integer);
    // depth stops at 65535, whereas count wraps around: 1,000,000 modulo 65536 is 16960. Neither
    // gives the true size of a tree this big.
    EXPECT_EQ(tree.depth(), 65535); // kept in 16 bits, held at the top
    EXPECT_FALSE(tree.balanced());
    EXPECT_EQ(tree.count(), static_cast<std::uint16_t>(kDepth));
    auto copy = tree.copyTree();
    EXPECT_EQ(tree.compare(*copy), kGleich);
    // This element sits in the deepest node, so the search has to walk the whole chain.
    TInteger last(kDepth);
    EXPECT_NE(tree.lookUp(last), nullptr);
    tree.swap();
    EXPECT_EQ(tree.root->left, nullptr);
    // The swap has turned the left chain into a right chain. The elements are the same, the shape
    // is not.
    EXPECT_EQ(tree.compare(*copy), kUnvergleichbar);
}

// A node class that replaces compare only (by its element alone, as the
// coder's nodes do), and says so; the walks still walk it for every other
// operation.
class TOwnCompareNode : public TBinTreeNode {
  public:
    using TBinTreeNode::TBinTreeNode;
    int compare(TBase& other) override {
        auto* node = dynamic_cast<TBinTreeNode*>(&other);
        // The children of both nodes are ignored, so nodes with different subtrees may be equal.
        // Both nodes must have an element, as value is followed without a check.
        return node ? value->compare(*node->value) : kUnvergleichbar;
    }

  protected:
    unsigned ownOperations() const override { return ownOperationsOf<TOwnCompareNode>(); }
};

// A left chain of derived nodes, alternately of a class that replaces
// nothing and one that replaces compare.
std::unique_ptr<TBinTreeNode> derivedChain(int n, std::unique_ptr<TBase> (*make)(int)) {
    std::unique_ptr<TBinTreeNode> chain;
    for (int i = n; i >= 1; --i) {
        // Even numbers get TMyNode, odd ones TOwnCompareNode. The root, number 1, therefore has
        // its own compare, and the class changes at each step down.
        if (i % 2 == 0)
            chain = std::make_unique<TMyNode>(std::move(chain), make(i), nullptr);
        else
            chain = std::make_unique<TOwnCompareNode>(std::move(chain), make(i), nullptr);
    }
    return chain;
}

std::unique_ptr<TBase> characterOf(int i) {
    // The remainder keeps the result between 'a' and 'z' for any i from 0 up: 1 gives b, 25 gives
    // z, 26 starts again at a.
    return character(static_cast<char>('a' + i % 26));
}

TEST(TBinTree, deepChainOfDerivedNodesIsWalkedWithoutRecursion) {
    constexpr int kDepth = 200'000;
    TPlaneTree tree;
    tree.root = derivedChain(kDepth, logInt);
    EXPECT_EQ(tree.depth(), 65535);
    EXPECT_FALSE(tree.balanced());
    // The expected number wraps in the same way as count does: 200,000 modulo 65536 is 3392.
    EXPECT_EQ(tree.count(), static_cast<std::uint16_t>(kDepth));
    auto copy = tree.copyTree();
    EXPECT_STREQ(copy->root->left->className(), "TBinTreeNode");
    EXPECT_EQ(copy->count(), static_cast<std::uint16_t>(kDepth));
    // The copy's plain root walks both chains; the original's root
    // compares by its own form.
    EXPECT_EQ(copy->root->compare(*tree.root), kGleich);
    // Here the receiver is a TOwnCompareNode, so only the two root elements, 1 and 1, are looked
    // at.
    EXPECT_EQ(tree.root->compare(*copy->root), kGleich);
    TLogInt last(kDepth);
    ASSERT_NE(tree.lookUp(last), nullptr);
    EXPECT_EQ(static_cast<TLogInt*>(tree.lookUp(last))->v, kDepth);
    gWriteLog.clear();
    tree.writePlanes();
    // A chain has one node per level, so each level adds its number and a -1. The last number is
    // therefore the entry before the last.
    ASSERT_EQ(gWriteLog.size(), 2u * kDepth);
    EXPECT_EQ(gWriteLog[0], 1);
    EXPECT_EQ(gWriteLog[2 * kDepth - 2], kDepth);
    gWriteLog.clear();

    TBinTree bild;
    bild.root = derivedChain(kDepth, characterOf);
    TRecordingCanvas canvas;
    bild.paint(canvas, 0, 0, 1, 0, 2, false);
    // For 200,000 nodes that is 200,000 texts plus a moveTo and a lineTo for each of the 199,999
    // nodes below the root, 599,998 calls in all. The level step must not be 0 here, or the lines
    // would be missing.
    EXPECT_EQ(canvas.drawing().size(), 3u * kDepth - 2); // a text each, a line below the root
    tree.root.reset();                                   // freeing, too, walks
    bild.root.reset();
}

TEST(TBinTree, aFailedSaveLeavesThePreviousFileWhole) {
    TTempDir dir;
    const std::string path = dir.file("baum.bin");
    TBinTree small;
    small.root = leaf(integer(1));
    small.save(path);
    // The bytes are kept in memory, since the failing save below aims at the same path.
    const auto before = readFileBytes(path);

    TBinTree large;
    large.root = leftChain(5000, integer); // far more than the limit below
    {
        // A write past the file size limit fails (EFBIG), as on a full disk.
        const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        // Only the soft limit is lowered. The hard limit keeps its value, so the process can raise
        // the soft one again afterwards.
        limited.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        // EXPECT and not ASSERT: a failure here must not leave the function before the limit and
        // the signal handler are put back.
        EXPECT_THROW(large.save(path), platform::EWriteError);
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(readFileBytes(path), before);
    // The folder belongs to this test alone, so any second entry would come from the failed save.
    int files = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        ++files;
    EXPECT_EQ(files, 1); // no new file left behind
    // The same tree to the same path, now without the limit: the earlier failure must not stand in
    // the way of a later save.
    large.save(path);
    TBinTree loaded;
    loaded.load(path);
    EXPECT_EQ(loaded.count(), 5000);
}

// Aborting base forms and element kinds without writeValue.
using TBinTreeDeathTest = ::testing::Test;

TEST_F(TBinTreeDeathTest, newPlaneInItsBaseFormEndsTheProgram) {
    TBinTree tree;
    // TLogInt can be written, so the program gets past the element and ends in newPlane, not in
    // writeValue.
    tree.root = leaf(logInt(1));
    EXPECT_EXIT(tree.writePlanes(), ::testing::ExitedWithCode(EXIT_FAILURE),
                "TBinTree\\.newPlane wurde nicht überschrieben");
}

TEST_F(TBinTreeDeathTest, writeOfValueKindsEndsAtTheFirstElementReached) {
    for (bool planes : {false, true}) {
        SCOPED_TRACE(planes);
        // TPlaneTree has its own newPlane, which leaves writeValue as the only form that can end
        // the program. write gets to the leaf 2 first and writePlanes to the root 1; both are
        // TInteger, which has no writeValue of its own.
        TPlaneTree tree;
        tree.root = node(leaf(integer(2)), integer(1), nullptr);
        EXPECT_EXIT(planes ? tree.writePlanes() : tree.write(),
                    ::testing::ExitedWithCode(EXIT_FAILURE),
                    "TBase\\.writeValue wurde nicht überschrieben");
    }
}

TEST_F(TBinTreeDeathTest, paintOfAKindOtherThanTCharEndsTheProgram) {
    TBinTree tree;
    // A single root has no line to a parent, so painting its element is what ends the program.
    tree.root = leaf(integer(1));
    TRecordingCanvas canvas;
    EXPECT_EXIT(tree.paint(canvas, 0, 0, 10, 0, 10, false), ::testing::ExitedWithCode(EXIT_FAILURE),
                "TBase\\.paintValue wurde nicht überschrieben");
}

} // namespace
