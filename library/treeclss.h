// SPDX-License-Identifier: GPL-3.0-or-later
// Binary trees of elements: the node TBinTreeNode and the tree TBinTree.
#pragma once

#include "library/baseClss.h"
#include "platform/Bytestrom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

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

    // The recursions of the tree operations. They walk with explicit stacks,
    // since a tree read from a file may be millions of levels deep; where a
    // child's class may have its own form of a virtual operation, that form
    // is called for the child.
    // True when at every node the subtrees' depths differ by at most 1.
    static bool balanced(const TBinTreeNode* node);
    // Number of levels, 0 for nullptr; above 65535 it stays at 65535.
    static std::uint16_t depth(const TBinTreeNode* node);
    // The first element in preorder that compares 0 with the one sought.
    TBase* lookUp(TBase& sought);
    // writeValue of every element, left subtree, node, right subtree.
    void write();
    // Left and right exchanged at every node.
    static void swap(TBinTreeNode* node);
    // Draws the subtree in symmetric order; children stand levelStep lower
    // and half the spacing to either side.
    virtual void paint(platform::TCanvas& image, std::int32_t parentX, std::int32_t parentY,
                       std::int32_t x, std::int32_t y, std::int32_t levelStep,
                       std::int32_t lineOffset, std::int32_t spacing, bool elbow);

    std::unique_ptr<TBinTreeNode> left;
    std::unique_ptr<TBinTreeNode> right;
    std::unique_ptr<TBase> value;

    // The walking operations that a node class may replace.
    static constexpr unsigned kOwnCopy = 1;
    static constexpr unsigned kOwnCompare = 2;
    static constexpr unsigned kOwnPaint = 4;
    static constexpr unsigned kOwnAll = kOwnCopy | kOwnCompare | kOwnPaint;

  protected:
    // Which of copy, compare and paint this node's class replaces. The
    // walks call a child's own form only for these and walk every other
    // node themselves, so that no call recurses once per level. A class
    // that does not say is taken to replace all three; a class says with
    //   unsigned ownOperations() const override { return ownOperationsOf<ItsClass>(); }
    virtual unsigned ownOperations() const {
        return typeid(*this) == typeid(TBinTreeNode) ? 0 : kOwnAll;
    }
    // The operations that Node declares anew, for a node of exactly that
    // class; a class derived from it that does not say gets kOwnAll.
    template <class Node> unsigned ownOperationsOf() const {
        return typeid(*this) == typeid(Node) ? declaredOperations<Node>() : kOwnAll;
    }
    template <class Node> static constexpr unsigned declaredOperations();

  private:
    bool walksItself(unsigned operation) const { return (ownOperations() & operation) == 0; }
};

// The operations that Node or a class between it and TBinTreeNode
// declares anew, told by the class that &Node::op names.
template <class Node> constexpr unsigned TBinTreeNode::declaredOperations() {
    unsigned ops = 0;
    if (!std::is_same_v<decltype(&Node::copy), decltype(&TBinTreeNode::copy)>)
        ops |= kOwnCopy;
    if (!std::is_same_v<decltype(&Node::compare), decltype(&TBinTreeNode::compare)>)
        ops |= kOwnCompare;
    if (!std::is_same_v<decltype(&Node::paint), decltype(&TBinTreeNode::paint)>)
        ops |= kOwnPaint;
    return ops;
}

class TBinTree : public TBase {
    DECLARE_BITWERK_CLASS(TBinTree)
  public:
    TBinTree() = default;
    ~TBinTree() override = default;
    TBinTree(const TBinTree&) = delete;
    TBinTree& operator=(const TBinTree&) = delete;

    bool empty() const { return root == nullptr; }
    // A plain TBinTree with a deep copy of the nodes.
    std::unique_ptr<TBase> copy() override;
    std::unique_ptr<TBinTree> copyTree() { return static_unique_cast<TBinTree>(copy()); }
    // Class test, then structure: 0 or 2.
    int compare(TBase& other) override;
    bool balanced() const { return TBinTreeNode::balanced(root.get()); }
    std::uint16_t depth() const { return TBinTreeNode::depth(root.get()); }
    std::uint16_t count() const { return TBinTreeNode::count(root.get()); }
    // The element stays in the tree; nullptr when nothing matches.
    virtual TBase* lookUp(TBase& sought);
    void write();
    void paint(platform::TCanvas& image, std::int32_t x, std::int32_t y, std::int32_t levelStep,
               std::int32_t lineOffset, std::int32_t spacing, bool elbow);
    void swap() { TBinTreeNode::swap(root.get()); }
    // Called by writePlanes after each level; a tree class that lists its
    // levels provides it.
    virtual void newPlane();
    // writeValue of every element level by level, newPlane after each level.
    void writePlanes();
    // The tree file: node records in preorder. Errors carry their messages.
    // The old file stays whole until the new one is written in full.
    virtual void save(const std::string& fileName);
    // Replaces the root once the first element is read; on an error the
    // nodes read so far stay linked in.
    virtual void load(const std::string& fileName);
    // The same on a byte stream, a file's or memory.
    void save(platform::TByteSenke& stream);
    void load(platform::TByteQuelle& stream);

    std::unique_ptr<TBinTreeNode> root;
};

void registerTreeclss();
