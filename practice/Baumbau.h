// SPDX-License-Identifier: GPL-3.0-or-later
// "Baum bauen": the student's work list of subtrees. Nodes are identities,
// not weights: two nodes of weight 3 are two nodes. The list keeps the
// program's order, so that its places are the ones the program would show.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Befund.h"

#include <cstdint>
#include <utility>
#include <vector>

struct TBauKnoten {
    std::uint64_t h = 0;
    int zeichen = -1; // a leaf's character, -1 for a merged node
    int links = -1, rechts = -1;
};

class TBaumBau {
  public:
    // The leaves in the program's order: ascending by count, and at equal
    // counts the higher character code first.
    explicit TBaumBau(const THaeufigkeiten& haeufigkeit);

    const std::vector<TBauKnoten>& knoten() const { return knoten_; }
    // Indexes into knoten(), in list order; place p is liste()[p - 1].
    const std::vector<int>& liste() const { return liste_; }
    bool fertig() const { return liste_.size() == 1; }
    std::size_t schritte() const { return verlauf_.size(); }
    // The merges taken so far, each as the two places named, in order.
    const std::vector<std::pair<int, int>>& verbindungen() const { return verbindungen_; }

    // Merges the nodes at these places (from 1, in either order) when
    // their weights are the two smallest of the list as a multiset; the
    // one further left becomes the left child, and the new node goes
    // before the first node that is not rarer. Otherwise the list stays
    // as it was and the verdict says why.
    TBefund verbinde(int platzA, int platzB);
    // Takes back the last merge; false when there is none.
    bool rueckgaengig();

    // The finished tree; empty while more than one root is left.
    TCodebaum baum() const;
    // What "Prüfen" says: not finished yet, or finished with its bits
    // beside the program's tree.
    TBefund stand(const TCodebaum& programm) const;

  private:
    std::vector<TBauKnoten> knoten_;
    std::vector<int> liste_;
    std::vector<std::vector<int>> verlauf_; // the list before each merge
    std::vector<std::pair<int, int>> verbindungen_;
};

// The tree below a node of a list of building nodes, as values.
TCodebaum codebaumAus(const std::vector<TBauKnoten>& knoten, int wurzel);

// The merges of the program's own construction, with their places.
std::vector<TVerbindung> programmVerbindungen(const THaeufigkeiten& haeufigkeit);
