#include "teaching/Codetabelle.h"

#include "teaching/Baumlage.h"

#include <algorithm>
#include <cmath>

const char* const kErklaerungKomprimierungsgrad =
    "Der Komprimierungsgrad zählt je Baumknoten ein Byte und je gepacktem Byte "
    "(auch Nullbytes) ein Byte gegen die Zeichen des Textes; die Ziffern der "
    "Auffüllbits und die Positionszeilen zählt er nicht mit.";
const char* const kHinweisKeineHaeufigkeiten =
    "Der Codebaum stammt aus einer Codedatei. Eine Codedatei speichert keine "
    "Häufigkeiten, daher zeigt die Tabelle nur Codewörter und Codewortlängen.";

namespace {

// A tree read from a code file carries frequency 0 in every node; a tree
// built from counts carries at least 2 in its root.
bool baumHatHaeufigkeiten(const TBinTree& baum) {
    if (baum.root == nullptr)
        return false;
    const auto* element = dynamic_cast<const TbaumElement*>(baum.root->getValue());
    return element != nullptr && element->getHaeufigKeit() != 0;
}

unsigned char zeichenVon(const TBinTreeNode& knoten) {
    const auto* element = dynamic_cast<const TbaumElement*>(knoten.getValue());
    return element != nullptr ? element->getZeichen() : 0;
}

void zeilenAusHaeufigkeiten(const Tkomprimierung& coder, TCodeTabelle& tabelle) {
    for (int c = 0; c < 256; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (coder.haeufigkeit[i] == 0)
            continue;
        TCodeZeile zeile;
        zeile.zeichen = static_cast<unsigned char>(c);
        zeile.haeufigkeit = coder.haeufigkeit[i];
        zeile.codewort = coder.codierTabelle[i];
        tabelle.zeilen.push_back(zeile);
        tabelle.kennzahlen.anzahlZeichen += zeile.haeufigkeit;
    }
}

void zeilenAusBaum(const TBinTree& baum, TCodeTabelle& tabelle) {
    const TBaumLage lage = baumLage(baum.root.get());
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        if (!lage.knoten[i].blatt)
            continue;
        TCodeZeile zeile;
        zeile.zeichen = zeichenVon(*lage.knoten[i].knoten);
        zeile.codewort = pfadCode(lage, i);
        tabelle.zeilen.push_back(zeile);
    }
}

void berechneKennzahlen(const Tkomprimierung& coder, TCodeTabelle& tabelle) {
    TKennzahlen& k = tabelle.kennzahlen;
    k.verschiedeneZeichen = static_cast<int>(tabelle.zeilen.size());
    if (k.verschiedeneZeichen > 1)
        k.bitsProZeichenFest =
            static_cast<int>(std::ceil(std::log2(static_cast<double>(k.verschiedeneZeichen))));
    if (!tabelle.haeufigkeitenBekannt || k.anzahlZeichen == 0)
        return;
    const auto n = static_cast<double>(k.anzahlZeichen);
    for (TCodeZeile& zeile : tabelle.zeilen) {
        zeile.relativ = static_cast<double>(zeile.haeufigkeit) / n;
        zeile.anteil = zeile.relativ * static_cast<double>(zeile.codewort.size());
        k.entropie -= zeile.relativ * std::log2(zeile.relativ);
        k.mittlereLaenge += zeile.anteil;
        k.bitsHuffman += zeile.haeufigkeit * zeile.codewort.size();
    }
    if (k.mittlereLaenge > 0)
        k.effizienz = 100 * k.entropie / k.mittlereLaenge;
    k.redundanz = k.mittlereLaenge - k.entropie;
    k.bitsFest = k.anzahlZeichen * static_cast<std::uint64_t>(k.bitsProZeichenFest);
    k.bitsAscii = 8 * k.anzahlZeichen;
    // The ratio belongs to an encoding that went through to the end.
    if (coder.fehler == Tkomprimierung::kOk && coder.zeichenAnzahl > 0)
        k.komprimierungsgrad = coder.getKomprimierungsgrad();
}

} // namespace

TCodeTabelle codeTabelle(const Tkomprimierung& coder) {
    TCodeTabelle tabelle;
    if (coder.baum == nullptr || coder.baum->empty())
        return tabelle;
    // After "Laden" the tree is the file's, while the counts may still be
    // those of an earlier text: the tree decides.
    tabelle.haeufigkeitenBekannt = baumHatHaeufigkeiten(*coder.baum);
    if (tabelle.haeufigkeitenBekannt)
        zeilenAusHaeufigkeiten(coder, tabelle);
    else
        zeilenAusBaum(*coder.baum, tabelle);
    std::stable_sort(tabelle.zeilen.begin(), tabelle.zeilen.end(),
                     [](const TCodeZeile& a, const TCodeZeile& b) {
                         if (a.haeufigkeit != b.haeufigkeit)
                             return a.haeufigkeit > b.haeufigkeit;
                         return a.zeichen < b.zeichen;
                     });
    berechneKennzahlen(coder, tabelle);
    return tabelle;
}
