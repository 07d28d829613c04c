// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Baumbau.h"

#include <algorithm>
#include <cassert>

// Builds a Huffman tree one merge at a time from places picked in a work list, and judges each
// pick. Nodes stay in knoten_, while liste_ holds the indices of the current roots in ascending
// weight. verbinde checks a pick and, if it is right, replaces two roots by their sum;
// rueckgaengig takes the last merge back from the saved lists. When one root is left, codebaumAus
// copies the nodes into a tree and stand compares it with the program's. programmVerbindungen
// plays the same steps by itself.
TBaumBau::TBaumBau(const THaeufigkeiten& haeufigkeit) {
    for (int c = 0; c < 256; ++c) {
        const std::uint32_t h = haeufigkeit[static_cast<std::size_t>(c)];
        if (h == 0)
            continue;
        knoten_.push_back({h, c, -1, -1});
        const int neu = static_cast<int>(knoten_.size()) - 1;
        // Before the first node that is not rarer, as the coder inserts.
        const auto platz = std::find_if(liste_.begin(), liste_.end(), [&](int k) {
            return knoten_[static_cast<std::size_t>(k)].h >= h;
        });
        // Equal counts end up in reverse order of their codes: a=2, b=2, c=1 gives the list c, b,
        // a.
        liste_.insert(platz, neu);
    }
}

// Places count from 1 and may come in either order. A refused pick returns before anything is
// changed, so the user can simply try again.
TBefund TBaumBau::verbinde(int platzA, int platzB) {
    TBefundVerbinden f;
    TBefund befund;
    const int anzahl = static_cast<int>(liste_.size());
    const auto gewichtAn = [&](int platz) {
        return knoten_[static_cast<std::size_t>(liste_[static_cast<std::size_t>(platz - 1)])].h;
    };
    // Must come first: the checks below read places 1 and 2, which need two roots.
    if (anzahl <= 1) {
        f.pruefung = TBefundVerbinden::Pruefung::SchonFertig;
        befund.fakten = f;
        return befund;
    }
    for (const int platz : {platzA, platzB}) {
        if (platz < 1 || platz > anzahl) {
            f.pruefung = TBefundVerbinden::Pruefung::KeinKnoten;
            f.platz = platz;
            f.knoten = anzahl;
            befund.fakten = f;
            return befund;
        }
    }
    if (platzA == platzB) {
        f.pruefung = TBefundVerbinden::Pruefung::DerselbeKnoten;
        f.platz = platzA;
        befund.fakten = f;
        befund.marken.push_back({TMarke::Ort::Listenplatz, platzA, 1, {}});
        return befund;
    }
    // The place in the list decides left and right, not the order of the clicks, so both orders
    // give the same tree.
    const int links = std::min(platzA, platzB);
    const int rechts = std::max(platzA, platzB);
    const std::uint64_t a = gewichtAn(links);
    const std::uint64_t b = gewichtAn(rechts);
    // The list is ascending, so its two smallest weights stand first.
    const std::uint64_t w1 = gewichtAn(1);
    const std::uint64_t w2 = gewichtAn(2);
    const std::uint64_t klein = std::min(a, b);
    const std::uint64_t gross = std::max(a, b);
    // Weights are compared, not places, so with 1, 2, 2 the places 1 and 3 are accepted. With 1,
    // 2, 3, picking 1 and 3 reports 3 against 1 and 2; with 1, 2, 2, picking places 2 and 3
    // reports 2 against 1.
    if (klein != w1 || gross != w2) {
        f.pruefung = TBefundVerbinden::Pruefung::NichtMinimal;
        // Two distinct nodes: the larger weight is at least w2. When it is
        // w2, the smaller one skipped w1.
        if (gross > w2) {
            f.gewicht = gross;
            f.kleinere = {w1, w2};
        } else {
            f.gewicht = klein;
            f.kleinere = {w1};
        }
        befund.fakten = f;
        befund.marken.push_back({TMarke::Ort::Listenplatz, a == f.gewicht ? links : rechts, 1, {}});
        return befund;
    }
    // Another node of weight w2 could have been taken instead.
    f.gleichstand = anzahl >= 3 && gewichtAn(3) == w2;

    // The list is saved before it changes. verlauf_, verbindungen_ and the merged nodes grow
    // together, one entry per merge, which is what lets rueckgaengig pop one of each.
    verlauf_.push_back(liste_);
    verbindungen_.emplace_back(platzA, platzB);
    TBauKnoten neu;
    neu.h = a + b;
    neu.links = liste_[static_cast<std::size_t>(links - 1)];
    neu.rechts = liste_[static_cast<std::size_t>(rechts - 1)];
    knoten_.push_back(neu);
    // The higher place goes first; erasing the lower one would shift it.
    liste_.erase(liste_.begin() + (rechts - 1));
    liste_.erase(liste_.begin() + (links - 1));
    const auto platz = std::find_if(liste_.begin(), liste_.end(), [&](int k) {
        return knoten_[static_cast<std::size_t>(k)].h >= neu.h;
    });
    // Taken before the insert, which invalidates the iterator. Merging 1 and 2 in the list 1, 2, 3
    // puts the new 3 before the old one, at place 1.
    const auto neuerPlatz = static_cast<int>(platz - liste_.begin()) + 1;
    liste_.insert(platz, static_cast<int>(knoten_.size()) - 1);

    f.gewichtA = a;
    f.gewichtB = b;
    f.summe = neu.h;
    f.neuerPlatz = neuerPlatz;
    befund.fakten = f;
    befund.marken.push_back({TMarke::Ort::Listenplatz, neuerPlatz, 1, {}});
    return befund;
}

bool TBaumBau::rueckgaengig() {
    if (verlauf_.empty())
        return false;
    liste_ = std::move(verlauf_.back());
    verlauf_.pop_back();
    verbindungen_.pop_back();
    // The merged node was the last one made.
    knoten_.pop_back();
    return true;
}

// The root lands in slot 0, and a negative root gives an empty tree. Slots are numbered anew in
// visiting order, so they differ from the indices in knoten.
TCodebaum codebaumAus(const std::vector<TBauKnoten>& knoten, int wurzel) {
    TCodebaum baum;
    if (wurzel < 0)
        return baum;
    // Preorder with an explicit stack; each entry knows its parent's slot.
    struct Offen {
        int knoten;
        int eltern;
        bool rechts;
    };
    std::vector<Offen> stapel{{wurzel, -1, false}};
    while (!stapel.empty()) {
        const Offen o = stapel.back();
        stapel.pop_back();
        const int index = static_cast<int>(baum.knoten.size());
        if (o.eltern >= 0) {
            TKnoten& e = baum.knoten[static_cast<std::size_t>(o.eltern)];
            (o.rechts ? e.rechts : e.links) = index;
        }
        const TBauKnoten& k = knoten[static_cast<std::size_t>(o.knoten)];
        baum.knoten.push_back({static_cast<std::uint32_t>(k.h), k.zeichen, -1, -1});
        // Right is pushed before left, so the left subtree is popped and numbered first.
        if (k.rechts >= 0)
            stapel.push_back({k.rechts, index, true});
        if (k.links >= 0)
            stapel.push_back({k.links, index, false});
    }
    return baum;
}

TCodebaum TBaumBau::baum() const {
    return fertig() ? codebaumAus(knoten_, liste_.front()) : TCodebaum{};
}

// Total bits and shape are reported separately, because ties allow different trees with the same
// total.
TBefund TBaumBau::stand(const TCodebaum& programm) const {
    TBefundVerbinden f;
    TBefund befund;
    if (!fertig()) {
        f.pruefung = TBefundVerbinden::Pruefung::NochNichtFertig;
        f.knoten = static_cast<int>(liste_.size());
        befund.fakten = f;
        return befund;
    }
    const TCodebaum meiner = baum();
    f.pruefung = TBefundVerbinden::Pruefung::Fertig;
    f.bits = gesamtBits(meiner);
    f.bitsProgramm = gesamtBits(programm);
    f.wieProgramm = meiner == programm;
    befund.fakten = f;
    return befund;
}

// Places 1 and 2 hold the two smallest weights, so no pick is refused. Every merge shortens the
// list by one: five characters give four merges, fewer than two give none.
std::vector<TVerbindung> programmVerbindungen(const THaeufigkeiten& haeufigkeit) {
    std::vector<TVerbindung> verbindungen;
    TBaumBau bau(haeufigkeit);
    while (bau.liste().size() > 1) {
        const TBefund b = bau.verbinde(1, 2);
        const auto& f = std::get<TBefundVerbinden>(b.fakten);
        assert(b.richtig());
        verbindungen.push_back({1, 2, f.gewichtA, f.gewichtB, f.summe, f.neuerPlatz});
    }
    return verbindungen;
}
