#include "teaching/Baumlage.h"

#include <algorithm>
#include <utility>

TBaumLage baumLage(const TBinTreeNode* wurzel) {
    TBaumLage lage;
    if (wurzel == nullptr)
        return lage;

    // Preorder, left before right, so the leaves come in their left-to-right
    // order and take their slots as they are met.
    struct Offen {
        const TBinTreeNode* knoten;
        int eltern;
        int tiefe;
        char bit;
    };
    std::vector<Offen> stapel{{wurzel, -1, 0, 0}};
    while (!stapel.empty()) {
        const Offen o = stapel.back();
        stapel.pop_back();
        TKnotenLage k;
        k.knoten = o.knoten;
        k.eltern = o.eltern;
        k.tiefe = o.tiefe;
        k.bit = o.bit;
        k.blatt = o.knoten->getLeft() == nullptr && o.knoten->getRight() == nullptr;
        if (k.blatt)
            k.x = lage.blaetter++;
        lage.maxTiefe = std::max(lage.maxTiefe, o.tiefe);
        const int index = static_cast<int>(lage.knoten.size());
        lage.knoten.push_back(k);
        if (o.knoten->getRight() != nullptr)
            stapel.push_back({o.knoten->getRight(), index, o.tiefe + 1, '1'});
        if (o.knoten->getLeft() != nullptr)
            stapel.push_back({o.knoten->getLeft(), index, o.tiefe + 1, '0'});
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
