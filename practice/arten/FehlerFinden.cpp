// SPDX-License-Identifier: GPL-3.0-or-later
// "Fehler finden": a worked solution with exactly one planted error; the
// student selects the wrong element.
#include "practice/Art.h"
#include "practice/Baumbau.h"
#include "practice/Blattbausteine.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/TexteBefund.h"
#include "practice/TexteBlatt.h"
#include "practice/arten/Gemeinsam.h"
#include "teaching/Zufall.h"

#include <algorithm>
#include <cassert>
#include <cmath>

std::vector<TElement> TAusarbeitung::elemente() const {
    std::vector<TElement> e;
    for (std::size_t i = 0; i < verbindungen.size(); ++i)
        e.push_back({TElementArt::Verbindung, static_cast<int>(i) + 1});
    for (const TCodewort& c : codes)
        e.push_back({TElementArt::Codewort, c.zeichen});
    for (std::size_t i = 0; i < probeText.size(); ++i)
        e.push_back({TElementArt::Bitfolge, static_cast<int>(i) + 1});
    for (int k = 0; k < kKennzahlen; ++k)
        e.push_back({TElementArt::Kennzahl, k});
    return e;
}

namespace {

const std::string& wortVon(int z, const std::vector<TCodewort>& code) {
    for (const TCodewort& c : code) {
        if (c.zeichen == z)
            return c.bits;
    }
    static const std::string leer;
    return leer;
}

// A construction that may go wrong once: at merge `schritt` (from 0) either
// the shown sum is off by `delta`, or a node that is not minimal is taken.
struct TEingriff {
    int schritt = -1;
    std::int64_t delta = 0;
    bool nichtMinimal = false;
};

void baueAusarbeitung(const THaeufigkeiten& h, const TEingriff& eingriff, TAusarbeitung& a) {
    std::vector<TBauKnoten> knoten;
    std::vector<int> liste;
    const auto einfuegen = [&](int neu) {
        const auto platz = std::find_if(liste.begin(), liste.end(), [&](int k) {
            return knoten[static_cast<std::size_t>(k)].h >= knoten[static_cast<std::size_t>(neu)].h;
        });
        const auto nr = static_cast<int>(platz - liste.begin()) + 1;
        liste.insert(platz, neu);
        return nr;
    };
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] == 0)
            continue;
        knoten.push_back({h[static_cast<std::size_t>(c)], c, -1, -1});
        einfuegen(static_cast<int>(knoten.size()) - 1);
    }
    for (int schritt = 0; liste.size() > 1; ++schritt) {
        int platzB = 2;
        if (schritt == eingriff.schritt && eingriff.nichtMinimal) {
            // The first node heavier than the second smallest.
            const std::uint64_t w2 = knoten[static_cast<std::size_t>(liste[1])].h;
            while (
                knoten[static_cast<std::size_t>(liste[static_cast<std::size_t>(platzB - 1)])].h <=
                w2)
                ++platzB;
        }
        TBauKnoten neu;
        neu.links = liste[0];
        neu.rechts = liste[static_cast<std::size_t>(platzB - 1)];
        TVerbindung v;
        v.platzA = 1;
        v.platzB = platzB;
        v.gewichtA = knoten[static_cast<std::size_t>(neu.links)].h;
        v.gewichtB = knoten[static_cast<std::size_t>(neu.rechts)].h;
        neu.h = v.gewichtA + v.gewichtB;
        if (schritt == eingriff.schritt)
            neu.h = static_cast<std::uint64_t>(static_cast<std::int64_t>(neu.h) + eingriff.delta);
        v.summe = neu.h;
        liste.erase(liste.begin() + (platzB - 1));
        liste.erase(liste.begin());
        knoten.push_back(neu);
        v.neuerPlatz = einfuegen(static_cast<int>(knoten.size()) - 1);
        a.verbindungen.push_back(v);
    }
    a.baum = codebaumAus(knoten, liste.front());
}

TAusarbeitung ausarbeitung(const THaeufigkeiten& h, const std::string& probe,
                           const TEingriff& eingriff = {}) {
    TAusarbeitung a;
    baueAusarbeitung(h, eingriff, a);
    const TcodierTabelle codes = codewoerter(a.baum);
    for (const unsigned char c : tabellenOrdnung(h))
        a.codes.push_back({c, codes[c]});
    a.probeText = probe;
    for (const char c : probe)
        a.probeBits.push_back(codes[static_cast<unsigned char>(c)]);
    const TKennwerte k = kennwerte(h, codes);
    for (int i = 0; i < kKennzahlen; ++i)
        a.kennzahlen[static_cast<std::size_t>(i)] = k.wert(static_cast<TKennwert>(i));
    return a;
}

double gerundet(double wert, int stellen) {
    const double faktor = std::pow(10.0, stellen);
    return std::round(wert * faktor) / faktor;
}

// Plants one error of the catalogue, starting with the drawn kind and
// going on to the next where the drawn one cannot occur here.
void pflanzeFehler(TAufgabe& a, TZufall& z) {
    const THaeufigkeiten& h = a.haeufigkeit;
    const TAusarbeitung richtig = ausarbeitung(h, a.text);
    const int erste = z.zwischen(0, 4);
    for (int versuch = 0; versuch < 5; ++versuch) {
        const auto art = static_cast<TFehlerArt>((erste + versuch) % 5);
        TFehler f;
        f.art = art;
        switch (art) {
        case TFehlerArt::FalscheSumme: {
            const int schritt = z.zwischen(0, static_cast<int>(richtig.verbindungen.size()) - 1);
            const TVerbindung& v = richtig.verbindungen[static_cast<std::size_t>(schritt)];
            const std::int64_t delta = z.mitWahrscheinlichkeit(1, 2) ? 1 : -1;
            a.ausarbeitung = ausarbeitung(h, a.text, {schritt, delta, false});
            f.element = {TElementArt::Verbindung, schritt + 1};
            f.summeRichtig = v.gewichtA + v.gewichtB;
            a.fehler = f;
            return;
        }
        case TFehlerArt::NichtMinimal: {
            // Steps where a node heavier than the second smallest waits.
            std::vector<int> moeglich;
            TBaumBau bau(h);
            for (int schritt = 0; !bau.fertig(); ++schritt) {
                const auto& l = bau.liste();
                const auto gewicht = [&](std::size_t p) {
                    return bau.knoten()[static_cast<std::size_t>(l[p])].h;
                };
                if (l.size() >= 3 && gewicht(l.size() - 1) > gewicht(1))
                    moeglich.push_back(schritt);
                bau.verbinde(1, 2);
            }
            if (moeglich.empty())
                continue;
            const int schritt = moeglich[static_cast<std::size_t>(z.bis(moeglich.size()))];
            a.ausarbeitung = ausarbeitung(h, a.text, {schritt, 0, true});
            const TVerbindung& v = a.ausarbeitung.verbindungen[static_cast<std::size_t>(schritt)];
            f.element = {TElementArt::Verbindung, schritt + 1};
            f.gewicht = v.gewichtB;
            f.kleinere = {richtig.verbindungen[static_cast<std::size_t>(schritt)].gewichtA,
                          richtig.verbindungen[static_cast<std::size_t>(schritt)].gewichtB};
            a.fehler = f;
            return;
        }
        case TFehlerArt::NichtPraefixfrei: {
            std::vector<std::size_t> lang;
            for (std::size_t i = 0; i < richtig.codes.size(); ++i) {
                if (richtig.codes[i].bits.size() >= 2)
                    lang.push_back(i);
            }
            if (lang.empty())
                continue;
            const std::size_t x = lang[static_cast<std::size_t>(z.bis(lang.size()))];
            // Prefer a row whose character the sample text does not use, so
            // that the sample's bits do not point at the row a second time.
            std::vector<std::size_t> andere, ungenutzt;
            for (std::size_t i = 0; i < richtig.codes.size(); ++i) {
                if (i == x)
                    continue;
                andere.push_back(i);
                if (a.text.find(static_cast<char>(richtig.codes[i].zeichen)) == std::string::npos)
                    ungenutzt.push_back(i);
            }
            const std::vector<std::size_t>& wahl = ungenutzt.empty() ? andere : ungenutzt;
            const std::size_t y = wahl[static_cast<std::size_t>(z.bis(wahl.size()))];
            const std::string& wortX = richtig.codes[x].bits;
            const auto laenge =
                static_cast<std::size_t>(z.zwischen(1, static_cast<int>(wortX.size()) - 1));
            a.ausarbeitung = richtig;
            f.wortRichtig = richtig.codes[y].bits;
            a.ausarbeitung.codes[y].bits = wortX.substr(0, laenge);
            f.element = {TElementArt::Codewort, richtig.codes[y].zeichen};
            f.zeichenB = richtig.codes[x].zeichen;
            a.fehler = f;
            return;
        }
        case TFehlerArt::BitFehlt: {
            std::vector<std::size_t> lang;
            for (std::size_t i = 0; i < richtig.probeBits.size(); ++i) {
                if (richtig.probeBits[i].size() >= 2)
                    lang.push_back(i);
            }
            if (lang.empty())
                continue;
            const std::size_t i = lang[static_cast<std::size_t>(z.bis(lang.size()))];
            a.ausarbeitung = richtig;
            std::string& bits = a.ausarbeitung.probeBits[i];
            f.wortRichtig = bits;
            bits.erase(static_cast<std::size_t>(z.bis(bits.size())), 1);
            f.element = {TElementArt::Bitfolge, static_cast<int>(i) + 1};
            a.fehler = f;
            return;
        }
        case TFehlerArt::FalscheKennzahl: {
            const auto kennzahl = static_cast<TKennwert>(z.zwischen(0, kKennzahlen - 1));
            const int stellen = stellenFuer(kennzahl, a.stellen);
            const double wahr = richtig.kennzahlen[static_cast<std::size_t>(kennzahl)];
            std::vector<std::pair<TPatzer, double>> kandidaten;
            for (const TPatzer p : patzerFuer(kennzahl)) {
                if (p == TPatzer::Abgeschnitten)
                    continue;
                const auto w = mitPatzer(kennzahl, p, h, a.codes, a.stellen);
                if (w && std::isfinite(*w) && gerundet(*w, stellen) != gerundet(wahr, stellen))
                    kandidaten.emplace_back(p, gerundet(*w, stellen));
            }
            a.ausarbeitung = richtig;
            f.element = {TElementArt::Kennzahl, static_cast<int>(kennzahl)};
            f.wertRichtig = wahr;
            double& wert = a.ausarbeitung.kennzahlen[static_cast<std::size_t>(kennzahl)];
            if (kandidaten.empty()) {
                const double einheit = std::pow(10.0, -stellen);
                wert =
                    gerundet(wahr, stellen) + (z.mitWahrscheinlichkeit(1, 2) ? einheit : -einheit);
            } else {
                const auto& k = kandidaten[static_cast<std::size_t>(z.bis(kandidaten.size()))];
                f.patzer = k.first;
                wert = k.second;
            }
            a.fehler = f;
            return;
        }
        }
    }
    assert(false && "FalscheSumme and FalscheKennzahl are always possible");
}

TBefund bewerteFehler(const TAufgabe& a, const TAntwortFehler& antwort) {
    using P = TBefundFehlersuche::Pruefung;
    TBefundFehlersuche f;
    if (!antwort.auswahl) {
        f.pruefung = P::KeineAuswahl;
        return befund(f);
    }
    const std::vector<TElement> elemente = a.ausarbeitung.elemente();
    const auto stelle = std::find(elemente.begin(), elemente.end(), *antwort.auswahl);
    std::vector<TMarke> marken;
    if (stelle != elemente.end())
        marken.push_back(
            {TMarke::Ort::Element, static_cast<int>(stelle - elemente.begin()), 1, {}});
    if (*antwort.auswahl != a.fehler.element) {
        f.pruefung = P::Stimmt;
        return befund(f, marken);
    }
    const TFehler& e = a.fehler;
    const TAusarbeitung& aus = a.ausarbeitung;
    f.pruefung = P::Richtig;
    f.art = e.art;
    f.elementArt = e.element.art;
    f.nummer = e.element.index;
    switch (e.art) {
    case TFehlerArt::FalscheSumme:
    case TFehlerArt::NichtMinimal: {
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.element.index - 1)];
        f.gewichtA = v.gewichtA;
        f.gewichtB = v.gewichtB;
        f.summe = v.summe;
        f.summeRichtig = e.summeRichtig;
        f.gewicht = e.gewicht;
        f.kleinere = e.kleinere;
        break;
    }
    case TFehlerArt::NichtPraefixfrei:
        f.zeichen = e.element.index;
        f.zeichenB = e.zeichenB;
        f.wort = wortVon(f.zeichen, aus.codes);
        f.wortB = wortVon(f.zeichenB, aus.codes);
        f.wortRichtig = e.wortRichtig;
        break;
    case TFehlerArt::BitFehlt:
        f.zeichen =
            static_cast<unsigned char>(aus.probeText[static_cast<std::size_t>(f.nummer - 1)]);
        f.wort = aus.probeBits[static_cast<std::size_t>(f.nummer - 1)];
        f.wortRichtig = e.wortRichtig;
        break;
    case TFehlerArt::FalscheKennzahl:
        f.kennzahl = static_cast<TKennwert>(e.element.index);
        f.wert = aus.kennzahlen[static_cast<std::size_t>(e.element.index)];
        f.wertRichtig = e.wertRichtig;
        f.stellen = stellenFuer(f.kennzahl, a.stellen);
        f.patzer = e.patzer;
        break;
    }
    return befund(f, marken);
}

class TArtFehlerFinden final : public TArt {
  public:
    TAufgabenArt art() const override { return TAufgabenArt::FehlerFinden; }
    std::string_view kurzname() const override { return "fehler"; }
    TAntwortForm form() const override { return TAntwortForm::Auswahl; }
    TAufgabenBild bild() const override { return TAufgabenBild::BaumDerLoesung; }

    void baue(TAufgabe& a, TZufall& z) const override {
        a.stellen = 3;
        pflanzeFehler(a, z);
    }

    TBefund bewerte(const TAufgabe& a, const TAntwort& antwort) const override {
        const auto* f = std::get_if<TAntwortFehler>(&antwort);
        return bewerteFehler(a, f ? *f : TAntwortFehler{});
    }

    void ergaenzeLoesung(TLoesung& l, const TAufgabe& a) const override {
        l.fehler = a.fehler;
        l.erklaerung = bewerteFehler(a, TAntwortFehler{a.fehler.element});
    }

    TAntwort musterAntwort(const TAufgabe& a, const TLoesung&) const override {
        return TAntwortFehler{a.fehler.element};
    }

    std::string blattStellung(const TAufgabe&) const override { return blattFehlerFinden(); }

    void blattAufgabe(TBlattAbschnitt& s, const TAufgabe& a) const override {
        const TAusarbeitung& aus = a.ausarbeitung;
        absatz(s, blattVerbindungen());
        for (std::string& z : verbindungsZeilen(aus.verbindungen))
            absatz(s, std::move(z), true);
        s.bausteine.emplace_back(TBlattBaum{aus.baum, true});
        s.bausteine.emplace_back(codeTabelle(aus.codes));
        absatz(s, blattProbetext());
        TBlattTabelle probe;
        probe.spalten = {spalteZeichen(), spalteBits()};
        for (std::size_t i = 0; i < aus.probeText.size(); ++i)
            probe.zeilen.push_back({sichtbaresZeichen(static_cast<unsigned char>(aus.probeText[i])),
                                    aus.probeBits[i]});
        s.bausteine.emplace_back(std::move(probe));
        absatz(s, blattKennzahlen());
        for (int k = 0; k < kKennzahlen; ++k)
            absatz(s, kennzahlZeile(TKennwert(k)) + " " +
                          kennzahlText(TKennwert(k), aus.kennzahlen[static_cast<std::size_t>(k)],
                                       a.stellen));
    }

    void blattLoesung(TBlattAbschnitt& s, const TAufgabe&, const TLoesung& l,
                      const TAntwort&) const override {
        if (l.erklaerung)
            absatz(s, text(*l.erklaerung));
    }
};

} // namespace

const TArt& artFehlerFinden() {
    static const TArtFehlerFinden art;
    return art;
}
