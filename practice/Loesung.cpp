// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Loesung.h"

#include "practice/Art.h"
#include "practice/Baumbau.h"

// Builds a task's worked solution: loesung gathers merges, tree, codes and figures, then splits
// the text into codewords. The task's kind adds its own parts last, when the common ones are in
// place. Both musterAntwort and loesungsAbschnitt build that solution afresh and hand it to the
// kind.
TLoesung loesung(const TAufgabe& a) {
    TLoesung l;
    TAusarbeitung& aus = l.ausarbeitung;
    aus.verbindungen = programmVerbindungen(a.haeufigkeit);
    aus.baum = a.baum;
    for (const unsigned char c : tabellenOrdnung(a.haeufigkeit))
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
        // Here bit counts from 0 and the step from 1: words of 2 and 3 bits begin at 1 and 3.
        l.zerlegung.push_back({static_cast<unsigned char>(c), bit + 1, w});
        l.bits += w;
        bit += w.size();
    }
    l.rest = a.rest;
    artVon(a.kopf.art).ergaenzeLoesung(l, a);
    return l;
}

TAntwort musterAntwort(const TAufgabe& a) {
    return artVon(a.kopf.art).musterAntwort(a, loesung(a));
}

TBlattAbschnitt loesungsAbschnitt(const TAufgabe& a, const TAntwort& antwort) {
    TBlattAbschnitt s;
    s.art = TBlattAbschnitt::Art::Loesung;
    s.code = a.code;
    artVon(a.kopf.art).blattLoesung(s, a, loesung(a), antwort);
    return s;
}
