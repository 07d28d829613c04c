// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Kanonisch.h"

#include "teaching/Codeverfahren.h"

#include <algorithm>
#include <cassert>

namespace kanonisch {

namespace {

// Bit i of wert lands at place laenge − 1 − i, so 5 in 4 bits gives 0101. laenge must stay at or
// below 64, as a wider shift is undefined; code() passes at most kLaengstesWort.
std::string alsBits(std::uint64_t wert, std::uint32_t laenge) {
    std::string bits(laenge, '0');
    for (std::uint32_t i = 0; i < laenge; ++i)
        if ((wert >> i) & 1u)
            bits[laenge - 1 - i] = '1';
    return bits;
}

// The caller keeps anzahl within the symbol's range: a smaller count would wrap extraWert around,
// a larger one would not fit its extra bits. A run of 138 zeros gives 138 − 11 = 127, the most
// that 7 bits hold.
void haengeAn(std::vector<TLaengenSymbol>& symbole, std::uint32_t symbol, std::uint32_t anzahl) {
    TLaengenSymbol s;
    s.symbol = symbol;
    s.anzahl = anzahl;
    switch (symbol) {
    case 16:
        s.extraBits = 2;
        s.extraWert = anzahl - 3;
        break;
    case 17:
        s.extraBits = 3;
        s.extraWert = anzahl - 3;
        break;
    case 18:
        s.extraBits = 7;
        s.extraWert = anzahl - 11;
        break;
    default:
        break;
    }
    symbole.push_back(s);
}

// The lengths as symbols 0 to 18, runs taken greedily from the front.
std::vector<TLaengenSymbol> lauflaengen(std::span<const std::uint32_t> laengen) {
    std::vector<TLaengenSymbol> symbole;
    for (std::size_t i = 0; i < laengen.size();) {
        const std::uint32_t wert = laengen[i];
        std::size_t lauf = 1;
        while (i + lauf < laengen.size() && laengen[i + lauf] == wert)
            ++lauf;
        i += lauf;
        auto rest = static_cast<std::uint32_t>(lauf);
        if (wert == 0) {
            // 150 zeros become 18 for 138 and 18 for 12; 140 zeros leave 2 after the first 18, too
            // few for 17, and the last loop writes them singly.
            for (; rest >= 11; rest -= std::min(rest, 138u))
                haengeAn(symbole, 18, std::min(rest, 138u));
            if (rest >= 3) {
                haengeAn(symbole, 17, rest);
                rest = 0;
            }
        } else {
            // Symbol 16 repeats what stands before it, so the length itself goes first. Nine times
            // 5 becomes 5, 16 for six, then 5 and 5.
            haengeAn(symbole, wert, 1);
            for (--rest; rest >= 3; rest -= std::min(rest, 6u))
                haengeAn(symbole, 16, std::min(rest, 6u));
        }
        for (; rest > 0; --rest)
            haengeAn(symbole, wert, 1);
    }
    return symbole;
}

} // namespace

bool moeglich(std::span<const std::uint32_t> laengen) {
    // Σ 2^(63 − l) against 2^63; each term is at most 2^62, and the sum
    // stops as soon as it passes 2^63, so it cannot overflow.
    constexpr std::uint64_t kEins = std::uint64_t{1} << 63;
    std::uint64_t summe = 0;
    for (const std::uint32_t l : laengen) {
        if (l == 0)
            continue;
        // Must come before the shift, where 63 − l would wrap around for a greater l.
        if (l > kLaengstesWort)
            return false;
        summe += std::uint64_t{1} << (63 - l);
        if (summe > kEins)
            return false;
    }
    return true;
}

TSchritte code(std::span<const std::uint32_t> laengen) {
    assert(moeglich(laengen));
    TSchritte s;
    s.laengste = laengstes(laengen);
    s.anzahl.assign(s.laengste + 1, 0);
    s.erster.assign(s.laengste + 1, 0);
    for (const std::uint32_t l : laengen)
        if (l > 0)
            ++s.anzahl[l];
    // With the Kraft sum at most 1, every first word of length l stays
    // below 2^l.
    std::uint64_t wort = 0;
    for (std::uint32_t l = 1; l <= s.laengste; ++l) {
        // anzahl[0] is 0 because unused symbols are not counted, so the first word of one bit is
        // 0. Lengths 2, 1, 3, 3 give erster 0, 2, 6 and the words 10, 0, 110, 111.
        wort = (wort + s.anzahl[l - 1]) << 1;
        s.erster[l] = wort;
    }
    // A copy counts up, so erster still holds the first words for the caller.
    std::vector<std::uint64_t> naechstes = s.erster;
    s.woerter.resize(laengen.size());
    for (std::size_t i = 0; i < laengen.size(); ++i)
        if (const std::uint32_t l = laengen[i]; l > 0)
            s.woerter[i] = alsBits(naechstes[l]++, l);
    return s;
}

std::optional<TDeflateForm> deflateForm(std::span<const std::uint32_t, 256> laengen) {
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < laengen.size(); ++i) {
        if (laengen[i] > kLaengsteDeflate)
            return std::nullopt;
        if (laengen[i] > 0)
            anzahl = i + 1;
    }
    if (anzahl == 0)
        return std::nullopt;
    TDeflateForm f;
    f.anzahlLaengen = static_cast<std::uint32_t>(anzahl);
    f.symbole = lauflaengen(laengen.first(anzahl));
    for (const TLaengenSymbol& s : f.symbole)
        ++f.haeufigkeit[s.symbol];

    // 7 bits leave room for 128 words, enough for 19 symbols, and the resulting lengths meet the
    // precondition of code().
    const std::vector<std::uint32_t> codeLaengen = begrenzteLaengen(f.haeufigkeit, 7);
    std::copy(codeLaengen.begin(), codeLaengen.end(), f.codeLaenge.begin());
    const TSchritte woerter = code(f.codeLaenge);
    std::copy(woerter.woerter.begin(), woerter.woerter.end(), f.codeWort.begin());

    f.hclen = 4;
    // The last used place decides, and unused ones before it are stored as 0. If 8 is the last
    // used symbol in kReihenfolge, at index 4, hclen is 5.
    for (std::uint32_t i = 0; i < kReihenfolge.size(); ++i)
        if (f.codeLaenge[kReihenfolge[i]] > 0)
            f.hclen = std::max(f.hclen, i + 1);
    f.bitsCodeLaengen = 3 * std::uint64_t{f.hclen};
    for (const TLaengenSymbol& s : f.symbole)
        f.bitsSymbole += f.codeLaenge[s.symbol] + s.extraBits;
    return f;
}

} // namespace kanonisch
