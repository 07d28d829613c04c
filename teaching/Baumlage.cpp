// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Baumlage.h"

#include <algorithm>
#include <cassert>
#include <utility>

TBaumLage baumLage(const TCodebaum& baum) {
    TBaumLage lage;
    if (baum.leer())
        return lage;
    lage.knoten.reserve(baum.knoten.size());

    // Preorder, left before right, so the leaves come in their left-to-right
    // order and take their slots as they are met.
    struct Offen {
        int index;
        int eltern;
        int tiefe;
        char bit;
    };
    std::vector<Offen> stapel{{baum.wurzel(), -1, 0, 0}};
    while (!stapel.empty()) {
        const Offen o = stapel.back();
        stapel.pop_back();
        assert(o.index >= 0 && static_cast<std::size_t>(o.index) < baum.knoten.size());
        // A value tree is a tree: it has no more places than nodes.
        assert(lage.knoten.size() < baum.knoten.size());
        const TKnoten& n = baum.knoten[static_cast<std::size_t>(o.index)];
        TKnotenLage k;
        k.index = o.index;
        k.eltern = o.eltern;
        k.tiefe = o.tiefe;
        k.bit = o.bit;
        k.blatt = n.blatt();
        if (k.blatt)
            k.x = lage.blaetter++;
        lage.maxTiefe = std::max(lage.maxTiefe, o.tiefe);
        const int platz = static_cast<int>(lage.knoten.size());
        lage.knoten.push_back(k);
        if (n.rechts >= 0)
            stapel.push_back({n.rechts, platz, o.tiefe + 1, '1'});
        if (n.links >= 0)
            stapel.push_back({n.links, platz, o.tiefe + 1, '0'});
    }

    // Children stand behind their parent in preorder, so walking backwards
    // places every child before its parent. A parent is centred between its
    // leftmost and its rightmost child; with one child it stands above it.
    std::vector<double> links(lage.knoten.size(), 0), rechts(lage.knoten.size(), 0);
    std::vector<bool> gesetzt(lage.knoten.size(), false);
    for (std::size_t i = lage.knoten.size(); i-- > 0;) {
        TKnotenLage& k = lage.knoten[i];
        if (!k.blatt)
            k.x = (links[i] + rechts[i]) / 2;
        if (k.eltern < 0)
            continue;
        const auto e = static_cast<std::size_t>(k.eltern);
        // Backwards, the right child is met first and the left one last.
        if (!gesetzt[e]) {
            rechts[e] = k.x;
            gesetzt[e] = true;
        }
        links[e] = k.x;
    }
    return lage;
}

std::string pfadCode(const TBaumLage& lage, std::size_t index) {
    std::string code;
    for (int i = static_cast<int>(index); i >= 0 && lage.knoten[i].eltern >= 0;
         i = lage.knoten[i].eltern)
        code.push_back(lage.knoten[i].bit);
    std::reverse(code.begin(), code.end());
    return code;
}
