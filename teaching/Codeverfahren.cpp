// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Codeverfahren.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <numeric>

namespace {

// The characters that occur: count first, highest first, equal counts by
// ascending character code.
std::vector<int> nachHaeufigkeit(const THaeufigkeiten& haeufigkeit) {
    std::vector<int> zeichen;
    for (int c = 0; c < 256; ++c)
        if (haeufigkeit[static_cast<std::size_t>(c)] > 0)
            zeichen.push_back(c);
    std::stable_sort(zeichen.begin(), zeichen.end(), [&](int a, int b) {
        return haeufigkeit[static_cast<std::size_t>(a)] > haeufigkeit[static_cast<std::size_t>(b)];
    });
    return zeichen;
}

// The low `laenge` bits of wert, the highest first.
std::string alsBits(std::uint64_t wert, std::uint32_t laenge) {
    std::string bits(laenge, '0');
    for (std::uint32_t i = 0; i < laenge && i < 64; ++i)
        if ((wert >> i) & 1u)
            bits[laenge - 1 - i] = '1';
    return bits;
}

} // namespace

int verschiedeneZeichen(const THaeufigkeiten& haeufigkeit) {
    return static_cast<int>(std::count_if(haeufigkeit.begin(), haeufigkeit.end(),
                                          [](std::uint32_t h) { return h > 0; }));
}

std::uint64_t anzahlZeichen(const THaeufigkeiten& haeufigkeit) {
    return std::accumulate(haeufigkeit.begin(), haeufigkeit.end(), std::uint64_t{0});
}

std::uint64_t summeBits(const THaeufigkeiten& haeufigkeit, const TLaengen& laengen) {
    std::uint64_t summe = 0;
    for (std::size_t c = 0; c < 256; ++c)
        summe += std::uint64_t{haeufigkeit[c]} * laengen[c];
    return summe;
}

std::uint32_t laengstes(std::span<const std::uint32_t> laengen) {
    return laengen.empty() ? 0 : *std::max_element(laengen.begin(), laengen.end());
}

std::uint32_t festeLaenge(int verschiedene) {
    if (verschiedene < 2)
        return 0;
    return static_cast<std::uint32_t>(std::bit_width(static_cast<unsigned>(verschiedene - 1)));
}

TCode festerCode(const THaeufigkeiten& haeufigkeit) {
    TCode code;
    const std::uint32_t laenge = festeLaenge(verschiedeneZeichen(haeufigkeit));
    std::uint64_t rang = 0;
    for (std::size_t c = 0; c < 256; ++c) {
        if (haeufigkeit[c] == 0)
            continue;
        code.laenge[c] = laenge;
        code.wort[c] = alsBits(rang++, laenge);
    }
    return code;
}

TCode shannonCode(const THaeufigkeiten& haeufigkeit) {
    TCode code;
    const std::uint64_t n = anzahlZeichen(haeufigkeit);
    // The counts before a character: below 2^40, and shifted by at most 41
    // places, so the product fits in 128 bits.
    __extension__ using U128 = unsigned __int128;
    std::uint64_t davor = 0;
    for (const int zeichen : nachHaeufigkeit(haeufigkeit)) {
        const auto c = static_cast<std::size_t>(zeichen);
        const std::uint64_t h = haeufigkeit[c];
        std::uint32_t l = 0;
        while ((U128{h} << l) < n)
            ++l;
        // ⌊F · 2^l⌋ with F = davor / n: the first l bits of the fraction.
        const auto wert = static_cast<std::uint64_t>((U128{davor} << l) / n);
        code.laenge[c] = l;
        code.wort[c] = alsBits(wert, l);
        davor += h;
    }
    return code;
}

TCode shannonFanoCode(const THaeufigkeiten& haeufigkeit) {
    TCode code;
    const std::vector<int> zeichen = nachHaeufigkeit(haeufigkeit);
    // Counts before each place, so a part's count is a difference.
    std::vector<std::uint64_t> davor(zeichen.size() + 1, 0);
    for (std::size_t i = 0; i < zeichen.size(); ++i)
        davor[i + 1] = davor[i] + haeufigkeit[static_cast<std::size_t>(zeichen[i])];
    struct Teil {
        std::size_t anfang, ende;
        std::string wort;
    };
    // A stack rather than recursion; each part has at least one character.
    std::vector<Teil> offen;
    if (!zeichen.empty())
        offen.push_back({0, zeichen.size(), {}});
    while (!offen.empty()) {
        Teil teil = std::move(offen.back());
        offen.pop_back();
        if (teil.ende - teil.anfang == 1) {
            const auto c = static_cast<std::size_t>(zeichen[teil.anfang]);
            code.laenge[c] = static_cast<std::uint32_t>(teil.wort.size());
            code.wort[c] = std::move(teil.wort);
            continue;
        }
        // The upper part is [anfang, grenze): the first grenze where
        // |oben − unten| is least.
        const std::uint64_t gesamt = davor[teil.ende] - davor[teil.anfang];
        std::size_t grenze = teil.anfang + 1;
        std::uint64_t besterAbstand = UINT64_MAX;
        for (std::size_t g = teil.anfang + 1; g < teil.ende; ++g) {
            const std::uint64_t oben = davor[g] - davor[teil.anfang];
            const std::uint64_t unten = gesamt - oben;
            const std::uint64_t abstand = oben > unten ? oben - unten : unten - oben;
            if (abstand < besterAbstand) {
                besterAbstand = abstand;
                grenze = g;
            }
        }
        offen.push_back({grenze, teil.ende, teil.wort + '1'});
        offen.push_back({teil.anfang, grenze, teil.wort + '0'});
    }
    return code;
}

std::uint64_t huffmanBits(const THaeufigkeiten& haeufigkeit) {
    return gesamtBits(huffmanBaum(haeufigkeit));
}

TLaengen laengenImBaum(const TCodebaum& baum) {
    TLaengen laengen{};
    if (baum.leer())
        return laengen;
    // Preorder with a stack, so a later leaf of a character overwrites an
    // earlier one, as in the coder's code table.
    std::vector<std::pair<int, std::uint32_t>> stapel{{baum.wurzel(), 0}};
    while (!stapel.empty()) {
        const auto [i, tiefe] = stapel.back();
        stapel.pop_back();
        const TKnoten& k = baum.knoten[static_cast<std::size_t>(i)];
        if (k.links < 0 && k.zeichen >= 0)
            laengen[static_cast<std::size_t>(k.zeichen)] = tiefe;
        if (k.rechts >= 0)
            stapel.emplace_back(k.rechts, tiefe + 1);
        if (k.links >= 0)
            stapel.emplace_back(k.links, tiefe + 1);
    }
    return laengen;
}

std::vector<std::uint32_t> begrenzteLaengen(std::span<const std::uint64_t> gewichte,
                                            std::uint32_t maxLaenge) {
    std::vector<std::uint32_t> laengen(gewichte.size(), 0);
    std::vector<std::size_t> blaetter;
    for (std::size_t i = 0; i < gewichte.size(); ++i)
        if (gewichte[i] > 0)
            blaetter.push_back(i);
    const std::size_t n = blaetter.size();
    if (n == 0)
        return laengen;
    if (n == 1) {
        laengen[blaetter.front()] = 1;
        return laengen;
    }
    std::stable_sort(blaetter.begin(), blaetter.end(), [&](std::size_t a, std::size_t b) {
        return gewichte[a] != gewichte[b] ? gewichte[a] < gewichte[b] : a > b;
    });
    // No word of a best code is longer than n − 1 bits, and the limit must
    // leave room for n words.
    const auto mindestens = static_cast<std::uint32_t>(std::bit_width(n - 1));
    assert(maxLaenge >= mindestens);
    const std::uint32_t stufen =
        std::min<std::uint32_t>(std::max(maxLaenge, mindestens), static_cast<std::uint32_t>(n - 1));

    // One list per level, from the deepest (words of `stufen` bits) up to
    // words of one bit. An entry is a single weight (blatt ≥ 0) or a
    // package of two entries of the level below (blatt < 0), and each list
    // is in ascending weight.
    struct Eintrag {
        std::uint64_t gewicht;
        std::ptrdiff_t blatt;
    };
    std::vector<std::vector<Eintrag>> ebenen(stufen);
    for (std::uint32_t e = 0; e < stufen; ++e) {
        std::vector<Eintrag> pakete;
        if (e > 0) {
            const std::vector<Eintrag>& unten = ebenen[e - 1];
            for (std::size_t j = 0; j + 1 < unten.size(); j += 2)
                pakete.push_back({unten[j].gewicht + unten[j + 1].gewicht, -1});
        }
        std::vector<Eintrag>& liste = ebenen[e];
        liste.reserve(n + pakete.size());
        std::size_t b = 0;
        std::size_t p = 0;
        while (b < n || p < pakete.size()) {
            const bool blattZuerst =
                p == pakete.size() || (b < n && gewichte[blaetter[b]] <= pakete[p].gewicht);
            if (blattZuerst) {
                liste.push_back({gewichte[blaetter[b]], static_cast<std::ptrdiff_t>(blaetter[b])});
                ++b;
            } else {
                liste.push_back(pakete[p++]);
            }
        }
    }
    // The 2n − 2 lightest entries of the top level are the code. Each
    // single weight among the chosen entries of a level adds one bit to its
    // word; the chosen packages of a level are made of the first entries
    // of the level below, two each.
    std::size_t gewaehlt = 2 * n - 2;
    for (std::uint32_t e = stufen; e-- > 0;) {
        const std::vector<Eintrag>& liste = ebenen[e];
        assert(gewaehlt <= liste.size());
        std::size_t pakete = 0;
        for (std::size_t j = 0; j < gewaehlt; ++j) {
            if (liste[j].blatt >= 0)
                ++laengen[static_cast<std::size_t>(liste[j].blatt)];
            else
                ++pakete;
        }
        gewaehlt = 2 * pakete;
    }
    return laengen;
}

TLaengen begrenzteLaengen(const THaeufigkeiten& haeufigkeit, std::uint32_t maxLaenge) {
    std::array<std::uint64_t, 256> gewichte{};
    std::copy(haeufigkeit.begin(), haeufigkeit.end(), gewichte.begin());
    const std::vector<std::uint32_t> laengen = begrenzteLaengen(gewichte, maxLaenge);
    TLaengen ergebnis{};
    std::copy(laengen.begin(), laengen.end(), ergebnis.begin());
    return ergebnis;
}
