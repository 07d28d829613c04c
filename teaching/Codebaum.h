// SPDX-License-Identifier: GPL-3.0-or-later
// A code tree as plain values: its nodes in a vector, children by index.
// The teaching models, the graders and the worksheets take it; it can be
// compared with == and printed, and nothing in it points into a coder.
#pragma once

#include "coder/Huffman.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct TKnoten {
    // The frequency; 0 in a tree read from a code file.
    std::uint32_t h = 0;
    // A node without children: its character code 0..255, or -1 when the
    // node holds no Huffman element (a damaged tree). A node with a child: -1.
    int zeichen = -1;
    int links = -1;
    int rechts = -1;

    bool blatt() const { return links < 0 && rechts < 0; }
    friend bool operator==(const TKnoten&, const TKnoten&) = default;
};

struct TCodebaum {
    // The root first, then preorder: a parent always stands before its
    // children, the left subtree before the right one.
    std::vector<TKnoten> knoten;

    bool leer() const { return knoten.empty(); }
    // Index of the root, -1 for an empty tree.
    int wurzel() const { return knoten.empty() ? -1 : 0; }
    friend bool operator==(const TCodebaum&, const TCodebaum&) = default;
};

// The coder's tree as values. Walks with a stack: a tree from a code file
// may be 65,535 levels deep.
TCodebaum codebaumVon(const TBinTreeNode* wurzel);

// The tree that the coder builds from these counts, with its tie-breaks;
// empty when fewer than two counts are non-zero.
TCodebaum huffmanBaum(const std::array<std::uint32_t, 256>& haeufigkeit);

// The code word of every character that has a leaf, as the coder's code
// table gives it: a node without a left child counts as a leaf. Empty for
// characters without one.
TcodierTabelle codewoerter(const TCodebaum& baum);

// The bits on the path from the root to the node with this index; one
// pass over the tree. For every leaf at once, codewoerter walks once.
std::string pfad(const TCodebaum& baum, int index);

// Σ h · depth over the leaves: the bits the tree's code gives its text.
std::uint64_t gesamtBits(const TCodebaum& baum);

// One line, preorder: a leaf as 'a':3 (other bytes as \xNN), an inner node
// as (left right):h. For test messages.
std::string alsText(const TCodebaum& baum);
std::ostream& operator<<(std::ostream& aus, const TCodebaum& baum);
