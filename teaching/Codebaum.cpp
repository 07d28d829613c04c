// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Codebaum.h"

#include <cstdio>
#include <ostream>
#include <utility>

// Copies the coder's linked tree into a vector of nodes joined by index, and derives code words,
// single paths, a bit total and a printable line from that form. codebaumVon does the copying;
// huffmanBaum lets the coder build a tree first and passes its root on, and the other functions
// only read the finished value. The tree walks keep their own stack, so a deep tree does not
// exhaust the call stack. They push the right child before the left, so nodes are taken in
// preorder.
TCodebaum codebaumVon(const TBinTreeNode* wurzel) {
    TCodebaum baum;
    if (wurzel == nullptr)
        return baum;
    // Each waiting node knows the parent that takes its index.
    struct Offen {
        const TBinTreeNode* knoten;
        int eltern;
        bool rechts;
    };
    std::vector<Offen> warten{{wurzel, -1, false}};
    while (!warten.empty()) {
        const Offen o = warten.back();
        warten.pop_back();
        // The index is fixed before the node is appended, and the parent is already stored. A root
        // with two leaves gives root 0, left 1, right 2.
        const int index = static_cast<int>(baum.knoten.size());
        if (o.eltern >= 0) {
            TKnoten& eltern = baum.knoten[static_cast<std::size_t>(o.eltern)];
            (o.rechts ? eltern.rechts : eltern.links) = index;
        }
        TKnoten k;
        const TbaumElement* element = baumElementVon(*o.knoten);
        k.h = element ? element->getHaeufigKeit() : 0;
        const bool kinder = o.knoten->getLeft() || o.knoten->getRight();
        // Only a childless node with an element keeps a character; an inner node gets -1 even if
        // its element has one.
        k.zeichen = !kinder && element ? element->getZeichen() : -1;
        baum.knoten.push_back(k);
        if (o.knoten->getRight())
            warten.push_back({o.knoten->getRight(), index, true});
        if (o.knoten->getLeft())
            warten.push_back({o.knoten->getLeft(), index, false});
    }
    return baum;
}

TCodebaum huffmanBaum(const std::array<std::uint32_t, 256>& haeufigkeit) {
    Tkomprimierung coder;
    coder.haeufigkeit = haeufigkeit;
    if (!coder.zweiZeichenVorhanden())
        return {};
    coder.erzeugeListe();
    coder.erzeugeBaum();
    // The values are copied while the local coder still owns the nodes.
    return codebaumVon(coder.baum->root.get());
}

TcodierTabelle codewoerter(const TCodebaum& baum) {
    TcodierTabelle tabelle;
    if (baum.leer())
        return tabelle;
    std::vector<std::pair<int, std::string>> stapel{{baum.wurzel(), std::string()}};
    while (!stapel.empty()) {
        auto [i, code] = std::move(stapel.back());
        stapel.pop_back();
        const TKnoten& k = baum.knoten[static_cast<std::size_t>(i)];
        // If a character sits on several leaves, the last one in preorder overwrites the earlier
        // words. A root that is itself a leaf gets an empty word.
        if (k.links < 0 && k.zeichen >= 0)
            tabelle[static_cast<std::size_t>(k.zeichen)] = code;
        if (k.rechts >= 0)
            stapel.emplace_back(k.rechts, code + '1');
        if (k.links >= 0)
            stapel.emplace_back(k.links, code + '0');
    }
    return tabelle;
}

std::string pfad(const TCodebaum& baum, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= baum.knoten.size())
        return {};
    // One pass finds every parent; then the path is walked upwards.
    std::vector<int> eltern(baum.knoten.size(), -1);
    for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
        if (baum.knoten[i].links >= 0)
            eltern[static_cast<std::size_t>(baum.knoten[i].links)] = static_cast<int>(i);
        if (baum.knoten[i].rechts >= 0)
            eltern[static_cast<std::size_t>(baum.knoten[i].rechts)] = static_cast<int>(i);
    }
    std::string bits;
    // The root has no parent, so the walk stops there and its own path is empty. Bits come out
    // lowest first: for a left child under the root's right child, '0' then '1', returned reversed
    // as "10".
    for (int k = index; eltern[static_cast<std::size_t>(k)] >= 0;) {
        const int e = eltern[static_cast<std::size_t>(k)];
        bits.push_back(baum.knoten[static_cast<std::size_t>(e)].links == k ? '0' : '1');
        k = e;
    }
    return {bits.rbegin(), bits.rend()};
}

std::uint64_t gesamtBits(const TCodebaum& baum) {
    std::uint64_t summe = 0;
    if (baum.leer())
        return summe;
    std::vector<std::pair<int, std::uint64_t>> stapel{{baum.wurzel(), 0}};
    while (!stapel.empty()) {
        const auto [i, tiefe] = stapel.back();
        stapel.pop_back();
        const TKnoten& k = baum.knoten[static_cast<std::size_t>(i)];
        // The depth has 64 bits, so the product is not cut to 32. Counts 3, 2, 1 at depths 1, 2, 2
        // give 3 + 4 + 2 = 9.
        if (k.blatt())
            summe += k.h * tiefe;
        if (k.rechts >= 0)
            stapel.emplace_back(k.rechts, tiefe + 1);
        if (k.links >= 0)
            stapel.emplace_back(k.links, tiefe + 1);
    }
    return summe;
}

std::string alsText(const TCodebaum& baum) {
    if (baum.leer())
        return "(leer)";
    std::string text;
    // A node is entered once for its opening and once more, as a negative
    // index, to close it.
    std::vector<int> stapel{baum.wurzel()};
    while (!stapel.empty()) {
        const int i = stapel.back();
        stapel.pop_back();
        if (i < 0) {
            text += "):" + std::to_string(baum.knoten[static_cast<std::size_t>(-i - 1)].h);
            continue;
        }
        // No space at the start or after an opening bracket; closing entries never get here. Two
        // leaves give ('a':1 'b':2):3.
        if (!text.empty() && text.back() != '(')
            text += ' ';
        const TKnoten& k = baum.knoten[static_cast<std::size_t>(i)];
        if (k.blatt()) {
            // Space and the quote itself go to the hex form, so a space shows as \x20.
            if (k.zeichen > 32 && k.zeichen < 127 && k.zeichen != '\'') {
                text += '\'';
                text += static_cast<char>(k.zeichen);
                text += '\'';
            } else if (k.zeichen >= 0) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(k.zeichen));
                text += hex;
            } else {
                text += '?';
            }
            text += ':' + std::to_string(k.h);
            continue;
        }
        text += '(';
        // Index 0 has no negative, hence the shift by one: 0 becomes -1, and -(-1) - 1 is 0 again.
        // Pushed before the children, it is popped after both subtrees are written.
        stapel.push_back(-i - 1);
        if (k.rechts >= 0)
            stapel.push_back(k.rechts);
        if (k.links >= 0)
            stapel.push_back(k.links);
    }
    return text;
}

std::ostream& operator<<(std::ostream& aus, const TCodebaum& baum) {
    return aus << alsText(baum);
}
