// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are loaded as a code file, from memory; its tree, damaged or
// not, goes through the models of the Codebaum and Codetabelle windows: the
// value tree, the layout, the code table and its CSV. Each stays within its
// bounds: no more rows than leaves, at most 256 distinct characters, short
// cells, whole words on demand, and a CSV that grows with the words alone
// and reaches its sink in bounded pieces.
#include "FuzzSupport.h"
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"
#include "teaching/Baumlage.h"
#include "teaching/Codebaum.h"
#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Counts what the CSV writer hands over, without keeping it.
class TZaehlSenke final : public platform::TByteSenke {
  public:
    void writeBuffer(const void* daten, std::size_t n) override {
        const auto* p = static_cast<const char*>(daten);
        bytes += n;
        groessterTeil = std::max(groessterTeil, n);
        zeilen += static_cast<std::size_t>(std::count(p, p + n, '\n'));
    }
    std::size_t bytes = 0;
    std::size_t groessterTeil = 0;
    std::size_t zeilen = 0;
};

void pruefeLage(const TCodebaum& baum, const TBaumLage& lage) {
    if (lage.knoten.size() != baum.knoten.size())
        fuzz::fail("one place for every node");
    if (lage.maxTiefe < 0 || static_cast<std::size_t>(lage.maxTiefe) >= baum.knoten.size())
        fuzz::fail("depth below the node count");
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const TKnotenLage& k = lage.knoten[i];
        if (k.index < 0 || static_cast<std::size_t>(k.index) >= baum.knoten.size())
            fuzz::fail("a place names a node of the tree");
        if (k.eltern >= static_cast<int>(i))
            fuzz::fail("parent before child");
        if (k.eltern >= 0 && k.tiefe != lage.knoten[static_cast<std::size_t>(k.eltern)].tiefe + 1)
            fuzz::fail("one level below the parent");
        if (k.x < 0 || k.x > std::max(0, lage.blaetter - 1))
            fuzz::fail("within the leaf slots");
    }
}

void pruefeTabelle(const TCodebaum& baum, const TBaumLage& lage, const TCodeTabelle& t) {
    if (t.zeilen.size() != t.blaetter || t.blaetter > baum.knoten.size())
        fuzz::fail("one row per leaf");
    if (t.kennzahlen.verschiedeneZeichen < 0 || t.kennzahlen.verschiedeneZeichen > 256 ||
        static_cast<std::size_t>(t.kennzahlen.verschiedeneZeichen) != t.zeichenImBaum)
        fuzz::fail("distinct characters, at most 256");
    if (t.zeichenImBaum > t.blaetter || t.doppelteBlaetter() != (t.blaetter > t.zeichenImBaum))
        fuzz::fail("duplicate leaves said so");
    std::string wort;
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const TCodeZeile& z = t.zeilen[i];
        if (z.codewort.laenge > static_cast<std::size_t>(lage.maxTiefe))
            fuzz::fail("no word longer than the tree is deep");
        if (z.codewort.zelle.size() > 80)
            fuzz::fail("a cell holds a short form");
        // Whole words for a few rows: together they may be half a billion
        // bits, and the CSV below builds every one of them.
        if (i < 8 || i + 8 >= t.zeilen.size()) {
            codewort(t, z, wort);
            if (wort.size() != z.codewort.laenge ||
                (z.codewort.laenge <= TCodewortAngabe::kGanzBis && wort != z.codewort.zelle))
                fuzz::fail("the word on demand matches its row");
            // Layout and value tree list the nodes in the same preorder.
            if (wort != pfadCode(lage, static_cast<std::size_t>(z.codewort.blatt)))
                fuzz::fail("the word is the leaf's path");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TSpeicherQuelle datei(data, size);
    Tkomprimierung k;
    TZeilen ascii;
    try {
        k.laden(ascii, datei);
    } catch (const platform::EPlatformError&) {
        // a short file: the tree may be in place already
    }
    if (k.baum->empty())
        return 0;

    const TCodebaum baum = codebaumVon(k.baum->root.get());
    if (baum.knoten.size() > 65535)
        fuzz::fail("a code file holds at most 65,535 nodes");
    const TBaumLage lage = baumLage(baum);
    pruefeLage(baum, lage);

    const TCodeTabelle tabelle = codeTabelle(k);
    if (tabelle.haeufigkeitenBekannt)
        fuzz::fail("a code file holds no counts");
    pruefeTabelle(baum, lage, tabelle);

    TZaehlSenke senke;
    schreibeCsv(tabelle, senke);
    std::size_t bits = 0;
    std::size_t laengstes = 0;
    for (const TCodeZeile& z : tabelle.zeilen) {
        bits += z.codewort.laenge;
        laengstes = std::max(laengstes, z.codewort.laenge);
    }
    // Each word as ="…", quoted for CSV, with a joint for every 255 bits;
    // a few hundred bytes of cells per line beside it, and the figures.
    const auto fuerWort = [](std::size_t laenge) { return laenge + (laenge / 255 + 1) * 6; };
    const std::size_t grenze =
        4096 + 300 * tabelle.zeilen.size() + bits + (bits / 255 + tabelle.zeilen.size()) * 6;
    if (senke.bytes > grenze)
        fuzz::fail("the CSV grows with the words alone");
    // Rows are handed on once 64 KiB have gathered; the last piece holds
    // the figures as well.
    if (senke.groessterTeil > 64 * 1024 + 4096 + 300 + fuerWort(laengstes))
        fuzz::fail("the CSV reaches its sink in bounded pieces");
    if (senke.zeilen < tabelle.zeilen.size() + 2)
        fuzz::fail("a line for every row");
    return 0;
}
