// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of methods on any input. The first byte chooses:
// - even: the rest is a text (lines split at the byte 0). Its comparison
//   holds: arithmetic coding decodes back and takes ⌈N·H⌉ to ⌈N·H⌉ + 2
//   bits, the canonical words are a prefix code of Huffman's lengths, every
//   length limit is kept and costs no less than Huffman, and the stored
//   DEFLATE symbols give the lengths back. The text's bytes, read as bits,
//   decode to as many characters as asked, each one of the text's.
// - odd: the rest is a code file, damaged or not; its tree's comparison
//   knows no bits, and its canonical words, when there are any, are a
//   prefix code.
#include "FuzzSupport.h"
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"
#include "teaching/Verfahren.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool praefixfrei(std::vector<std::string> woerter) {
    std::sort(woerter.begin(), woerter.end());
    // A word that begins another stands right before one that it begins.
    for (std::size_t i = 1; i < woerter.size(); ++i)
        if (woerter[i].starts_with(woerter[i - 1]))
            return false;
    return true;
}

void pruefeKanonisch(const TVerfahrensZeile& z) {
    if (!z.kanonisch)
        return;
    std::vector<std::string> woerter;
    for (std::size_t c = 0; c < 256; ++c) {
        if (z.woerter[c].size() != z.laengen[c])
            fuzz::fail("a canonical word has its length");
        if (z.laengen[c] > 0)
            woerter.push_back(z.woerter[c]);
    }
    if (!praefixfrei(woerter))
        fuzz::fail("canonical words are a prefix code");
    if (z.deflate) {
        std::vector<std::uint32_t> zurueck;
        for (const kanonisch::TLaengenSymbol& s : z.deflate->symbole) {
            if (s.symbol > 18 || (s.symbol == 16 && zurueck.empty()))
                fuzz::fail("a stored symbol is one of DEFLATE's");
            const std::uint32_t wert = s.symbol == 16  ? zurueck.back()
                                       : s.symbol > 15 ? 0
                                                       : s.symbol;
            zurueck.insert(zurueck.end(), s.anzahl, wert);
        }
        if (!std::equal(zurueck.begin(), zurueck.end(), z.laengen.begin()) ||
            zurueck.size() != z.deflate->anzahlLaengen)
            fuzz::fail("the stored symbols give the lengths back");
    }
}

void text(const std::uint8_t* data, std::size_t size) {
    const TZeilen zeilen = fuzz::splitAtZero(data, size);
    THaeufigkeiten h{};
    for (const char c : zeilen.alleZeichen())
        ++h[static_cast<unsigned char>(c)];
    const TCodebaum baum = huffmanBaum(h);
    if (baum.leer())
        return;
    TVergleich v = vergleiche(h, baum, &zeilen);
    if (v.zeilen.size() != kAlleVerfahren.size() || !v.arithmetisch)
        fuzz::fail("every row, and arithmetic coding of the text");

    const arithmetisch::TCodierung& a = *v.arithmetisch;
    if (arithmetisch::decodiere(h, a.bits, a.zeichen) != zeilen.alleZeichen())
        fuzz::fail("arithmetic coding decodes back");
    const double nh = v.entropie * static_cast<double>(v.anzahl);
    const auto bits = static_cast<double>(a.bits.size());
    if (bits < std::ceil(nh - 1e-6) || bits > std::ceil(nh - 1e-6) + 2)
        fuzz::fail("arithmetic coding takes ceil(N*H) to ceil(N*H) + 2 bits");

    const TVerfahrensZeile& huffman = v.zeile(TVerfahren::Huffman);
    const TVerfahrensZeile& kanonisch = v.zeile(TVerfahren::HuffmanKanonisch);
    if (kanonisch.laengen != huffman.laengen || kanonisch.bits != huffman.bits)
        fuzz::fail("the canonical code has Huffman's lengths");
    pruefeKanonisch(kanonisch);
    for (std::uint32_t grenze = v.kuerzesteGrenze; grenze <= v.laengsteGrenze; ++grenze) {
        setzeGrenze(v, grenze);
        const TVerfahrensZeile& begrenzt = v.zeile(TVerfahren::HuffmanBegrenzt);
        if (laengstes(begrenzt.laengen) > grenze || !begrenzt.bits ||
            *begrenzt.bits < *huffman.bits)
            fuzz::fail("a limit is kept and costs no less than Huffman");
        if (grenze == v.laengsteGrenze && *begrenzt.bits != *huffman.bits)
            fuzz::fail("the longest word as the limit costs nothing");
        pruefeKanonisch(begrenzt);
    }

    // Any bits decode to as many characters, each one of the text's.
    arithmetisch::TBits fremd;
    for (std::size_t i = 0; i < size; ++i)
        fremd.haengeAn(data[i], 8);
    const std::uint64_t anzahl = std::min<std::uint64_t>(4 * size + 1, 100000);
    const std::string gelesen = arithmetisch::decodiere(h, fremd, anzahl);
    if (gelesen.size() != anzahl)
        fuzz::fail("the decoder gives as many characters as asked");
    for (const char c : gelesen)
        if (h[static_cast<unsigned char>(c)] == 0)
            fuzz::fail("the decoder gives characters of the counts only");
}

void codedatei(const std::uint8_t* data, std::size_t size) {
    Tkomprimierung coder;
    TZeilen ascii;
    try {
        platform::TSpeicherQuelle quelle(data, size);
        coder.laden(ascii, quelle);
    } catch (const platform::EPlatformError&) {
        // The tree read so far is what the windows show.
    }
    const TVergleich v = vergleiche(coder, ascii);
    if (v.zeilen.size() != kAlleVerfahren.size() || v.arithmetisch)
        fuzz::fail("every row, and no text to code");
    for (const TVerfahrensZeile& z : v.zeilen) {
        if (z.bits)
            fuzz::fail("a tree without counts knows no bits");
        if (z.verfahren == TVerfahren::HuffmanKanonisch)
            pruefeKanonisch(z);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietAborts();
    if (size == 0)
        return 0;
    try {
        if (data[0] % 2 == 0)
            text(data + 1, size - 1);
        else
            codedatei(data + 1, size - 1);
    } catch (const fuzz::Halted&) {
    }
    return 0;
}
