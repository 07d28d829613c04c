// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Loesung.h"

#include "platform/cp1252.h"
#include "practice/Baumbau.h"
#include "teaching/Zahlen.h"

#include <algorithm>

TLoesung loesung(const TAufgabe& a) {
    TLoesung l;
    TAusarbeitung& aus = l.ausarbeitung;
    aus.verbindungen = programmVerbindungen(a.haeufigkeit);
    aus.baum = a.baum;
    std::vector<unsigned char> ordnung = a.zeichen;
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](unsigned char x, unsigned char y) {
        return a.haeufigkeit[x] > a.haeufigkeit[y];
    });
    for (const unsigned char c : ordnung)
        aus.codes.push_back({c, a.codes[c]});
    aus.probeText = a.text;
    for (const char c : a.text)
        aus.probeBits.push_back(a.codes[static_cast<unsigned char>(c)]);
    for (int i = 0; i < kKennzahlen; ++i)
        aus.kennzahlen[static_cast<std::size_t>(i)] = a.kennwerte.wert(static_cast<TKennwert>(i));
    l.kennwerte = a.kennwerte;

    std::size_t bit = 0;
    for (const char c : a.text) {
        const std::string& w = a.codes[static_cast<unsigned char>(c)];
        l.zerlegung.push_back({static_cast<unsigned char>(c), bit + 1, w});
        l.bits += w;
        bit += w.size();
    }
    l.rest = a.rest;

    if (a.kopf.art == TAufgabenArt::Praefixfrei) {
        if (const auto p = praefixPaar(a.praefixCode)) {
            l.praefixfrei = false;
            l.paar = std::pair(a.praefixCode[p->first], a.praefixCode[p->second]);
            l.zweiLesarten = zweiLesarten(a.praefixCode);
        }
    }
    if (a.kopf.art == TAufgabenArt::Packen) {
        const TPacken p = packSchritte(a.codes, a.text);
        l.gruppen = p.gruppen;
        l.pad = p.pad;
        for (const char c : p.positionen)
            l.nullgruppen.push_back(static_cast<unsigned char>(c));
    }
    if (a.kopf.art == TAufgabenArt::FehlerFinden) {
        l.fehler = a.fehler;
        l.erklaerung = bewerte(a, TAntwortFehler{a.fehler.element});
    }
    return l;
}

TAntwort musterAntwort(const TAufgabe& a) {
    const TLoesung l = loesung(a);
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen: {
        TAntwortBaum b;
        for (const TVerbindung& v : l.ausarbeitung.verbindungen)
            b.verbindungen.emplace_back(v.platzA, v.platzB);
        return b;
    }
    case TAufgabenArt::CodewoerterAblesen:
    case TAufgabenArt::CodetabelleAngeben: {
        TAntwortCodes c;
        for (const TCodewort& w : l.ausarbeitung.codes)
            c.woerter.emplace_back(w.zeichen, w.bits);
        return c;
    }
    case TAufgabenArt::Codieren:
        return TAntwortBits{l.bits};
    case TAufgabenArt::Decodieren:
        return TAntwortText{platform::cp1252ToUtf8(a.text)};
    case TAufgabenArt::Kennzahlen: {
        TAntwortKennzahlen k;
        const TKennwerte& w = l.kennwerte;
        k.felder = {dezimal(w.mittlereLaenge, a.stellen), dezimal(w.entropie, a.stellen),
                    dezimal(w.effizienz, 1) + " %",       dezimal(w.redundanz, a.stellen),
                    std::to_string(w.gesamtBits),         std::to_string(w.bitsFest)};
        return k;
    }
    case TAufgabenArt::Praefixfrei:
        if (l.praefixfrei)
            return TAntwortPraefix{true, {}};
        return TAntwortPraefix{false, l.paar->first.bits + " " + l.paar->second.bits};
    case TAufgabenArt::FehlerFinden:
        return TAntwortFehler{a.fehler.element};
    case TAufgabenArt::Packen: {
        TAntwortPacken p;
        // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict) about
        // a temporary built by operator+ from a literal and a string.
        for (const TPackGruppe& g : l.gruppen) {
            if (!p.gruppen.empty())
                p.gruppen += ' ';
            p.gruppen += std::to_string(g.wert);
        }
        p.fuellziffer = std::to_string(l.pad);
        for (const int q : l.nullgruppen) {
            if (!p.positionen.empty())
                p.positionen += ' ';
            p.positionen += std::to_string(q);
        }
        return p;
    }
    }
    return TAntwortBaum{};
}
