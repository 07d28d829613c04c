// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Auswahl.h"

#include <algorithm>

// Lays the code words of a line end to end as one run of bits, cuts it into groups of eight, and
// finds a chosen character again in the text, the bits and the packed bytes. The constructor
// builds the start places and sorts the groups into zero and packed ones; the queries only read
// these tables. TZeichenAuswahl holds the chosen character and turns it into ranges, going from
// text places to code words and from there to groups.
TCodierteZeile::TCodierteZeile(std::string_view eingabe, const TcodierTabelle& codes)
    : eingabe_(eingabe) {
    // One entry more than there are characters: the last is the end of all bits, so word i spans
    // anfang_[i] to anfang_[i + 1]. Lengths 2, 3, 1 give 0, 2, 5, 6.
    anfang_.reserve(eingabe_.size() + 1);
    std::size_t bit = 0;
    for (const char c : eingabe_) {
        anfang_.push_back(bit);
        bit += codes[static_cast<unsigned char>(c)].size();
    }
    anfang_.push_back(bit);

    // A group is a zero group when none of its code bits is "1"; the pad
    // is all "0".
    std::vector<char> nichtNull((bit + 7) / 8, 0);
    for (std::size_t i = 0; i < eingabe_.size(); ++i) {
        const std::string& code = codes[static_cast<unsigned char>(eingabe_[i])];
        for (std::size_t k = 0; k < code.size(); ++k)
            if (code[k] == '1')
                nichtNull[(anfang_[i] + k) / 8] = 1;
    }
    orte_.reserve(nichtNull.size());
    // The list's size before the append is the group's index in it. Groups packed, zero, packed
    // get the indices 0, 0 and 1.
    for (std::size_t g = 0; g < nichtNull.size(); ++g) {
        std::vector<std::size_t>& liste = nichtNull[g] ? gepackteGruppen_ : nullGruppen_;
        orte_.push_back({!nichtNull[g], liste.size()});
        liste.push_back(g);
    }
}

std::optional<unsigned char> TCodierteZeile::zeichenBeiBit(std::size_t bit) const {
    if (bit >= bits())
        return std::nullopt;
    // The last character whose code word begins at or before the bit; an
    // empty code word begins where the next one does and is passed over.
    const auto danach = std::upper_bound(anfang_.begin(), anfang_.end(), bit);
    // The first start is 0, so there is always an entry before danach. With starts 0, 2, 5, 6, bit
    // 4 finds the 5 and steps back to character 1.
    const auto i = static_cast<std::size_t>(danach - anfang_.begin()) - 1;
    return static_cast<unsigned char>(eingabe_[i]);
}

// Collects the characters whose words touch the group, each once, in text order. The first may
// have begun in an earlier group.
std::vector<unsigned char> TCodierteZeile::zeichenInGruppe(std::size_t gruppe) const {
    std::vector<unsigned char> zeichen;
    const std::size_t von = gruppe * 8;
    const std::size_t bis = std::min(von + 8, bits());
    const auto danach = std::upper_bound(anfang_.begin(), anfang_.end(), von);
    for (auto i = static_cast<std::size_t>(danach - anfang_.begin()) - 1;
         i < eingabe_.size() && anfang_[i] < bis; ++i) {
        const auto c = static_cast<unsigned char>(eingabe_[i]);
        // Empty words hold no bit of the group and are left out.
        if (anfang_[i + 1] > anfang_[i] &&
            std::find(zeichen.begin(), zeichen.end(), c) == zeichen.end())
            zeichen.push_back(c);
    }
    return zeichen;
}

std::vector<unsigned char> TCodierteZeile::zeichenImGepacktenByte(std::size_t index) const {
    if (index >= gepackteGruppen_.size())
        return {};
    return zeichenInGruppe(gepackteGruppen_[index]);
}

std::vector<unsigned char> TCodierteZeile::zeichenImPositionsByte(std::size_t index) const {
    if (index >= nullGruppen_.size())
        return {};
    return zeichenInGruppe(nullGruppen_[index]);
}

// Returns whether the selection changed; an empty value clears it.
bool TZeichenAuswahl::waehle(std::optional<unsigned char> zeichen) {
    if (zeichen == zeichen_)
        return false;
    zeichen_ = zeichen;
    return true;
}

std::vector<TBereich> TZeichenAuswahl::imText(std::string_view zeile, std::size_t von,
                                              std::size_t bis) const {
    std::vector<TBereich> bereiche;
    if (!zeichen_)
        return bereiche;
    // With the end clipped to the line, a failed search (npos) also ends the loop.
    bis = std::min(bis, zeile.size());
    for (std::size_t i = zeile.find(static_cast<char>(*zeichen_), von); i < bis;
         i = zeile.find(static_cast<char>(*zeichen_), i + 1))
        bereiche.push_back({i, i + 1});
    return bereiche;
}

std::vector<TBereich> TZeichenAuswahl::imBitText(const TCodierteZeile& zeile) const {
    std::vector<TBereich> bereiche;
    if (!zeichen_)
        return bereiche;
    const std::string_view text = zeile.eingabe();
    for (std::size_t i = text.find(static_cast<char>(*zeichen_)); i != std::string_view::npos;
         i = text.find(static_cast<char>(*zeichen_), i + 1)) {
        const TBereich wort = zeile.codewort(i);
        // Empty words are dropped; imGepacktenPaar relies on this when it computes wort.ende - 1.
        if (wort.ende > wort.anfang)
            bereiche.push_back(wort);
    }
    return bereiche;
}

TGepackteStellen TZeichenAuswahl::imGepacktenPaar(const TCodierteZeile& zeile) const {
    TGepackteStellen stellen;
    // The start value must not be a group's index, or the first hit there would be lost. Words at
    // bits 6 to 8 and 9 to 11 then yield groups 0 and 1 once each.
    std::size_t letzteGruppe = zeile.gruppen();
    for (const TBereich& wort : imBitText(zeile)) {
        // Code words follow one another, so a group shared by two of them
        // is the last one seen.
        for (std::size_t g = wort.anfang / 8; g <= (wort.ende - 1) / 8; ++g) {
            if (g == letzteGruppe)
                continue;
            letzteGruppe = g;
            const TGruppenOrt ort = zeile.ort(g);
            (ort.positionen ? stellen.positionen : stellen.gepackt).push_back(ort.index);
        }
    }
    return stellen;
}
