// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/treeclss.h"

#include "library/filer.h"
#include "platform/Dateistrom.h"
#include "platform/Fehler.h"
#include "platform/Meldung.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

DEFINE_BITWERK_CLASS(TBinTreeNode, TBase)
DEFINE_BITWERK_CLASS(TBinTree, TBase)

TBinTreeNode::TBinTreeNode(std::unique_ptr<TBinTreeNode> left, std::unique_ptr<TBase> value,
                           std::unique_ptr<TBinTreeNode> right)
    : left(std::move(left)), right(std::move(right)), value(std::move(value)) {}

TBinTreeNode::~TBinTreeNode() {
    if (!left && !right)
        return; // the element goes with the members
    // Post-order with an explicit stack: a node is freed once both of its
    // subtrees are gone, the left one first, so no destructor recurses.
    std::vector<std::unique_ptr<TBinTreeNode>> stack;
    if (right)
        stack.push_back(std::move(right));
    if (left)
        stack.push_back(std::move(left));
    // The right subtree lies below the left one on the stack and is freed
    // after it.
    while (!stack.empty()) {
        TBinTreeNode* top = stack.back().get();
        if (top->left) {
            stack.push_back(std::move(top->left));
        } else if (top->right) {
            stack.push_back(std::move(top->right));
        } else {
            stack.pop_back();
        }
    }
}

std::unique_ptr<TBinTreeNode> TBinTreeNode::setLeft(std::unique_ptr<TBinTreeNode> node) {
    return std::exchange(left, std::move(node));
}

std::unique_ptr<TBinTreeNode> TBinTreeNode::setRight(std::unique_ptr<TBinTreeNode> node) {
    return std::exchange(right, std::move(node));
}

namespace {

std::unique_ptr<TBinTreeNode> asNode(std::unique_ptr<TBase> copy) {
    assert(dynamic_cast<TBinTreeNode*>(copy.get()) != nullptr);
    return static_unique_cast<TBinTreeNode>(std::move(copy));
}

} // namespace

std::unique_ptr<TBase> TBinTreeNode::copy() {
    // Post-order, as the recursion would run: left copy, right copy, then
    // the element's copy, each subtree in the form of its root's class.
    struct Frame {
        TBinTreeNode* source;
        int stage; // 0: left next, 1: right next, 2: node next
        std::unique_ptr<TBinTreeNode> leftCopy;
        std::unique_ptr<TBinTreeNode> rightCopy;
    };
    std::vector<Frame> stack;
    stack.push_back({this, 0, nullptr, nullptr});
    std::unique_ptr<TBinTreeNode> finished;
    while (true) {
        Frame& frame = stack.back();
        if (frame.stage < 2) {
            TBinTreeNode* child =
                frame.stage == 0 ? frame.source->left.get() : frame.source->right.get();
            std::unique_ptr<TBinTreeNode>& target =
                frame.stage == 0 ? frame.leftCopy : frame.rightCopy;
            ++frame.stage;
            if (child == nullptr)
                continue;
            if (child->walksItself(kOwnCopy)) {
                stack.push_back({child, 0, nullptr, nullptr}); // frame is stale now
            } else {
                target = asNode(child->copy());
            }
            continue;
        }
        auto valueCopy = frame.source->value->copy();
        finished = std::make_unique<TBinTreeNode>(std::move(frame.leftCopy), std::move(valueCopy),
                                                  std::move(frame.rightCopy));
        stack.pop_back();
        if (stack.empty())
            return finished;
        Frame& parent = stack.back();
        (parent.stage == 1 ? parent.leftCopy : parent.rightCopy) = std::move(finished);
    }
}

int TBinTreeNode::compare(TBase& other) {
    auto* b = dynamic_cast<TBinTreeNode*>(&other);
    if (b == nullptr)
        return kUnvergleichbar;
    // Post-order over node pairs: the left pair, then the right pair (also
    // when the left one did not match), then the elements when both match.
    struct Frame {
        TBinTreeNode* a;
        TBinTreeNode* b;
        int stage; // 0: left pair next, 1: right pair next, 2: elements next
        bool leftMatches;
        bool rightMatches;
    };
    std::vector<Frame> stack;
    stack.push_back({this, b, 0, false, false});
    while (true) {
        Frame& frame = stack.back();
        if (frame.stage < 2) {
            TBinTreeNode* x = frame.stage == 0 ? frame.a->left.get() : frame.a->right.get();
            TBinTreeNode* y = frame.stage == 0 ? frame.b->left.get() : frame.b->right.get();
            bool& matches = frame.stage == 0 ? frame.leftMatches : frame.rightMatches;
            ++frame.stage;
            if (x == nullptr || y == nullptr) {
                matches = x == nullptr && y == nullptr;
            } else if (x->walksItself(kOwnCompare)) {
                stack.push_back({x, y, 0, false, false}); // frame is stale now
            } else {
                matches = x->compare(*y) == kGleich;
            }
            continue;
        }
        const bool result = frame.leftMatches && frame.rightMatches &&
                            frame.a->value->compare(*frame.b->value) == kGleich;
        stack.pop_back();
        if (stack.empty())
            return result ? kGleich : kUnvergleichbar;
        Frame& parent = stack.back();
        (parent.stage == 1 ? parent.leftMatches : parent.rightMatches) = result;
    }
}

std::uint16_t TBinTreeNode::count(const TBinTreeNode* node) {
    std::uint16_t n = 0;
    std::vector<const TBinTreeNode*> stack;
    if (node)
        stack.push_back(node);
    while (!stack.empty()) {
        const TBinTreeNode* top = stack.back();
        stack.pop_back();
        ++n; // kept in 16 bits, as the result type says
        if (top->right)
            stack.push_back(top->right.get());
        if (top->left)
            stack.push_back(top->left.get());
    }
    return n;
}

namespace {

// Depths of the subtrees of every node, bottom up; calls atNode(depthLeft,
// depthRight) for each node and stops when it returns false. Returns the
// depth of the whole subtree, or nothing when stopped.
template <class AtNode>
bool walkDepths(const TBinTreeNode* node, std::uint64_t& depthOut, AtNode atNode) {
    depthOut = 0;
    if (node == nullptr)
        return true;
    struct Item {
        const TBinTreeNode* node;
        bool childrenDone;
    };
    std::vector<Item> stack{{node, false}};
    std::vector<std::uint64_t> depths; // results of finished subtrees
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        if (!item.childrenDone) {
            stack.push_back({item.node, true});
            if (item.node->right)
                stack.push_back({item.node->right.get(), false});
            if (item.node->left)
                stack.push_back({item.node->left.get(), false});
            continue;
        }
        // The left subtree finished first, so its depth lies below the right one's.
        std::uint64_t right = 0;
        std::uint64_t left = 0;
        if (item.node->right) {
            right = depths.back();
            depths.pop_back();
        }
        if (item.node->left) {
            left = depths.back();
            depths.pop_back();
        }
        if (!atNode(left, right))
            return false;
        depths.push_back(1 + std::max(left, right));
    }
    depthOut = depths.back();
    return true;
}

} // namespace

bool TBinTreeNode::balanced(const TBinTreeNode* node) {
    // Depth has no side effects, so testing every node bottom up gives the
    // same answer as the top-down test, in linear time.
    std::uint64_t ignored = 0;
    return walkDepths(node, ignored, [](std::uint64_t left, std::uint64_t right) {
        return (left > right ? left - right : right - left) <= 1;
    });
}

std::uint16_t TBinTreeNode::depth(const TBinTreeNode* node) {
    std::uint64_t levels = 0;
    walkDepths(node, levels, [](std::uint64_t, std::uint64_t) { return true; });
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(levels, 65535));
}

TBase* TBinTreeNode::lookUp(TBase& sought) {
    std::vector<TBinTreeNode*> stack{this};
    while (!stack.empty()) {
        TBinTreeNode* node = stack.back();
        stack.pop_back();
        if (node->value->compare(sought) == kGleich)
            return node->value.get();
        if (node->right)
            stack.push_back(node->right.get());
        if (node->left)
            stack.push_back(node->left.get());
    }
    return nullptr;
}

void TBinTreeNode::write() {
    std::vector<TBinTreeNode*> stack;
    TBinTreeNode* node = this;
    while (node != nullptr || !stack.empty()) {
        while (node != nullptr) {
            stack.push_back(node);
            node = node->left.get();
        }
        node = stack.back();
        stack.pop_back();
        node->value->writeValue();
        node = node->right.get();
    }
}

void TBinTreeNode::swap(TBinTreeNode* node) {
    std::vector<TBinTreeNode*> stack;
    if (node != nullptr)
        stack.push_back(node);
    while (!stack.empty()) {
        TBinTreeNode* top = stack.back();
        stack.pop_back();
        auto oldRight = top->setRight(nullptr);
        auto oldLeft = top->setLeft(std::move(oldRight));
        top->setRight(std::move(oldLeft));
        // The old left child (now right) is mirrored first.
        if (top->left)
            stack.push_back(top->left.get());
        if (top->right)
            stack.push_back(top->right.get());
    }
}

void TBinTreeNode::paint(platform::TCanvas& image, std::int32_t parentX, std::int32_t parentY,
                         std::int32_t x, std::int32_t y, std::int32_t levelStep,
                         std::int32_t lineOffset, std::int32_t spacing, bool elbow) {
    // Coordinates wrap like 32-bit registers instead of overflowing.
    auto add = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(a) + b);
    };
    struct Frame {
        TBinTreeNode* node;
        std::int32_t parentX, parentY, x, y, spacing;
        int stage; // 0: left child next, 1: the node and its right child next
    };
    std::vector<Frame> stack{{this, parentX, parentY, x, y, spacing, 0}};
    while (!stack.empty()) {
        const Frame frame = stack.back();
        const std::int32_t half = frame.spacing / 2;
        const std::int32_t childY = add(frame.y, levelStep);
        const bool leftStage = frame.stage == 0;
        TBinTreeNode* child = leftStage ? frame.node->left.get() : frame.node->right.get();
        const std::int32_t childX = leftStage ? add(frame.x, -half) : add(frame.x, half);
        if (leftStage) {
            stack.back().stage = 1;
        } else {
            stack.pop_back();
            frame.node->value->paintValue(image, frame.x, frame.y);
            if (frame.y != frame.parentY) {
                image.moveTo(frame.x, frame.y);
                if (elbow)
                    image.lineTo(frame.parentX, frame.y);
                image.lineTo(frame.parentX, add(frame.parentY, lineOffset));
            }
        }
        if (child == nullptr)
            continue;
        if (child->walksItself(kOwnPaint)) {
            stack.push_back({child, frame.x, frame.y, childX, childY, half, 0});
        } else {
            child->paint(image, frame.x, frame.y, childX, childY, levelStep, lineOffset, half,
                         elbow);
        }
    }
}

// ------------------------------------------------------------------ tree

std::unique_ptr<TBase> TBinTree::copy() {
    auto tree = std::make_unique<TBinTree>();
    if (root)
        tree->root = asNode(root->copy());
    return tree;
}

int TBinTree::compare(TBase& other) {
    auto* b = dynamic_cast<TBinTree*>(&other);
    if (b == nullptr || !sameClass(*this, other))
        return kUnvergleichbar;
    if (!root && !b->root)
        return kGleich;
    if (!root || !b->root)
        return kUnvergleichbar;
    return root->compare(*b->root) == kGleich ? kGleich : kUnvergleichbar;
}

TBase* TBinTree::lookUp(TBase& sought) {
    return root ? root->lookUp(sought) : nullptr;
}

void TBinTree::write() {
    if (root)
        root->write();
}

void TBinTree::paint(platform::TCanvas& image, std::int32_t x, std::int32_t y,
                     std::int32_t levelStep, std::int32_t lineOffset, std::int32_t spacing,
                     bool elbow) {
    // The root is its own parent and gets no line.
    if (root)
        root->paint(image, x, y, x, y, levelStep, lineOffset, spacing, elbow);
}

void TBinTree::newPlane() {
    platform::abortWithMessage("TBinTree.newPlane wurde nicht überschrieben");
}

void TBinTree::writePlanes() {
    if (!root)
        return;
    // Level by level over the nodes themselves; each element is written as
    // a copy of its own. Copying whole subtrees per level, as a queue of
    // copies would, costs the square of a deep tree's depth.
    std::vector<const TBinTreeNode*> level{root.get()};
    std::vector<const TBinTreeNode*> next;
    while (!level.empty()) {
        next.clear();
        for (const TBinTreeNode* node : level) {
            node->value->copy()->writeValue();
            if (node->left)
                next.push_back(node->left.get());
            if (node->right)
                next.push_back(node->right.get());
        }
        level.swap(next);
        newPlane();
    }
}

void TBinTree::save(const std::string& fileName) {
    platform::TReplacingFile file(fileName);
    save(file.stream());
    file.commit();
}

void TBinTree::save(platform::TByteSenke& stream) {
    TFilerWriter writer(stream);
    // Preorder with an explicit stack: a node, its left subtree, its right.
    std::vector<const TBinTreeNode*> stack;
    if (root)
        stack.push_back(root.get());
    while (!stack.empty()) {
        const TBinTreeNode* node = stack.back();
        stack.pop_back();
        // Every node holds an element; a broken tree is refused rather than
        // followed into a null element.
        if (node->value == nullptr)
            throw platform::EInvalidProperty();
        writer.putString(node->value->className());
        node->value->saveValue(writer);
        writer.putBoolean(node->left != nullptr);
        writer.putBoolean(node->right != nullptr);
        if (node->right)
            stack.push_back(node->right.get());
        if (node->left)
            stack.push_back(node->left.get());
    }
    writer.flush();
}

void TBinTree::load(const std::string& fileName) {
    platform::TFileStream stream = platform::TFileStream::openRead(fileName);
    load(static_cast<platform::TByteQuelle&>(stream));
    stream.close();
}

void TBinTree::load(platform::TByteQuelle& stream) {
    TFilerReader reader(stream);
    // The slots still to be filled, in preorder: the left slot of a node is
    // read before its right one. Each node is linked in before its subtrees
    // are read, so an error leaves the nodes read so far in place.
    std::vector<std::unique_ptr<TBinTreeNode>*> slots{&root};
    while (!slots.empty()) {
        std::unique_ptr<TBinTreeNode>* slot = slots.back();
        slots.pop_back();
        const std::string name = reader.fetchString();
        const TClassInfo& info = registry::findClass(name);
        std::unique_ptr<TPersistent> instance = registry::createInstance(info);
        // A registered class that is no element (TPersistent) cannot be one.
        if (dynamic_cast<TBase*>(instance.get()) == nullptr)
            throw platform::EClassNotFound(name);
        auto element = static_unique_cast<TBase>(std::move(instance));
        element->loadValue(reader);
        *slot = std::make_unique<TBinTreeNode>(nullptr, std::move(element), nullptr);
        TBinTreeNode* node = slot->get();
        const bool hasLeft = reader.fetchBoolean();
        const bool hasRight = reader.fetchBoolean();
        if (hasRight)
            slots.push_back(&node->right);
        if (hasLeft)
            slots.push_back(&node->left);
    }
}

void registerTreeclss() {
    registry::registerClass(TBinTree::staticClassInfo());
}
