// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Kennwerte.h"

#include "teaching/Zahlen.h"

#include <cmath>

// Computes the figures of a code from character counts and codeword lengths, rounds and formats
// them, and works out the values that usual slips would give. The function kennwerte fills a
// TKennwerte, and wert reads one figure from it as a double, so the other functions can treat
// figures alike by their TKennwert. The decimals for text, rounding and truncation come from
// stellenFuer. For a printed solution, gedruckteKennzahlen first rounds the basic figures and then
// passes them to ausEingaben, while mitPatzer derives each wrong value from a freshly computed
// right one.
double TKennwerte::wert(TKennwert k) const {
    switch (k) {
    case TKennwert::MittlereLaenge:
        return mittlereLaenge;
    case TKennwert::Entropie:
        return entropie;
    case TKennwert::Effizienz:
        return effizienz;
    case TKennwert::Redundanz:
        return redundanz;
    case TKennwert::GesamtBits:
        return static_cast<double>(gesamtBits);
    case TKennwert::BitsFest:
        return static_cast<double>(bitsFest);
    }
    return 0;
}

// Two passes over the 256 byte values: the first needs only counts, the second needs their total
// to turn them into probabilities. The sums rely on the initial values TKennwerte gives its
// members. Counts 3 and 1 with words "0" and "10" give 4 characters, 5 bits in total, L = 1.25, H
// ≈ 0.811 and a redundancy of about 0.439.
TKennwerte kennwerte(const THaeufigkeiten& h, const TcodierTabelle& codes) {
    TKennwerte k;
    for (std::size_t c = 0; c < 256; ++c) {
        if (h[c] == 0)
            continue;
        k.anzahl += h[c];
        ++k.verschiedene;
        k.gesamtBits += h[c] * codes[c].size();
    }
    // Leaves before the divisions by n; for an empty text the figures keep their initial values.
    if (k.anzahl == 0)
        return k;
    const auto n = static_cast<double>(k.anzahl);
    for (std::size_t c = 0; c < 256; ++c) {
        // A count of 0 has to be skipped here: log2(0) is minus infinity, and 0 times that is NaN,
        // which would spoil the whole sum.
        if (h[c] == 0)
            continue;
        const double p = h[c] / n;
        k.entropie -= p * std::log2(p);
        k.mittlereLaenge += p * static_cast<double>(codes[c].size());
    }
    // L is 0 when the words in use are empty, and then the efficiency keeps its initial value
    // instead of dividing by zero.
    if (k.mittlereLaenge > 0)
        k.effizienz = 100 * k.entropie / k.mittlereLaenge;
    k.redundanz = k.mittlereLaenge - k.entropie;
    // ⌈log₂ n⌉ in integers, so that 8 different characters give exactly 3.
    while ((1 << k.bitsJeZeichen) < k.verschiedene)
        ++k.bitsJeZeichen;
    // Needs the finished bitsJeZeichen from the loop above: 5 different characters take 3 bits, so
    // 10 of them take 30.
    k.bitsFest = k.anzahl * static_cast<std::uint64_t>(k.bitsJeZeichen);
    return k;
}

// Efficiency and counts ignore stellen. Text, rounding and the truncation slip all ask here, so a
// change reaches them together.
int stellenFuer(TKennwert kennzahl, int stellen) {
    switch (kennzahl) {
    case TKennwert::Effizienz:
        return 1;
    case TKennwert::GesamtBits:
    case TKennwert::BitsFest:
        return 0;
    default:
        return stellen;
    }
}

// The efficiency arrives in percent already, so only the sign is appended and nothing is scaled.
std::string kennzahlText(TKennwert kennzahl, double wert, int stellen) {
    const std::string zahl = dezimal(wert, stellenFuer(kennzahl, stellen));
    return kennzahl == TKennwert::Effizienz ? zahl + " %" : zahl;
}

// For 2 decimals this is 0.005 plus 1e-9; the extra keeps an answer exactly half a unit away from
// failing through binary rounding.
double toleranz(int stellen) {
    return 0.5 * std::pow(10.0, -stellen) + 1e-9;
}

// The lists are static, so the returned reference stays valid. They have to match the inputs
// ausEingaben reads for the same figure.
const std::vector<TKennwert>& eingabenVon(TKennwert kennzahl) {
    static const std::vector<TKennwert> keine;
    static const std::vector<TKennwert> lUndH{TKennwert::MittlereLaenge, TKennwert::Entropie};
    static const std::vector<TKennwert> l{TKennwert::MittlereLaenge};
    switch (kennzahl) {
    case TKennwert::Effizienz:
    case TKennwert::Redundanz:
        return lUndH;
    case TKennwert::GesamtBits:
        return l;
    case TKennwert::MittlereLaenge:
    case TKennwert::Entropie:
    case TKennwert::BitsFest:
        return keine;
    }
    return keine;
}

// The array is indexed by the enum's value. From k only the character count is used, for the total
// bits; L and H come from werte alone. L = 2.25 and H = 2.16 give an efficiency of 96.
std::optional<double> ausEingaben(TKennwert kennzahl, const TKennwerte& k,
                                  const std::array<std::optional<double>, kKennzahlen>& werte) {
    const auto& lWert = werte[static_cast<std::size_t>(TKennwert::MittlereLaenge)];
    const auto& hWert = werte[static_cast<std::size_t>(TKennwert::Entropie)];
    switch (kennzahl) {
    case TKennwert::Effizienz:
        // An L of 0 counts like a missing one, since the formula divides by it.
        if (lWert && hWert && *lWert > 0)
            return 100 * *hWert / *lWert;
        return std::nullopt;
    case TKennwert::Redundanz:
        if (lWert && hWert)
            return *lWert - *hWert;
        return std::nullopt;
    case TKennwert::GesamtBits:
        if (lWert)
            return static_cast<double>(k.anzahl) * *lWert;
        return std::nullopt;
    case TKennwert::MittlereLaenge:
    case TKennwert::Entropie:
    case TKennwert::BitsFest:
        return std::nullopt;
    }
    return std::nullopt;
}

// Scales, rounds to a whole number and scales back: 0.125 to 2 decimals becomes 12.5, then 13,
// then 0.13.
double gerundet(double wert, int stellen) {
    const double faktor = std::pow(10.0, stellen);
    return std::round(wert * faktor) / faktor;
}

std::array<double, kKennzahlen> gedruckteKennzahlen(const TKennwerte& k, int stellen) {
    std::array<std::optional<double>, kKennzahlen> gedruckt{};
    std::array<double, kKennzahlen> werte{};
    // The total bits are taken from k and not from the rounded L: 1000 characters at L = 2.254 are
    // 2254 bits, not 2250.
    for (const TKennwert kennzahl : {TKennwert::MittlereLaenge, TKennwert::Entropie,
                                     TKennwert::GesamtBits, TKennwert::BitsFest}) {
        const auto i = static_cast<std::size_t>(kennzahl);
        werte[i] = gerundet(k.wert(kennzahl), stellenFuer(kennzahl, stellen));
        gedruckt[i] = werte[i];
    }
    // Must follow the first loop, which fills the rounded L and H. With L = 2.254 and H = 2.246
    // both print as 2.25, so the redundancy prints as 0.00, although the exact difference would
    // round to 0.01.
    for (const TKennwert kennzahl : {TKennwert::Effizienz, TKennwert::Redundanz}) {
        const auto i = static_cast<std::size_t>(kennzahl);
        // An L that rounds to 0 gives no efficiency, so the exact one stands in.
        werte[i] = gerundet(ausEingaben(kennzahl, k, gedruckt).value_or(k.wert(kennzahl)),
                            stellenFuer(kennzahl, stellen));
    }
    return werte;
}

// Each slip listed for a figure needs its branch in mitPatzer, or it yields no value there.
const std::vector<TPatzer>& patzerFuer(TKennwert kennzahl) {
    static const std::vector<TPatzer> laenge{TPatzer::Ungewichtet, TPatzer::OhneDivision,
                                             TPatzer::Abgeschnitten};
    static const std::vector<TPatzer> entropie{TPatzer::Ln,
                                               TPatzer::Log10,
                                               TPatzer::OhneMinus,
                                               TPatzer::OhneDivision,
                                               TPatzer::AbsoluteHaeufigkeiten,
                                               TPatzer::Abgeschnitten};
    static const std::vector<TPatzer> effizienz{TPatzer::AlsAnteil, TPatzer::Kehrwert, TPatzer::Ln,
                                                TPatzer::Abgeschnitten};
    static const std::vector<TPatzer> redundanz{TPatzer::HMinusL, TPatzer::Ln, TPatzer::Log10,
                                                TPatzer::Abgeschnitten};
    static const std::vector<TPatzer> gesamt{TPatzer::FesteLaenge, TPatzer::AchtBitGesamt,
                                             TPatzer::SummeDerLaengen};
    static const std::vector<TPatzer> fest{TPatzer::AchtBit, TPatzer::NichtAufgerundet};
    switch (kennzahl) {
    case TKennwert::MittlereLaenge:
        return laenge;
    case TKennwert::Entropie:
        return entropie;
    case TKennwert::Effizienz:
        return effizienz;
    case TKennwert::Redundanz:
        return redundanz;
    case TKennwert::GesamtBits:
        return gesamt;
    case TKennwert::BitsFest:
        return fest;
    }
    return fest;
}

std::optional<double> mitPatzer(TKennwert kennzahl, TPatzer patzer, const THaeufigkeiten& h,
                                const TcodierTabelle& codes, int stellen) {
    const TKennwerte k = kennwerte(h, codes);
    if (k.anzahl == 0)
        return std::nullopt;
    const auto n = static_cast<double>(k.anzahl);
    double summeLaengen = 0;
    double hAbsolut = 0; // −Σ h·log₂ h
    for (std::size_t c = 0; c < 256; ++c) {
        if (h[c] == 0)
            continue;
        summeLaengen += static_cast<double>(codes[c].size());
        // Counts stand in for probabilities: 3 and 1 give −3 · log₂ 3 ≈ −4.755.
        hAbsolut -= h[c] * std::log2(static_cast<double>(h[c]));
    }
    // Changing the logarithm's base only scales the entropy, so no new sum is needed: 3 bits
    // become about 2.079 with ln and 0.903 with log10.
    const double ln2 = std::log(2.0);
    const double log10von2 = std::log10(2.0);
    const double richtig = k.wert(kennzahl);
    // Applies to the finished figure, hence ahead of the switch: 2.956 to 2 decimals gives 2.95
    // where rounding gives 2.96.
    if (patzer == TPatzer::Abgeschnitten) {
        const double faktor = std::pow(10.0, stellenFuer(kennzahl, stellen));
        return std::trunc(richtig * faktor) / faktor;
    }
    switch (kennzahl) {
    case TKennwert::MittlereLaenge:
        if (patzer == TPatzer::Ungewichtet)
            return summeLaengen / k.verschiedene;
        if (patzer == TPatzer::OhneDivision)
            return static_cast<double>(k.gesamtBits);
        break;
    case TKennwert::Entropie:
        if (patzer == TPatzer::Ln)
            return k.entropie * ln2;
        if (patzer == TPatzer::Log10)
            return k.entropie * log10von2;
        if (patzer == TPatzer::OhneMinus)
            return -k.entropie;
        if (patzer == TPatzer::OhneDivision)
            return k.entropie * n;
        if (patzer == TPatzer::AbsoluteHaeufigkeiten)
            return hAbsolut;
        break;
    case TKennwert::Effizienz:
        if (patzer == TPatzer::AlsAnteil)
            return k.effizienz / 100;
        // With a single character in the text H is 0 and the inverted fraction has no value.
        if (patzer == TPatzer::Kehrwert && k.entropie > 0)
            return 100 * k.mittlereLaenge / k.entropie;
        if (patzer == TPatzer::Ln)
            return k.effizienz * ln2;
        break;
    case TKennwert::Redundanz:
        if (patzer == TPatzer::HMinusL)
            return -k.redundanz;
        // Only H depends on the logarithm, so L stays and the difference is formed anew; scaling
        // the redundancy would change L too.
        if (patzer == TPatzer::Ln)
            return k.mittlereLaenge - k.entropie * ln2;
        if (patzer == TPatzer::Log10)
            return k.mittlereLaenge - k.entropie * log10von2;
        break;
    case TKennwert::GesamtBits:
        if (patzer == TPatzer::FesteLaenge)
            return static_cast<double>(k.bitsFest);
        if (patzer == TPatzer::AchtBitGesamt)
            return 8 * n;
        if (patzer == TPatzer::SummeDerLaengen)
            return summeLaengen;
        break;
    case TKennwert::BitsFest:
        if (patzer == TPatzer::AchtBit)
            return 8 * n;
        // 10 characters of 5 kinds give about 23.2 instead of 30.
        if (patzer == TPatzer::NichtAufgerundet)
            return n * std::log2(static_cast<double>(k.verschiedene));
        break;
    }
    return std::nullopt;
}
