// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Arithmetisch.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace arithmetisch {

namespace {

__extension__ using U128 = unsigned __int128;

// The counts before each character, in character order: its share of [0, 1)
// is [vor[c], vor[c + 1]) / summe.
struct TModell {
    std::array<std::uint64_t, 257> vor{};
    std::uint64_t summe = 0;
    // ⌊(2^64 − 1) / summe⌋: the coder divides every width by the same
    // sum, and a multiplication is many times faster than a division.
    std::uint64_t kehrwert = 0;

    explicit TModell(const THaeufigkeiten& haeufigkeit) {
        for (std::size_t c = 0; c < 256; ++c)
            vor[c + 1] = vor[c] + haeufigkeit[c];
        summe = vor[256];
        if (summe > 0)
            kehrwert = ~std::uint64_t{0} / summe;
    }

    // ⌊breite / summe⌋. With the reciprocal rounded down the product is at
    // most one below, and one comparison mends that.
    std::uint64_t teile(std::uint64_t breite) const {
        auto q = static_cast<std::uint64_t>((U128{breite} * kehrwert) >> 64);
        if (breite - q * summe >= summe)
            ++q;
        return q;
    }
};

std::string binaer64(std::uint64_t wert) {
    std::string text(64, '0');
    for (int i = 0; i < 64; ++i)
        if ((wert >> (63 - i)) & 1u)
            text[static_cast<std::size_t>(i)] = '1';
    return text;
}

// Adds wert to the binary digits, aligned at their end; a carry past the
// first digit cannot occur, since every value stays below 1.
void addiere(std::string& ziffern, std::uint64_t wert) {
    unsigned uebertrag = 0;
    for (std::size_t i = ziffern.size(); i-- > 0 && (wert != 0 || uebertrag != 0);) {
        const unsigned summe =
            static_cast<unsigned>(ziffern[i] - '0') + static_cast<unsigned>(wert & 1u) + uebertrag;
        ziffern[i] = static_cast<char>('0' + (summe & 1u));
        uebertrag = summe >> 1;
        wert >>= 1;
    }
    assert(uebertrag == 0);
}

TSchritt schritt(unsigned char zeichen, const TModell& modell, const TBits& bits,
                 std::uint64_t unten, std::uint64_t breite) {
    TSchritt s;
    s.zeichen = zeichen;
    s.davor = modell.vor[zeichen];
    s.h = modell.vor[zeichen + 1u] - s.davor;
    s.summe = modell.summe;
    s.unten = bits.alsText() + binaer64(unten);
    s.obenInnen = s.unten;
    addiere(s.obenInnen, breite - 1);
    const auto paar = std::mismatch(s.unten.begin(), s.unten.end(), s.obenInnen.begin());
    s.fest = static_cast<std::size_t>(paar.first - s.unten.begin());
    s.bits = static_cast<double>(bits.size() + 64) - std::log2(static_cast<double>(breite));
    return s;
}

} // namespace

void TBits::haengeAn(std::uint64_t wert, unsigned anzahl) {
    assert(anzahl < 64);
    if (anzahl == 0)
        return;
    const unsigned belegt = anzahl_ % 64;
    if (belegt == 0)
        woerter_.push_back(0);
    const unsigned frei = 64 - belegt;
    if (anzahl <= frei) {
        woerter_.back() |= wert << (frei - anzahl);
    } else {
        woerter_.back() |= wert >> (anzahl - frei);
        woerter_.push_back(wert << (64 - (anzahl - frei)));
    }
    anzahl_ += anzahl;
}

void TBits::plusEins() {
    assert(anzahl_ > 0);
    std::size_t i = static_cast<std::size_t>((anzahl_ - 1) / 64);
    std::uint64_t eins = std::uint64_t{1} << (63 - (anzahl_ - 1) % 64);
    // The bits behind the last one are 0, so the sum only runs to the front.
    while (true) {
        woerter_[i] += eins;
        if (woerter_[i] >= eins)
            return;
        assert(i > 0);
        --i;
        eins = 1;
    }
}

std::uint64_t TBits::fenster(std::uint64_t i) const {
    const std::size_t wort = static_cast<std::size_t>(i / 64);
    const unsigned versatz = static_cast<unsigned>(i % 64);
    const auto lies = [&](std::size_t w) { return w < woerter_.size() ? woerter_[w] : 0; };
    std::uint64_t wert = lies(wort) << versatz;
    if (versatz > 0)
        wert |= lies(wort + 1) >> (64 - versatz);
    return wert;
}

std::string TBits::alsText() const {
    std::string text(static_cast<std::size_t>(anzahl_), '0');
    for (std::uint64_t i = 0; i < anzahl_; ++i)
        if ((*this)[i])
            text[static_cast<std::size_t>(i)] = '1';
    return text;
}

TCodierung codiere(const THaeufigkeiten& haeufigkeit, const TZeilen& zeilen,
                   std::uint64_t schritteBis) {
    const TModell modell(haeufigkeit);
    TCodierung ergebnis;
    TBits& bits = ergebnis.bits;
    ergebnis.zeichen = modell.summe;
    const bool mitSchritten = modell.summe <= schritteBis;
    // The interval [unten, unten + breite) in the 64 bits behind those
    // written; 2^64 − 1 stands for the whole of [0, 1).
    std::uint64_t unten = 0;
    std::uint64_t breite = ~std::uint64_t{0};
    std::uint64_t gezaehlt = 0;
    for (const char zeichen : zeilen.alleZeichen()) {
        const auto c = static_cast<unsigned char>(zeichen);
        const std::uint64_t davor = modell.vor[c];
        const std::uint64_t h = modell.vor[c + 1u] - davor;
        assert(h > 0);
        const std::uint64_t r = modell.teile(breite);
        const std::uint64_t neu = unten + r * davor;
        if (neu < unten)
            bits.plusEins();
        unten = neu;
        breite = r * h;
        // The zeros that lead the width are settled in every value of
        // the interval: they leave the window as bits.
        if (const auto n = static_cast<unsigned>(std::countl_zero(breite)); n > 0) {
            bits.haengeAn(unten >> (64 - n), n);
            unten <<= n;
            breite <<= n;
        }
        if (mitSchritten)
            ergebnis.schritte.push_back(schritt(c, modell, bits, unten, breite));
        ++gezaehlt;
    }
    assert(gezaehlt == modell.summe);
    if (gezaehlt == 0)
        return ergebnis;
    // The shortest k bits v such that [v, v + 2^−k) lies in the interval.
    // The width is at least 2^63, so two bits always do.
    const U128 anfang = unten;
    const U128 ende = anfang + breite;
    for (unsigned k = 1; k <= 2; ++k) {
        const U128 einheit = U128{1} << (64 - k);
        const U128 v = (anfang + einheit - 1) / einheit * einheit;
        if (v + einheit > ende)
            continue;
        if (v >> 64)
            bits.plusEins();
        bits.haengeAn(static_cast<std::uint64_t>(v) >> (64 - k), k);
        break;
    }
    return ergebnis;
}

std::string decodiere(const THaeufigkeiten& haeufigkeit, const TBits& bits, std::uint64_t zeichen) {
    const TModell modell(haeufigkeit);
    std::string text;
    if (modell.summe == 0)
        return text;
    text.reserve(static_cast<std::size_t>(zeichen));
    // The characters that occur, by where their share begins.
    std::vector<std::uint64_t> anfaenge;
    std::vector<unsigned char> wer;
    for (std::size_t c = 0; c < 256; ++c) {
        if (haeufigkeit[c] > 0) {
            anfaenge.push_back(modell.vor[c]);
            wer.push_back(static_cast<unsigned char>(c));
        }
    }
    // The code value less the interval's lower end, in the same window.
    std::uint64_t abstand = bits.fenster(0);
    std::uint64_t gelesen = 64;
    std::uint64_t breite = ~std::uint64_t{0};
    for (std::uint64_t i = 0; i < zeichen; ++i) {
        const std::uint64_t r = modell.teile(breite);
        // Bits that no coder wrote may point past every share.
        const std::uint64_t ziel = std::min(abstand / r, modell.summe - 1);
        const auto stelle = static_cast<std::size_t>(
            std::upper_bound(anfaenge.begin(), anfaenge.end(), ziel) - anfaenge.begin() - 1);
        const unsigned char c = wer[stelle];
        text.push_back(static_cast<char>(c));
        abstand -= r * modell.vor[c];
        breite = r * haeufigkeit[c];
        if (const auto n = static_cast<unsigned>(std::countl_zero(breite)); n > 0) {
            abstand = (abstand << n) | (bits.fenster(gelesen) >> (64 - n));
            gelesen += n;
            breite <<= n;
        }
    }
    return text;
}

} // namespace arithmetisch
