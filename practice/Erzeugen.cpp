// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks from their heads. Every random choice comes from one TZufall
// seeded by the head, in a fixed order: changing that order changes what
// old codes mean, which the pinned codes in the tests would report.
#include "practice/Aufgabe.h"
#include "practice/Baumbau.h"
#include "practice/Kennwerte.h"
#include "practice/Wortliste.h"
#include "teaching/Texte.h"
#include "teaching/Zufall.h"

#include <algorithm>
#include <cassert>
#include <cmath>

int minZeichen(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return 4;
    case TStufe::Mittel:
        return 6;
    case TStufe::Schwer:
        return 9;
    }
    return 4;
}

int maxZeichen(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return 5;
    case TStufe::Mittel:
        return 8;
    case TStufe::Schwer:
        return 12;
    }
    return 5;
}

bool hatGleichstand(const THaeufigkeiten& haeufigkeit) {
    // The weights alone decide, so a sorted list of them is enough.
    std::vector<std::uint64_t> w;
    for (const std::uint32_t h : haeufigkeit) {
        if (h != 0)
            w.push_back(h);
    }
    std::sort(w.begin(), w.end());
    while (w.size() > 1) {
        if (w.size() >= 3 && w[1] == w[2])
            return true;
        const std::uint64_t summe = w[0] + w[1];
        w.erase(w.begin(), w.begin() + 2);
        w.insert(std::lower_bound(w.begin(), w.end(), summe), summe);
    }
    return false;
}

bool wortVerfuegbar(TStufe stufe, TGleichstand gleichstand) {
    return !passendeWoerter(stufe, gleichstand).empty();
}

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

TZufall zufallFuer(const TAufgabenKopf& k) {
    const std::uint64_t kopf = std::uint64_t{k.saat} | std::uint64_t(k.art) << 16 |
                               std::uint64_t(k.stufe) << 20 | std::uint64_t(k.gleichstand) << 22 |
                               std::uint64_t(k.quelle) << 23;
    return TZufall(kopf * 0x9E3779B97F4A7C15ull + 0x0B17EE4Bu);
}

// Characters in table order: highest count first, then ascending code.
std::vector<unsigned char> tabellenOrdnung(const THaeufigkeiten& h) {
    std::vector<unsigned char> z;
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] != 0)
            z.push_back(static_cast<unsigned char>(c));
    }
    std::stable_sort(z.begin(), z.end(),
                     [&](unsigned char a, unsigned char b) { return h[a] > h[b]; });
    return z;
}

THaeufigkeiten zufallsHaeufigkeiten(TZufall& z, TStufe stufe, TGleichstand gleichstand) {
    const int n = z.zwischen(minZeichen(stufe), maxZeichen(stufe));
    std::string buchstaben = "abcdefghijklmnopqrstuvwxyz";
    // The first n of a partial shuffle.
    for (int i = 0; i < n; ++i) {
        const int j = z.zwischen(i, static_cast<int>(buchstaben.size()) - 1);
        std::swap(buchstaben[static_cast<std::size_t>(i)], buchstaben[static_cast<std::size_t>(j)]);
    }
    const bool gleichstandGesucht = gleichstand == TGleichstand::MitGleichstaenden;
    // Drawn again until the tie mode holds; the tests run every level and
    // tie mode over many seeds.
    for (;;) {
        THaeufigkeiten h{};
        for (int i = 0; i < n; ++i)
            h[static_cast<unsigned char>(buchstaben[static_cast<std::size_t>(i)])] =
                static_cast<std::uint32_t>(z.zwischen(1, 20));
        if (hatGleichstand(h) == gleichstandGesucht)
            return h;
    }
}

std::string codiere(const TcodierTabelle& codes, std::string_view text) {
    std::string bits;
    for (const char c : text)
        bits += codes[static_cast<unsigned char>(c)];
    return bits;
}

int textLaenge(TStufe stufe) {
    switch (stufe) {
    case TStufe::Leicht:
        return 6;
    case TStufe::Mittel:
        return 8;
    case TStufe::Schwer:
        return 10;
    }
    return 6;
}

// ----------------------------------------------------- worked solutions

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

// Breaks a prefix-free code or keeps it, both ways half the time; a kept
// code sometimes gets one word longer, so that it is prefix-free without
// being complete.
void praefixCode(TAufgabe& a, TZufall& z) {
    for (const unsigned char c : tabellenOrdnung(a.haeufigkeit))
        a.praefixCode.push_back({c, a.codes[c]});
    std::vector<TCodewort>& code = a.praefixCode;
    if (z.mitWahrscheinlichkeit(1, 2)) {
        if (z.mitWahrscheinlichkeit(1, 2)) {
            TCodewort& w = code[static_cast<std::size_t>(z.bis(code.size()))];
            w.bits += z.mitWahrscheinlichkeit(1, 2) ? '1' : '0';
        }
        return;
    }
    std::vector<std::size_t> lang;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i].bits.size() >= 2)
            lang.push_back(i);
    }
    if (lang.empty()) {
        // Two words of one bit each: a doubled word is the one way to break it.
        code[1].bits = code[0].bits;
        return;
    }
    const std::size_t x = lang[static_cast<std::size_t>(z.bis(lang.size()))];
    std::size_t y = static_cast<std::size_t>(z.bis(code.size() - 1));
    if (y >= x)
        ++y;
    const auto laenge =
        static_cast<std::size_t>(z.zwischen(1, static_cast<int>(code[x].bits.size()) - 1));
    code[y].bits = code[x].bits.substr(0, laenge);
}

// The rest of a task once its counts and text are known.
TAufgabe baue(const TAufgabenKopf& kopf, const THaeufigkeiten& h, std::string wort,
              std::string text, TZufall& z) {
    TAufgabe a;
    a.kopf = kopf;
    a.code = aufgabenCode(kopf);
    a.haeufigkeit = h;
    for (int c = 0; c < 256; ++c) {
        if (h[static_cast<std::size_t>(c)] != 0)
            a.zeichen.push_back(static_cast<unsigned char>(c));
    }
    a.baum = huffmanBaum(h);
    a.codes = codewoerter(a.baum);
    a.kennwerte = kennwerte(h, a.codes);
    a.wort = std::move(wort);
    if (text.empty()) {
        if (!a.wort.empty()) {
            text = a.wort;
        } else {
            const int n = textLaenge(kopf.stufe);
            for (int i = 0; i < n; ++i)
                text +=
                    static_cast<char>(a.zeichen[static_cast<std::size_t>(z.bis(a.zeichen.size()))]);
        }
    }
    a.text = std::move(text);

    switch (kopf.art) {
    case TAufgabenArt::BaumBauen:
    case TAufgabenArt::CodewoerterAblesen:
        break;
    case TAufgabenArt::CodetabelleAngeben:
        a.huffmanVerlangt = z.mitWahrscheinlichkeit(1, 2);
        break;
    case TAufgabenArt::Codieren:
        break;
    case TAufgabenArt::Decodieren: {
        a.bits = codiere(a.codes, a.text);
        // Sometimes a tail that ends inside a word: the path of an inner
        // node below the root.
        std::vector<int> innen;
        for (std::size_t i = 1; i < a.baum.knoten.size(); ++i) {
            if (!a.baum.knoten[i].blatt())
                innen.push_back(static_cast<int>(i));
        }
        if (!innen.empty() && z.mitWahrscheinlichkeit(1, 3)) {
            a.rest = pfad(a.baum, innen[static_cast<std::size_t>(z.bis(innen.size()))]);
            a.bits += a.rest;
        }
        break;
    }
    case TAufgabenArt::Kennzahlen:
        a.stellen = 2;
        break;
    case TAufgabenArt::Praefixfrei:
        praefixCode(a, z);
        break;
    case TAufgabenArt::FehlerFinden:
        a.stellen = 3;
        pflanzeFehler(a, z);
        break;
    case TAufgabenArt::Packen:
        a.bits = codiere(a.codes, a.text);
        break;
    }
    return a;
}

std::uint16_t textHash(const std::vector<std::string>& zeilen) {
    // FNV-1a over the lines with a line break between them.
    std::uint32_t x = 2166136261u;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            x = (x ^ '\n') * 16777619u;
        for (const char c : zeilen[i])
            x = (x ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<std::uint16_t>((x ^ (x >> 16)) & 0xFFFFu);
}

} // namespace

TAufgabenKopf neuerKopf(TAufgabenArt art, TStufe stufe, TGleichstand gleichstand, TQuelle quelle,
                        std::uint64_t zufall) {
    assert(quelle != TQuelle::EigenerText && "an own text makes its task with aufgabeAusText");
    TZufall z(zufall);
    TAufgabenKopf k{art, stufe, gleichstand, quelle, 0};
    if (quelle == TQuelle::Wortliste) {
        const std::vector<int> passende = passendeWoerter(stufe, gleichstand);
        if (passende.empty())
            throw EUebung(text(TUebungsFehler::KeinWort, name(stufe)));
        const auto index =
            static_cast<unsigned>(passende[static_cast<std::size_t>(z.bis(passende.size()))]);
        const auto variante = static_cast<unsigned>(z.bis(1u << (16 - kWortIndexBits)));
        k.saat = static_cast<std::uint16_t>(index | variante << kWortIndexBits);
    } else {
        k.saat = static_cast<std::uint16_t>(z.naechste() & 0xFFFFu);
    }
    return k;
}

TAufgabe erzeugeAufgabe(const TAufgabenKopf& kopf) {
    const std::string code = aufgabenCode(kopf);
    if (kopf.quelle == TQuelle::EigenerText)
        throw EUebung(text(TUebungsFehler::EigenerText, code));
    TZufall z = zufallFuer(kopf);
    if (kopf.quelle == TQuelle::Wortliste) {
        if (!wortPasst(kopf))
            throw EUebung(text(TUebungsFehler::CodeUnbekannt, code));
        const std::string& wort = wortliste()[kopf.saat & ((1u << kWortIndexBits) - 1)];
        return baue(kopf, zaehle(wort), wort, {}, z);
    }
    const THaeufigkeiten h = zufallsHaeufigkeiten(z, kopf.stufe, kopf.gleichstand);
    return baue(kopf, h, {}, {}, z);
}

TAufgabe aufgabeAusCode(std::string_view code) {
    return erzeugeAufgabe(ausCode(code));
}

TAufgabe aufgabeAusText(TAufgabenArt art, TStufe stufe, const std::vector<std::string>& zeilen) {
    THaeufigkeiten h{};
    for (const std::string& zeile : zeilen) {
        for (const char c : zeile)
            ++h[static_cast<unsigned char>(c)];
    }
    if (huffmanBaum(h).leer())
        throw EUebung(text(TUebungsFehler::ZuWenigZeichen));
    TAufgabenKopf kopf;
    kopf.art = art;
    kopf.stufe = stufe;
    kopf.quelle = TQuelle::EigenerText;
    kopf.gleichstand =
        hatGleichstand(h) ? TGleichstand::MitGleichstaenden : TGleichstand::Eindeutig;
    kopf.saat = textHash(zeilen);
    // A piece of the first line that has characters, as long as the level's
    // texts are.
    std::string probe;
    for (const std::string& zeile : zeilen) {
        if (!zeile.empty()) {
            probe = zeile.substr(0, static_cast<std::size_t>(2 * textLaenge(stufe) - 4));
            break;
        }
    }
    TZufall z = zufallFuer(kopf);
    return baue(kopf, h, {}, probe, z);
}

TAufgabe aufgabeAusCode(std::string_view code, const std::vector<std::string>& zeilen) {
    const TAufgabenKopf kopf = ausCode(code);
    if (kopf.quelle != TQuelle::EigenerText)
        return erzeugeAufgabe(kopf);
    TAufgabe a = aufgabeAusText(kopf.art, kopf.stufe, zeilen);
    if (a.kopf != kopf)
        throw EUebung(text(TUebungsFehler::AndererText, aufgabenCode(kopf)));
    return a;
}
