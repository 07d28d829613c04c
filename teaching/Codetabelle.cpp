#include "teaching/Codetabelle.h"

#include "teaching/Texte.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <utility>

const std::string kErklaerungKomprimierungsgrad = erklaerungKomprimierungsgrad();
const std::string kHinweisKeineHaeufigkeiten = hinweisKeineHaeufigkeiten();

namespace {

struct TBlatt {
    int index;
    std::size_t tiefe;
};

// What the rows need of the tree, in one walk with a stack (a damaged tree
// may be 65,534 levels deep): each node's parent, the node on its path at
// depth kAnfang (where a shortened word's first part ends), and the leaves
// in preorder.
struct TVermessung {
    std::vector<int> eltern;
    std::vector<int> anfangsKnoten;
    std::vector<TBlatt> blaetter;
};

TVermessung vermesse(const TCodebaum& baum) {
    TVermessung v;
    const std::size_t n = baum.knoten.size();
    v.eltern.assign(n, -1);
    v.anfangsKnoten.assign(n, -1);
    if (baum.leer())
        return v;
    std::vector<bool> gesehen(n, false);
    std::vector<std::pair<int, std::size_t>> stapel{{baum.wurzel(), 0}};
    while (!stapel.empty()) {
        const auto [i, tiefe] = stapel.back();
        stapel.pop_back();
        const auto u = static_cast<std::size_t>(i);
        // A value tree is a tree: no node is reached twice.
        assert(!gesehen[u]);
        if (gesehen[u])
            continue;
        gesehen[u] = true;
        const int e = v.eltern[u];
        v.anfangsKnoten[u] =
            tiefe <= TCodewort::kAnfang ? i : v.anfangsKnoten[static_cast<std::size_t>(e)];
        const TKnoten& k = baum.knoten[u];
        if (k.blatt() && k.zeichen >= 0)
            v.blaetter.push_back({i, tiefe});
        // Right pushed first, so that the left subtree comes first.
        for (const int kind : {k.rechts, k.links}) {
            if (kind < 0)
                continue;
            assert(static_cast<std::size_t>(kind) < n);
            v.eltern[static_cast<std::size_t>(kind)] = i;
            stapel.emplace_back(kind, tiefe + 1);
        }
    }
    return v;
}

char bitZu(const TCodebaum& baum, int eltern, int kind) {
    return baum.knoten[static_cast<std::size_t>(eltern)].links == kind ? '0' : '1';
}

// The last `anzahl` bits of the path that ends at `knoten`, into `ziel`.
void bitsBis(const TCodebaum& baum, const std::vector<int>& eltern, int knoten, std::size_t anzahl,
             std::string& ziel) {
    ziel.assign(anzahl, '?');
    for (std::size_t i = anzahl; i > 0; --i) {
        const int e = eltern[static_cast<std::size_t>(knoten)];
        assert(e >= 0);
        ziel[i - 1] = bitZu(baum, e, knoten);
        knoten = e;
    }
}

TCodewort codewortVon(const TCodebaum& baum, const TVermessung& v, const TBlatt& blatt) {
    TCodewort wort;
    wort.blatt = blatt.index;
    wort.laenge = blatt.tiefe;
    if (blatt.tiefe <= TCodewort::kGanzBis) {
        bitsBis(baum, v.eltern, blatt.index, blatt.tiefe, wort.zelle);
        return wort;
    }
    // Only the two ends are walked: the whole word may be 65,534 bits.
    std::string anfang, ende;
    bitsBis(baum, v.eltern, v.anfangsKnoten[static_cast<std::size_t>(blatt.index)],
            TCodewort::kAnfang, anfang);
    bitsBis(baum, v.eltern, blatt.index, TCodewort::kEnde, ende);
    wort.zelle = codewortGekuerzt(anfang, ende, blatt.tiefe);
    return wort;
}

void berechneKennzahlen(TCodeTabelle& tabelle) {
    TKennzahlen& k = tabelle.kennzahlen;
    k.verschiedeneZeichen = tabelle.haeufigkeitenBekannt ? static_cast<int>(tabelle.zeilen.size())
                                                         : static_cast<int>(tabelle.zeichenImBaum);
    if (k.verschiedeneZeichen > 1)
        k.bitsProZeichenFest =
            static_cast<int>(std::ceil(std::log2(static_cast<double>(k.verschiedeneZeichen))));
    if (!tabelle.haeufigkeitenBekannt || k.anzahlZeichen == 0)
        return;
    const auto n = static_cast<double>(k.anzahlZeichen);
    for (TCodeZeile& zeile : tabelle.zeilen) {
        const std::size_t l = zeile.codewort.laenge;
        zeile.relativ = static_cast<double>(zeile.haeufigkeit) / n;
        zeile.anteil = zeile.relativ * static_cast<double>(l);
        k.entropie -= zeile.relativ * std::log2(zeile.relativ);
        k.mittlereLaenge += zeile.anteil;
        k.bitsHuffman += zeile.haeufigkeit * l;
    }
    if (k.mittlereLaenge > 0)
        k.effizienz = 100 * k.entropie / k.mittlereLaenge;
    k.redundanz = k.mittlereLaenge - k.entropie;
    k.bitsFest = k.anzahlZeichen * static_cast<std::uint64_t>(k.bitsProZeichenFest);
    k.bitsAscii = 8 * k.anzahlZeichen;
}

} // namespace

TCodeTabelle codeTabelle(const std::optional<THaeufigkeiten>& haeufigkeit, TCodebaum baum,
                         std::optional<std::int32_t> komprimierungsgrad) {
    TCodeTabelle tabelle;
    if (baum.leer())
        return tabelle;
    TVermessung v = vermesse(baum);

    // The coder's code table takes a character's word from its last leaf
    // in preorder; a damaged tree may hold a character on many.
    std::array<int, 256> letztes;
    letztes.fill(-1);
    for (std::size_t b = 0; b < v.blaetter.size(); ++b) {
        const auto c = static_cast<std::size_t>(
            baum.knoten[static_cast<std::size_t>(v.blaetter[b].index)].zeichen);
        if (letztes[c] < 0)
            ++tabelle.zeichenImBaum;
        letztes[c] = static_cast<int>(b);
    }
    tabelle.blaetter = v.blaetter.size();

    tabelle.haeufigkeitenBekannt = haeufigkeit.has_value();
    if (haeufigkeit) {
        for (std::size_t c = 0; c < 256; ++c) {
            if ((*haeufigkeit)[c] == 0)
                continue;
            TCodeZeile zeile;
            zeile.zeichen = static_cast<unsigned char>(c);
            zeile.haeufigkeit = (*haeufigkeit)[c];
            if (letztes[c] >= 0)
                zeile.codewort =
                    codewortVon(baum, v, v.blaetter[static_cast<std::size_t>(letztes[c])]);
            tabelle.zeilen.push_back(std::move(zeile));
            tabelle.kennzahlen.anzahlZeichen += (*haeufigkeit)[c];
        }
    } else {
        tabelle.zeilen.reserve(v.blaetter.size());
        for (const TBlatt& blatt : v.blaetter) {
            TCodeZeile zeile;
            zeile.zeichen = static_cast<unsigned char>(
                baum.knoten[static_cast<std::size_t>(blatt.index)].zeichen);
            zeile.codewort = codewortVon(baum, v, blatt);
            tabelle.zeilen.push_back(std::move(zeile));
        }
    }
    std::stable_sort(tabelle.zeilen.begin(), tabelle.zeilen.end(),
                     [](const TCodeZeile& a, const TCodeZeile& b) {
                         if (a.haeufigkeit != b.haeufigkeit)
                             return a.haeufigkeit > b.haeufigkeit;
                         return a.zeichen < b.zeichen;
                     });
    berechneKennzahlen(tabelle);
    // The ratio belongs to an encoding, which always has counts.
    if (tabelle.haeufigkeitenBekannt && tabelle.kennzahlen.anzahlZeichen > 0)
        tabelle.kennzahlen.komprimierungsgrad = komprimierungsgrad;
    tabelle.baum = std::move(baum);
    tabelle.eltern = std::move(v.eltern);
    return tabelle;
}

TCodeTabelle codeTabelle(const Tkomprimierung& coder) {
    if (coder.baum == nullptr || coder.baum->empty())
        return {};
    TCodebaum baum = codebaumVon(coder.baum->root.get());
    // After "Laden" the tree is the file's, while the counts may still be
    // those of an earlier text: the tree decides. A tree read from a code
    // file carries frequency 0 in every node; one built from counts carries
    // at least 2 in its root.
    const bool bekannt = baum.knoten.front().h != 0;
    std::optional<std::int32_t> grad;
    // The ratio belongs to an encoding that went through to the end.
    if (bekannt && coder.fehler == Tkomprimierung::kOk && coder.zeichenAnzahl > 0)
        grad = coder.getKomprimierungsgrad();
    return codeTabelle(bekannt ? std::optional<THaeufigkeiten>(coder.haeufigkeit) : std::nullopt,
                       std::move(baum), grad);
}

void codewort(const TCodeTabelle& tabelle, const TCodeZeile& zeile, std::string& ziel) {
    if (zeile.codewort.blatt < 0) {
        ziel.clear();
        return;
    }
    bitsBis(tabelle.baum, tabelle.eltern, zeile.codewort.blatt, zeile.codewort.laenge, ziel);
}

std::string codewort(const TCodeTabelle& tabelle, const TCodeZeile& zeile) {
    std::string wort;
    codewort(tabelle, zeile, wort);
    return wort;
}
