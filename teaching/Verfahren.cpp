// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Verfahren.h"

#include "coder/Huffman.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace {

// Builds the rows that set the coding methods side by side. vergleiche first fills what follows
// from the tree alone (words, lengths, bounds of the limit), then, when the counts are known, the
// totals and the figures drawn from them. A row is found by the place of its method in
// kAlleVerfahren, so the vector must have its full size before a row is touched. setzeBits reads
// the number of characters and the entropy from the comparison, so both must be set before the
// first total. begrenzteZeile needs only what the comparison holds, which lets setzeGrenze renew
// that one row later.
std::size_t platz(TVerfahren verfahren) {
    const auto it = std::find(kAlleVerfahren.begin(), kAlleVerfahren.end(), verfahren);
    assert(it != kAlleVerfahren.end());
    return static_cast<std::size_t>(it - kAlleVerfahren.begin());
}

// The figures of a row from its total, when the counts are known.
void setzeBits(const TVergleich& v, TVerfahrensZeile& zeile, double bits) {
    zeile.bits = bits;
    // An empty text keeps its total, but the two figures below stay empty, since both would divide
    // by zero.
    if (v.anzahl == 0)
        return;
    zeile.bitsJeZeichen = bits / static_cast<double>(v.anzahl);
    // Efficiency is H·N ÷ bits. Counts of 3 and 1 have H ≈ 0.811; coded in 4 bits they reach 100 ·
    // 0.811 · 4 ÷ 4 = 81.1 percent. A total of 0 bits leaves the field empty.
    if (bits > 0)
        zeile.effizienz = 100 * v.entropie * static_cast<double>(v.anzahl) / bits;
}

void setzeCode(TVerfahrensZeile& zeile, const TCode& code) {
    zeile.hatWoerter = true;
    zeile.laengen = code.laenge;
    zeile.woerter = code.wort;
}

// Words from lengths as real formats give them: canonical, and stored as a
// DEFLATE header.
void setzeKanonisch(TVerfahrensZeile& zeile, const TLaengen& laengen) {
    zeile.laengen = laengen;
    zeile.speicherform = TSpeicherform::DeflateLaengen;
    // When the lengths make no canonical code, the row keeps them but has no words.
    if (kanonisch::moeglich(laengen)) {
        zeile.kanonisch = kanonisch::code(laengen);
        zeile.hatWoerter = true;
        std::copy(zeile.kanonisch->woerter.begin(), zeile.kanonisch->woerter.end(),
                  zeile.woerter.begin());
    }
    // Tried whether or not there are words; without a form, speicherBits stays empty.
    zeile.deflate = kanonisch::deflateForm(laengen);
    if (zeile.deflate)
        zeile.speicherBits = zeile.deflate->bits();
}

// Starts from a fresh row, so nothing of an earlier limit is left in it. Without counts, or with
// fewer than two different characters, only the method and the storage form are set.
TVerfahrensZeile begrenzteZeile(const TVergleich& v) {
    TVerfahrensZeile zeile;
    zeile.verfahren = TVerfahren::HuffmanBegrenzt;
    zeile.speicherform = TSpeicherform::DeflateLaengen;
    if (!v.haeufigkeitenBekannt || v.verschiedene < 2)
        return zeile;
    const TLaengen laengen = begrenzteLaengen(v.haeufigkeit, v.grenze);
    setzeKanonisch(zeile, laengen);
    setzeBits(v, zeile, static_cast<double>(summeBits(v.haeufigkeit, laengen)));
    return zeile;
}

// std::clamp must not get a lower bound above the upper one. An empty tree has a longest word of 0
// while the lower bound is at least 1, hence the std::max. Bounds 3 and 9 turn 15 into 9; bounds 1
// and 0 turn it into 1.
std::uint32_t inGrenzen(const TVergleich& v, std::uint32_t grenze) {
    return std::clamp(grenze, v.kuerzesteGrenze, std::max(v.kuerzesteGrenze, v.laengsteGrenze));
}

// The counts match the text: the same number of characters.
bool passt(const THaeufigkeiten& haeufigkeit, const TZeilen& text) {
    return anzahlZeichen(haeufigkeit) == text.zeichenAnzahl();
}

} // namespace

const TVerfahrensZeile& TVergleich::zeile(TVerfahren verfahren) const {
    // The reference points into the vector zeilen, so it lasts only as long as the comparison and
    // its rows; a comparison without rows must not be asked.
    return zeilen[platz(verfahren)];
}

// Counts of 5, 2 and 1 need a width of 3 bits for the 5, which makes 8 + 6 + 3 · (8 + 3) = 47
// bits.
std::uint64_t bitsHaeufigkeitsliste(const THaeufigkeiten& haeufigkeit) {
    const std::uint32_t groesste = *std::max_element(haeufigkeit.begin(), haeufigkeit.end());
    // The width is at least 1, even when every count is 0 and std::bit_width gives 0.
    const auto breite = static_cast<std::uint64_t>(std::max(1u, std::bit_width(groesste)));
    const auto n = static_cast<std::uint64_t>(verschiedeneZeichen(haeufigkeit));
    return 8 + 6 + n * (8 + breite);
}

std::uint64_t bitsHfmBaum(std::uint64_t knoten) {
    return 16 + 8 * knoten;
}

// A character that occurs once in 8 is worth log₂ 8 − log₂ 1 = 3 bits. Zero is caught first,
// because its logarithm is not finite.
double informationsgehalt(std::uint64_t h, std::uint64_t anzahl) {
    if (h == 0 || anzahl == 0)
        return 0;
    return std::log2(static_cast<double>(anzahl)) - std::log2(static_cast<double>(h));
}

TVergleich vergleiche(const std::optional<THaeufigkeiten>& haeufigkeit, const TCodebaum& baum,
                      const TZeilen* text, std::optional<std::uint32_t> grenze) {
    TVergleich v;
    v.zeilen.resize(kAlleVerfahren.size());
    for (std::size_t i = 0; i < kAlleVerfahren.size(); ++i)
        v.zeilen[i].verfahren = kAlleVerfahren[i];
    // Gives a row that can be written to, where the member of the same name gives a const one. The
    // references stay valid, as the vector is not resized after this.
    const auto zeile = [&v](TVerfahren verfahren) -> TVerfahrensZeile& {
        return v.zeilen[platz(verfahren)];
    };

    // What the tree gives, counts or not: its words, as the code table
    // reads them, and its size in the code file.
    const TCodeTabelle tabelle = codeTabelle(haeufigkeit, baum);
    v.doppelteBlaetter = tabelle.doppelteBlaetter();
    TLaengen huffmanLaengen{};
    {
        TVerfahrensZeile& z = zeile(TVerfahren::Huffman);
        z.speicherform = TSpeicherform::HfmBaum;
        if (!baum.leer())
            z.speicherBits = bitsHfmBaum(baum.knoten.size());
        for (const TCodeZeile& t : tabelle.zeilen) {
            // A negative leaf index means there is no leaf to take a word from. If a character has
            // several rows with a leaf, the last one sets both its word and its length.
            if (t.codewort.blatt < 0)
                continue;
            z.hatWoerter = true;
            z.woerter[t.zeichen] = t.codewort.zelle;
            // A damaged tree's depth fits: it has fewer than 2^16 nodes.
            huffmanLaengen[t.zeichen] = static_cast<std::uint32_t>(t.codewort.laenge);
        }
        z.laengen = huffmanLaengen;
    }
    setzeKanonisch(zeile(TVerfahren::HuffmanKanonisch), huffmanLaengen);

    // The characters: those counted, or those on the tree's leaves.
    THaeufigkeiten vorhanden{};
    if (haeufigkeit) {
        // Only whether an entry is zero matters to the code below, so the 1 set in the other
        // branch serves as well as a real count.
        vorhanden = *haeufigkeit;
    } else {
        // A row for every leaf; a tree that is a single leaf has one, with
        // the empty word.
        for (const TCodeZeile& t : tabelle.zeilen)
            vorhanden[t.zeichen] = 1;
    }
    v.verschiedene = verschiedeneZeichen(vorhanden);
    {
        TVerfahrensZeile& z = zeile(TVerfahren::AchtBit);
        z.speicherform = TSpeicherform::Keine;
        z.speicherBits = 0;
        z.hatWoerter = true;
        for (std::size_t c = 0; c < 256; ++c) {
            if (vorhanden[c] == 0)
                continue;
            z.laengen[c] = 8;
            // From the highest bit down: code 65 gives "01000001".
            for (int b = 7; b >= 0; --b)
                z.woerter[c] += static_cast<char>('0' + ((c >> b) & 1u));
        }
    }
    {
        TVerfahrensZeile& z = zeile(TVerfahren::FesteLaenge);
        z.speicherform = TSpeicherform::Zeichenmenge;
        z.speicherBits = 256;
        // Built from the characters present, so this row has its words even when the counts are
        // unknown.
        setzeCode(z, festerCode(vorhanden));
    }
    zeile(TVerfahren::Shannon).speicherform = TSpeicherform::Haeufigkeiten;
    zeile(TVerfahren::ShannonFano).speicherform = TSpeicherform::HfmBaum;
    zeile(TVerfahren::Arithmetisch).speicherform = TSpeicherform::Haeufigkeiten;
    zeile(TVerfahren::Entropie).speicherform = TSpeicherform::KeinCode;

    // Five different characters need 3 bits, as 2 bits give only four words. A lone character
    // still gets a limit of 1. Both bounds must stand before inGrenzen reads them.
    v.kuerzesteGrenze = std::max<std::uint32_t>(1, festeLaenge(v.verschiedene));
    v.laengsteGrenze = laengstes(huffmanLaengen);
    v.grenze = inGrenzen(v, grenze.value_or(kGrenzeVorgabe));

    v.haeufigkeitenBekannt = haeufigkeit.has_value();
    if (!v.haeufigkeitenBekannt) {
        // This row is replaced even without counts; it then holds just its method and storage
        // form, and its total stays empty.
        zeile(TVerfahren::HuffmanBegrenzt) = begrenzteZeile(v);
        return v;
    }
    v.haeufigkeit = *haeufigkeit;
    v.anzahl = anzahlZeichen(v.haeufigkeit);
    // Counts of 2, 1 and 1 give 0.5 · 1 + 0.25 · 2 + 0.25 · 2 = 1.5 bits. Characters that do not
    // occur are left out.
    for (const std::uint32_t h : v.haeufigkeit)
        if (h > 0)
            v.entropie += static_cast<double>(h) / static_cast<double>(v.anzahl) *
                          informationsgehalt(h, v.anzahl);

    const auto n = static_cast<double>(v.anzahl);
    setzeBits(v, zeile(TVerfahren::AchtBit), 8 * n);
    setzeBits(
        v, zeile(TVerfahren::FesteLaenge),
        static_cast<double>(summeBits(v.haeufigkeit, zeile(TVerfahren::FesteLaenge).laengen)));
    {
        TVerfahrensZeile& z = zeile(TVerfahren::Shannon);
        setzeCode(z, shannonCode(v.haeufigkeit));
        setzeBits(v, z, static_cast<double>(summeBits(v.haeufigkeit, z.laengen)));
        z.speicherBits = bitsHaeufigkeitsliste(v.haeufigkeit);
    }
    {
        TVerfahrensZeile& z = zeile(TVerfahren::ShannonFano);
        setzeCode(z, shannonFanoCode(v.haeufigkeit));
        setzeBits(v, z, static_cast<double>(summeBits(v.haeufigkeit, z.laengen)));
        // Every split has two parts: a full tree of 2n − 1 nodes.
        if (v.verschiedene > 0)
            z.speicherBits = bitsHfmBaum(2 * static_cast<std::uint64_t>(v.verschiedene) - 1);
    }
    // Both rows have the same word lengths, so they get the same total; the canonical form changes
    // the words only.
    for (const TVerfahren verfahren : {TVerfahren::Huffman, TVerfahren::HuffmanKanonisch})
        setzeBits(v, zeile(verfahren),
                  static_cast<double>(summeBits(v.haeufigkeit, huffmanLaengen)));
    zeile(TVerfahren::HuffmanBegrenzt) = begrenzteZeile(v);
    {
        TVerfahrensZeile& z = zeile(TVerfahren::Arithmetisch);
        z.speicherBits = bitsHaeufigkeitsliste(v.haeufigkeit);
        // Without a matching text the row keeps its storage size but gets no total, since that is
        // counted from the bits really produced.
        if (text != nullptr && passt(v.haeufigkeit, *text)) {
            v.arithmetisch = arithmetisch::codiere(v.haeufigkeit, *text, kSchritteBis);
            setzeBits(v, z, static_cast<double>(v.arithmetisch->bits.size()));
        }
    }
    // The total is the bound itself, so the efficiency of this row comes to 100 percent wherever
    // the entropy is above 0.
    setzeBits(v, zeile(TVerfahren::Entropie), n * v.entropie);
    return v;
}

TVergleich vergleiche(const Tkomprimierung& coder, const TZeilen& text,
                      std::optional<std::uint32_t> grenze) {
    // A coder without a tree still gives a comparison with all its rows, so zeile and setzeGrenze
    // can be used on it.
    if (coder.baum == nullptr || coder.baum->empty())
        return vergleiche(std::nullopt, TCodebaum{}, nullptr, grenze);
    TCodebaum baum = codebaumVon(coder.baum->root.get());
    // As in the code table: a tree read from a code file carries frequency
    // 0 in every node, one built from counts at least 2 in its root.
    const bool bekannt = baum.knoten.front().h != 0;
    // Counts and text are handed on together or not at all.
    return vergleiche(bekannt ? std::optional<THaeufigkeiten>(coder.haeufigkeit) : std::nullopt,
                      baum, bekannt ? &text : nullptr, grenze);
}

// The bounds are those vergleiche stored, so it must have made the comparison. The new limit has
// to be set first, as begrenzteZeile reads it from there.
void setzeGrenze(TVergleich& vergleich, std::uint32_t grenze) {
    vergleich.grenze = inGrenzen(vergleich, grenze);
    vergleich.zeilen[platz(TVerfahren::HuffmanBegrenzt)] = begrenzteZeile(vergleich);
}
