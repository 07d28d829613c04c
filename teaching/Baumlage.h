// SPDX-License-Identifier: GPL-3.0-or-later
// Where each node of a code tree stands in a drawing: leaves evenly spaced
// in their left-to-right order, each parent centred over its children, the
// root on top. A node's depth is the length of its code.
#pragma once

#include "library/treeclss.h"
#include "teaching/Codebaum.h"

#include <cstddef>
#include <string>
#include <vector>

struct TKnotenLage {
    // The node's index in the value tree.
    int index = -1;
    // Horizontal place in leaf slots: the i-th leaf from the left stands at i.
    double x = 0;
    int tiefe = 0;
    // Index of the parent in TBaumLage::knoten, -1 for the root.
    int eltern = -1;
    // The bit on the edge from the parent: '0' left, '1' right, 0 at the root.
    char bit = 0;
    // No children. An inner node of a damaged tree may have one child or none;
    // one without children takes a leaf slot of its own.
    bool blatt = false;
};

struct TBaumLage {
    // In preorder: a parent always comes before its children.
    std::vector<TKnotenLage> knoten;
    int blaetter = 0;
    int maxTiefe = 0;
};

// Walks with an explicit stack: a tree read from a code file may be 65,534
// levels deep or damaged.
TBaumLage baumLage(const TCodebaum& baum);

// The bits on the path from the root to the node with this index.
std::string pfadCode(const TBaumLage& lage, std::size_t index);
