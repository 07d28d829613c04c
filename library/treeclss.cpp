#include "library/treeclss.h"

#include <utility>
#include <vector>

DEFINE_BITWERK_CLASS(TBinTreeNode, TBase)
DEFINE_BITWERK_CLASS(TBinTree, TBase)

TBinTreeNode::TBinTreeNode(std::unique_ptr<TBinTreeNode> left, std::unique_ptr<TBase> value,
                           std::unique_ptr<TBinTreeNode> right)
    : left(std::move(left)), right(std::move(right)), value(std::move(value)) {}

TBinTreeNode::~TBinTreeNode() {
    if (!left && !right) return; // the element goes with the members
    // Post-order with an explicit stack: a node is freed once both of its
    // subtrees are gone, the left one first, so no destructor recurses.
    std::vector<std::unique_ptr<TBinTreeNode>> stack;
    if (right) stack.push_back(std::move(right));
    if (left) stack.push_back(std::move(left));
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

std::unique_ptr<TBase> TBinTreeNode::copy() {
    std::unique_ptr<TBinTreeNode> leftCopy;
    std::unique_ptr<TBinTreeNode> rightCopy;
    if (left) leftCopy = static_unique_cast<TBinTreeNode>(left->copy());
    if (right) rightCopy = static_unique_cast<TBinTreeNode>(right->copy());
    auto valueCopy = value->copy();
    return std::make_unique<TBinTreeNode>(std::move(leftCopy), std::move(valueCopy),
                                          std::move(rightCopy));
}

int TBinTreeNode::compare(TBase& other) {
    auto* b = dynamic_cast<TBinTreeNode*>(&other);
    if (b == nullptr) return kUnvergleichbar;
    auto pairMatches = [](TBinTreeNode* x, TBinTreeNode* y) {
        if (!x && !y) return true;
        if (!x || !y) return false;
        return x->compare(*y) == kGleich;
    };
    const bool leftMatches = pairMatches(left.get(), b->left.get());
    // The right pair is compared even when the left one did not match.
    const bool rightMatches = pairMatches(right.get(), b->right.get());
    if (leftMatches && rightMatches) {
        return value->compare(*b->value) == kGleich ? kGleich : kUnvergleichbar;
    }
    return kUnvergleichbar;
}

std::uint16_t TBinTreeNode::count(const TBinTreeNode* node) {
    std::uint16_t n = 0;
    std::vector<const TBinTreeNode*> stack;
    if (node) stack.push_back(node);
    while (!stack.empty()) {
        const TBinTreeNode* top = stack.back();
        stack.pop_back();
        ++n; // kept in 16 bits, as the result type says
        if (top->right) stack.push_back(top->right.get());
        if (top->left) stack.push_back(top->left.get());
    }
    return n;
}

void registerTreeclss() { registry::registerClass(TBinTree::staticClassInfo()); }
