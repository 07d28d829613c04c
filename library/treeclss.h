// Binary trees of elements: the node TBinTreeNode and the tree TBinTree.
#pragma once

#include "library/baseClss.h"

#include <cstdint>
#include <memory>
#include <string>

class TBinTreeNode : public TBase {
    DECLARE_BITWERK_CLASS(TBinTreeNode)
  public:
    TBinTreeNode() = default;
    // Note the order: the element stands between the two children.
    TBinTreeNode(std::unique_ptr<TBinTreeNode> left, std::unique_ptr<TBase> value,
                 std::unique_ptr<TBinTreeNode> right);
    // Frees the left subtree, the right subtree, then the element, without
    // recursing: a tree from a file may be arbitrarily deep.
    ~TBinTreeNode() override;

    static bool isEmpty(const TBinTreeNode* node) { return node == nullptr; }
    TBinTreeNode* getLeft() const { return left.get(); }
    TBinTreeNode* getRight() const { return right.get(); }
    TBase* getValue() const { return value.get(); }
    // Set a child and hand the previous one back, neither freed nor copied.
    std::unique_ptr<TBinTreeNode> setLeft(std::unique_ptr<TBinTreeNode> node);
    std::unique_ptr<TBinTreeNode> setRight(std::unique_ptr<TBinTreeNode> node);

    // A plain TBinTreeNode with copies of both subtrees and of every element.
    std::unique_ptr<TBase> copy() override;
    std::unique_ptr<TBinTreeNode> copyNode() { return static_unique_cast<TBinTreeNode>(copy()); }
    // 0 for the same shape with elements that compare 0, else 2.
    int compare(TBase& other) override;
    // Number of nodes in the subtree, kept in 16 bits; 0 for nullptr.
    static std::uint16_t count(const TBinTreeNode* node);

    std::unique_ptr<TBinTreeNode> left;
    std::unique_ptr<TBinTreeNode> right;
    std::unique_ptr<TBase> value;
};

class TBinTree : public TBase {
    DECLARE_BITWERK_CLASS(TBinTree)
  public:
    TBinTree() = default;
    ~TBinTree() override = default;
    TBinTree(const TBinTree&) = delete;
    TBinTree& operator=(const TBinTree&) = delete;

    bool empty() const { return root == nullptr; }
    std::uint16_t count() const { return TBinTreeNode::count(root.get()); }

    std::unique_ptr<TBinTreeNode> root;
};

void registerTreeclss();
