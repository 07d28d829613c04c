// SPDX-License-Identifier: GPL-3.0-or-later
// "Kanonischer Code": the code word lengths are given; the student gives
// the canonical code as DEFLATE builds it: count the words of each length,
// find the first word of each length, and hand out each length's words in
// the order of the characters.
#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Eingabe.h"
#include "practice/Loesung.h"
#include "practice/MoodleFrage.h"
#include "practice/TexteBlatt.h"
#include "practice/TexteMoodle.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Kanonisch.h"

#include <algorithm>

namespace {

using P = TBefundKanonisch::Pruefung;

// The lengths of the task's code, indexed by character code.
std::vector<std::uint32_t> laengenDerAufgabe(const TAufgabe& a) {
    std::vector<std::uint32_t> laengen(256, 0);
    for (const unsigned char c : a.zeichen)
        laengen[c] = static_cast<std::uint32_t>(a.codes[c].size());
    return laengen;
}

std::uint64_t alsZahl(const std::string& bits) {
    std::uint64_t wert = 0;
    for (const char b : bits)
        wert = wert << 1 | static_cast<std::uint64_t>(b == '1');
    return wert;
}

std::string vertauscht(std::string bits) {
    for (char& b : bits)
        b = b == '0' ? '1' : '0';
    return bits;
}

std::vector<TMarke> zeile(int c) {
    return {{TMarke::Ort::Tabellenzeile, c, 1, {}}};
}

// The checks in the order a student builds the code: every word there and
// of bits, every length as given, and then length by length from the
// shortest the words the rule hands out. The first that fails is named.
TBefund bewerteKanonisch(const TAufgabe& a, const TAntwortCodes& antwort) {
    TBefundKanonisch f;
    const std::vector<std::uint32_t> laengen = laengenDerAufgabe(a);
    const kanonisch::TSchritte k = kanonisch::code(laengen);

    std::array<std::string, 256> woerter{};
    for (const unsigned char c : a.zeichen) {
        const auto getippt = std::find_if(antwort.woerter.begin(), antwort.woerter.end(),
                                          [c](const auto& w) { return w.first == c; });
        const TBitEingabe e =
            leseBits(getippt != antwort.woerter.end() ? getippt->second : std::string());
        f.zeichen = c;
        if (e.fehlerPosition != 0) {
            f.pruefung = P::KeinBit;
            f.falsch = e.falsch;
            f.position = e.fehlerPosition;
            return befund(f, zeile(c));
        }
        if (e.bits.empty()) {
            f.pruefung = P::Fehlt;
            return befund(f, zeile(c));
        }
        woerter[c] = e.bits;
    }
    for (const unsigned char c : a.zeichen) {
        if (woerter[c].size() != laengen[c]) {
            f.pruefung = P::FalscheLaenge;
            f.zeichen = c;
            // A word typed far too long is quoted by its start.
            f.wort = platform::zitat(woerter[c]);
            f.laenge = static_cast<std::uint32_t>(woerter[c].size());
            f.laengeRichtig = laengen[c];
            return befund(f, zeile(c));
        }
    }

    // The lengths are right; whether the words would do as a code at all
    // is worth saying beside what is not canonical about them.
    std::vector<TCodewort> code;
    for (const unsigned char c : a.zeichen)
        code.push_back({c, woerter[c]});
    f.praefixfrei = !praefixPaar(code).has_value();
    f.zeichen = -1;

    if (std::all_of(a.zeichen.begin(), a.zeichen.end(),
                    [&](unsigned char c) { return woerter[c] == vertauscht(k.woerter[c]); })) {
        f.pruefung = P::Vertauscht;
        return befund(f);
    }

    bool kuerzeste = true;
    for (std::uint32_t l = 1; l <= k.laengste; ++l) {
        std::vector<unsigned char> zeichen; // of this length, in character order
        for (const unsigned char c : a.zeichen)
            if (laengen[c] == l)
                zeichen.push_back(c);
        if (zeichen.empty())
            continue;
        std::vector<std::string> getippt, richtig;
        for (const unsigned char c : zeichen) {
            getippt.push_back(woerter[c]);
            richtig.push_back(k.woerter[c]);
        }
        f.laenge = l;
        if (getippt != richtig) {
            std::size_t i = 0;
            while (getippt[i] == richtig[i])
                ++i;
            f.zeichen = zeichen[i];
            f.wort = getippt[i];
            f.wortRichtig = richtig[i];
            std::vector<std::string> sortiert = getippt;
            std::sort(sortiert.begin(), sortiert.end());
            if (sortiert == richtig) {
                f.pruefung = P::Reihenfolge;
            } else if (i == 0) {
                f.pruefung = P::ErstesWort;
                f.kuerzeste = kuerzeste;
                f.ersterVorher = k.erster[l - 1];
                f.anzahlVorher = k.anzahl[l - 1];
                f.ersterRichtig = k.erster[l];
                const std::uint64_t wert = alsZahl(f.wort);
                if (!kuerzeste && wert == f.ersterVorher + f.anzahlVorher)
                    f.patzer = TBefundKanonisch::Patzer::OhneVerdoppeln;
                else if (!kuerzeste && wert == 2 * f.ersterVorher)
                    f.patzer = TBefundKanonisch::Patzer::OhneAnzahl;
            } else {
                f.pruefung = P::NichtFortlaufend;
                f.zeichenB = zeichen[i - 1];
                f.wortVorher = getippt[i - 1];
            }
            return befund(f, zeile(f.zeichen));
        }
        kuerzeste = false;
    }
    f.pruefung = P::Richtig;
    return befund(f);
}

class TArtKanonischerCode final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::KanonischerCode; }
    std::string_view kurzname() const override { return "kanonisch"; }
    TAntwortForm form() const override { return TAntwortForm::Codewoerter; }

    std::vector<std::uint32_t> gezeigteLaengen(const TAufgabe& a) const override {
        std::vector<std::uint32_t> l;
        for (const unsigned char c : a.zeichen)
            l.push_back(static_cast<std::uint32_t>(a.codes[c].size()));
        return l;
    }

    TGegeben gegeben(const TAufgabe&) const override {
        // The lengths are all it needs; the word the counts came from
        // would only distract.
        return {};
    }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* codes = std::get_if<TAntwortCodes>(&antwort);
        return bewerteKanonisch(a, codes ? *codes : TAntwortCodes{});
    }

    TAntwort musterAntwort(const TAufgabe& a, const TLoesung&) const override {
        const kanonisch::TSchritte k = kanonisch::code(laengenDerAufgabe(a));
        TAntwortCodes c;
        for (const unsigned char z : a.zeichen)
            c.woerter.emplace_back(z, k.woerter[z]);
        return c;
    }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteLaenge(), spalteCodewort()};
        for (const unsigned char c : a.zeichen)
            t.zeilen.push_back({sichtbaresZeichen(c), std::to_string(a.codes[c].size()), {}});
        s.bausteine.emplace_back(std::move(t));
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung&,
                      const TAntwort& antwort) const override {
        const kanonisch::TSchritte k = kanonisch::code(laengenDerAufgabe(a));
        absatz(s, blattKanonischAnzahlen());
        for (std::uint32_t l = 1; l <= k.laengste; ++l)
            absatz(s, blattKanonischAnzahl(l, k.anzahl[l]), true);
        absatz(s, blattKanonischErste());
        for (std::uint32_t l = 1; l <= k.laengste; ++l) {
            std::string bits;
            for (std::uint32_t i = l; i-- > 0;)
                bits += ((k.erster[l] >> i) & 1u) ? '1' : '0';
            absatz(s, blattKanonischErstes(l, k.erster[l - 1], k.anzahl[l - 1], k.erster[l], bits),
                   true);
        }
        absatz(s, blattKanonischVergabe());
        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteLaenge(), spalteCodewort()};
        for (const auto& [c, wort] : std::get<TAntwortCodes>(antwort).woerter)
            t.zeilen.push_back({sichtbaresZeichen(c), std::to_string(a.codes[c].size()), wort});
        s.bausteine.emplace_back(std::move(t));
    }
    void moodleFrage(TMoodleFrage& f, const TAufgabe& a, const TLoesung& l) const override {
        // The canonical code of given lengths is one: each word is asked.
        f.absatz(stellung(a));
        f.absatz(moodleOhneLeerzeichen());
        f.zeigeAufgabe();
        std::vector<TCodewort> woerter;
        const TAntwort muster = musterAntwort(a, l);
        for (const auto& [c, wort] : std::get<TAntwortCodes>(muster).woerter)
            woerter.push_back({c, wort});
        f.codewortTabelle(woerter);
    }
};

} // namespace

const TArt& artKanonischerCode() {
    static const TArtKanonischerCode art;
    return art;
}
