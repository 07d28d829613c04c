// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Codetabelle.h"

#include "teaching/Texte.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

const std::string kErklaerungKomprimierungsgrad = erklaerungKomprimierungsgrad();
const std::string kHinweisKeineHaeufigkeiten = hinweisKeineHaeufigkeiten();

namespace {

struct TBlatt {
    int index;
    std::size_t tiefe;
};

using TWeg = TCodeTabelle::TWeg;

// What the rows need of the tree, in one walk with a stack (a damaged tree
// may be 65,534 levels deep): each node's way up, the node on its path at
// depth kAnfang (where a shortened word's first part ends), and the leaves
// in preorder.
struct TVermessung {
    std::vector<TWeg> wege;
    std::vector<int> anfangsKnoten;
    std::vector<TBlatt> blaetter;
};

TVermessung vermesse(const TCodebaum& baum) {
    TVermessung v;
    const std::size_t n = baum.knoten.size();
    v.wege.assign(n, {});
    v.anfangsKnoten.assign(n, -1);
    if (baum.leer())
        return v;
    std::vector<bool> gesehen(n, false);
    v.wege[static_cast<std::size_t>(baum.wurzel())].stamm = baum.wurzel();
    std::vector<int> stapel{baum.wurzel()};
    while (!stapel.empty()) {
        const int i = stapel.back();
        stapel.pop_back();
        const auto u = static_cast<std::size_t>(i);
        // A value tree is a tree: no node is reached twice.
        assert(!gesehen[u]);
        if (gesehen[u])
            continue;
        gesehen[u] = true;
        const TWeg& weg = v.wege[u];
        const TKnoten& k = baum.knoten[u];
        if (k.blatt() && k.zeichen >= 0)
            v.blaetter.push_back({i, weg.tiefe});
        if (weg.tiefe == TCodewortAngabe::kAnfang)
            v.anfangsKnoten[u] = i;
        // Right pushed first, so that the left subtree comes first.
        for (const int kind : {k.rechts, k.links}) {
            if (kind < 0)
                continue;
            assert(static_cast<std::size_t>(kind) < n);
            const auto c = static_cast<std::size_t>(kind);
            TWeg& neu = v.wege[c];
            neu.tiefe = weg.tiefe + 1;
            const std::uint64_t bits = (weg.rest << 1) | (kind == k.links ? 0u : 1u);
            if (neu.tiefe % 64 == 0) {
                neu.block = bits;
                neu.vorher = weg.stamm;
                neu.stamm = kind;
            } else {
                neu.rest = bits;
                neu.stamm = weg.stamm;
            }
            v.anfangsKnoten[c] = v.anfangsKnoten[u];
            stapel.push_back(kind);
        }
    }
    return v;
}

// The low `anzahl` bits, the highest first, as the characters '0' and '1'.
void schreibeBits(std::uint64_t bits, std::size_t anzahl, char* ziel) {
    for (std::size_t i = 0; i < anzahl; ++i)
        ziel[i] = static_cast<char>('0' + ((bits >> (anzahl - 1 - i)) & 1u));
}

// All 64 bits: eight bytes at a time from a table.
void schreibe64(std::uint64_t bits, char* ziel) {
    static const auto kBytes = [] {
        std::array<std::array<char, 8>, 256> tafel{};
        for (std::size_t b = 0; b < 256; ++b) {
            for (std::size_t i = 0; i < 8; ++i)
                tafel[b][i] = static_cast<char>('0' + ((b >> (7 - i)) & 1u));
        }
        return tafel;
    }();
    for (int i = 0; i < 8; ++i)
        std::memcpy(ziel + 8 * i, kBytes[(bits >> (56 - 8 * i)) & 0xFF].data(), 8);
}

// The path of a node, from the root.
void wortVon(const std::vector<TWeg>& wege, int knoten, std::string& ziel) {
    const TWeg& w = wege[static_cast<std::size_t>(knoten)];
    ziel.resize(w.tiefe);
    char* bits = ziel.data();
    std::size_t ende = w.tiefe - w.tiefe % 64;
    schreibeBits(w.rest, w.tiefe % 64, bits + ende);
    for (int s = w.stamm; ende > 0; ende -= 64) {
        const TWeg& stamm = wege[static_cast<std::size_t>(s)];
        assert(stamm.tiefe == ende);
        schreibe64(stamm.block, bits + ende - 64);
        s = stamm.vorher;
    }
}

TCodewortAngabe codewortVon(const TVermessung& v, const TBlatt& blatt) {
    TCodewortAngabe wort;
    wort.blatt = blatt.index;
    wort.laenge = blatt.tiefe;
    if (blatt.tiefe <= TCodewortAngabe::kGanzBis) {
        wortVon(v.wege, blatt.index, wort.zelle);
        return wort;
    }
    // Only the two ends are read: the whole word may be 65,534 bits.
    std::string anfang;
    wortVon(v.wege, v.anfangsKnoten[static_cast<std::size_t>(blatt.index)], anfang);
    const TWeg& w = v.wege[static_cast<std::size_t>(blatt.index)];
    const std::size_t unten = w.tiefe % 64;
    std::uint64_t ende = w.rest;
    if (unten < TCodewortAngabe::kEnde) {
        // The rest is short: the Stamm's block gives the bits above it.
        const TWeg& stamm = v.wege[static_cast<std::size_t>(w.stamm)];
        ende |= stamm.block << unten;
    }
    std::string endeText(TCodewortAngabe::kEnde, '0');
    schreibeBits(ende, TCodewortAngabe::kEnde, endeText.data());
    wort.zelle = codewortGekuerzt(anfang, endeText, blatt.tiefe);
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
                zeile.codewort = codewortVon(v, v.blaetter[static_cast<std::size_t>(letztes[c])]);
            tabelle.zeilen.push_back(std::move(zeile));
            tabelle.kennzahlen.anzahlZeichen += (*haeufigkeit)[c];
        }
    } else {
        tabelle.zeilen.reserve(v.blaetter.size());
        for (const TBlatt& blatt : v.blaetter) {
            TCodeZeile zeile;
            zeile.zeichen = static_cast<unsigned char>(
                baum.knoten[static_cast<std::size_t>(blatt.index)].zeichen);
            zeile.codewort = codewortVon(v, blatt);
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
    tabelle.wege = std::move(v.wege);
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
    wortVon(tabelle.wege, zeile.codewort.blatt, ziel);
}

std::string codewort(const TCodeTabelle& tabelle, const TCodeZeile& zeile) {
    std::string wort;
    codewort(tabelle, zeile, wort);
    return wort;
}
