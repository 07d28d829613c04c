// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Arbeitsblatt.h"

#include "platform/cp1252.h"
#include "practice/Loesung.h"
#include "teaching/Texte.h"
#include "teaching/Zahlen.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <set>

namespace {

// ------------------------------------------------------------- drawing

// SplitMix64: a fixed generator, so that one number gives one sheet on
// every machine.
std::uint64_t misch(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::array<TAufgabenArt, kAufgabenArten> kAlleArten = {
    TAufgabenArt::BaumBauen,   TAufgabenArt::CodewoerterAblesen, TAufgabenArt::CodetabelleAngeben,
    TAufgabenArt::Codieren,    TAufgabenArt::Decodieren,         TAufgabenArt::Kennzahlen,
    TAufgabenArt::Praefixfrei, TAufgabenArt::FehlerFinden,       TAufgabenArt::Packen};

std::vector<TAufgabe> ziehe(const TBlattWahl& wahl, std::uint64_t zufall) {
    std::vector<TAufgabe> aufgaben;
    if (!wahl.codes.empty()) {
        for (const std::string& code : wahl.codes)
            aufgaben.push_back(aufgabeAusCode(code));
        return aufgaben;
    }
    if (wahl.anzahl < kMinBlattAufgaben || wahl.anzahl > kMaxBlattAufgaben)
        throw EUebung(text(TBlattFehler::AnzahlBereich, std::to_string(wahl.anzahl)));
    const std::vector<TAufgabenArt> arten =
        wahl.arten.empty() ? std::vector<TAufgabenArt>(kAlleArten.begin(), kAlleArten.end())
                           : wahl.arten;
    std::set<std::string> gezogen;
    std::uint64_t stand = zufall;
    for (int i = 0; i < wahl.anzahl; ++i) {
        const TAufgabenArt art = arten[static_cast<std::size_t>(i) % arten.size()];
        // A sheet never asks the same task twice, as long as the kind
        // has tasks enough.
        TAufgabenKopf kopf;
        for (int versuch = 0; versuch < 50; ++versuch) {
            stand = misch(stand);
            kopf = neuerKopf(art, wahl.stufe, wahl.gleichstand, TQuelle::Zufall, stand);
            if (!gezogen.count(aufgabenCode(kopf)))
                break;
        }
        gezogen.insert(aufgabenCode(kopf));
        aufgaben.push_back(erzeugeAufgabe(kopf));
    }
    return aufgaben;
}

// ------------------------------------------------------------- pieces

std::string sichtbar(std::string_view text) {
    std::string s;
    for (const char c : text)
        s += sichtbaresZeichen(static_cast<unsigned char>(c));
    return s;
}

std::string sichtbar(const std::vector<int>& zeichen) {
    std::string s;
    for (const int z : zeichen)
        s += sichtbaresZeichen(static_cast<unsigned char>(z));
    return s;
}

TBlattTabelle haeufigkeitsTabelle(const TAufgabe& a, bool codewortSpalte) {
    TBlattTabelle t;
    t.spalten = {spalteZeichen(), spalteHaeufigkeit()};
    if (codewortSpalte)
        t.spalten.push_back(spalteCodewort());
    for (const unsigned char c : a.zeichen) {
        std::vector<std::string> zeile{sichtbaresZeichen(c), std::to_string(a.haeufigkeit[c])};
        if (codewortSpalte)
            zeile.emplace_back();
        t.zeilen.push_back(std::move(zeile));
    }
    return t;
}

TBlattTabelle codeTabelle(const std::vector<TCodewort>& code) {
    TBlattTabelle t;
    t.spalten = {spalteZeichen(), spalteCodewort()};
    for (const TCodewort& w : code)
        t.zeilen.push_back({sichtbaresZeichen(w.zeichen), w.bits});
    return t;
}

std::vector<TCodewort> codeDerAufgabe(const TAufgabe& a) {
    std::vector<TCodewort> code;
    for (const unsigned char c : a.zeichen)
        code.push_back({c, a.codes[c]});
    return code;
}

// A figure as the solution writes it: bits to the task's decimals,
// efficiency in percent to one, counts whole.
std::string kennzahlWert(TKennwert k, double wert, int stellen) {
    switch (k) {
    case TKennwert::Effizienz:
        return dezimal(wert, 1) + " %";
    case TKennwert::GesamtBits:
    case TKennwert::BitsFest:
        return dezimal(wert, 0);
    default:
        return dezimal(wert, stellen);
    }
}

std::vector<std::string> verbindungsZeilen(const std::vector<TVerbindung>& verbindungen) {
    std::vector<std::string> zeilen;
    int nummer = 0;
    for (const TVerbindung& v : verbindungen)
        zeilen.push_back(blattVerbindung(++nummer, v.gewichtA, v.gewichtB, v.summe));
    return zeilen;
}

void absatz(TBlattAbschnitt& s, std::string text, bool festeBreite = false) {
    s.bausteine.emplace_back(TBlattAbsatz{std::move(text), festeBreite});
}

// ------------------------------------------------------------- task pages

TBlattAbschnitt aufgabenAbschnitt(int nummer, const TAufgabe& a) {
    TBlattAbschnitt s;
    s.art = TBlattAbschnitt::Art::Aufgabe;
    s.nummer = nummer;
    s.code = a.code;
    s.titel = blattAufgabeTitel(nummer, a.kopf.art);
    // On paper nothing is selected: the wrong element is circled.
    absatz(s, a.kopf.art == TAufgabenArt::FehlerFinden
                  ? blattFehlerFinden()
                  : aufgabenstellung(a.kopf.art, a.huffmanVerlangt, a.stellen));
    const int blaetter = static_cast<int>(a.zeichen.size());
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen:
        s.bausteine.emplace_back(haeufigkeitsTabelle(a, false));
        s.bausteine.emplace_back(TBlattBaumPlatz{blaetter, blattBaumPlatz()});
        break;
    case TAufgabenArt::CodewoerterAblesen: {
        s.bausteine.emplace_back(TBlattBaum{a.baum, true});
        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteCodewort()};
        for (const unsigned char c : a.zeichen)
            t.zeilen.push_back({sichtbaresZeichen(c), {}});
        s.bausteine.emplace_back(std::move(t));
        break;
    }
    case TAufgabenArt::CodetabelleAngeben:
        s.bausteine.emplace_back(haeufigkeitsTabelle(a, true));
        s.bausteine.emplace_back(TBlattBaumPlatz{blaetter, blattBaumPlatz()});
        break;
    case TAufgabenArt::Codieren:
        absatz(s, blattText(sichtbar(a.text)), true);
        s.bausteine.emplace_back(codeTabelle(codeDerAufgabe(a)));
        s.bausteine.emplace_back(TBlattSchreibraum{spalteBits(), 3});
        break;
    case TAufgabenArt::Decodieren:
        s.bausteine.emplace_back(TBlattBaum{a.baum, false});
        absatz(s, blattBitfolge(a.bits), true);
        s.bausteine.emplace_back(TBlattSchreibraum{spalteZeichen(), 2});
        break;
    case TAufgabenArt::Kennzahlen: {
        TBlattTabelle t = haeufigkeitsTabelle(a, true);
        for (std::size_t i = 0; i < a.zeichen.size(); ++i)
            t.zeilen[i][2] = a.codes[a.zeichen[i]];
        s.bausteine.emplace_back(std::move(t));
        for (int k = 0; k < kKennzahlen; ++k)
            s.bausteine.emplace_back(TBlattSchreibraum{kennzahlZeile(TKennwert(k)), 1});
        break;
    }
    case TAufgabenArt::Praefixfrei:
        s.bausteine.emplace_back(codeTabelle(a.praefixCode));
        s.bausteine.emplace_back(TBlattSchreibraum{blattPraefixAntwort(), 2});
        break;
    case TAufgabenArt::FehlerFinden: {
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
                          kennzahlWert(TKennwert(k), aus.kennzahlen[static_cast<std::size_t>(k)],
                                       a.stellen));
        break;
    }
    case TAufgabenArt::Packen:
        absatz(s, blattBitfolge(a.bits), true);
        s.bausteine.emplace_back(TBlattSchreibraum{blattPackenGruppen(), 2});
        s.bausteine.emplace_back(TBlattSchreibraum{blattPackenFuellziffer(), 1});
        s.bausteine.emplace_back(TBlattSchreibraum{blattPackenNullgruppen(), 1});
        break;
    }
    return s;
}

// ------------------------------------------------------------- solutions

// Builds the tree, its code and the total bits: the work that every kind
// on counts shares.
void baumTeil(TBlattAbschnitt& s, const TAufgabe& a, const TLoesung& l,
              const std::vector<TCodewort>& code) {
    absatz(s, blattVerbindungen());
    for (std::string& z : verbindungsZeilen(l.ausarbeitung.verbindungen))
        absatz(s, std::move(z), true);
    s.bausteine.emplace_back(TBlattBaum{l.ausarbeitung.baum, true});
    TBlattTabelle t = haeufigkeitsTabelle(a, true);
    // The rows follow the task's characters; the answer may list its words
    // in another order, so each row takes the word of its own character.
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const auto wort = std::find_if(code.begin(), code.end(), [&](const TCodewort& w) {
            return w.zeichen == a.zeichen[i];
        });
        if (wort != code.end())
            t.zeilen[i][2] = wort->bits;
    }
    s.bausteine.emplace_back(std::move(t));
    absatz(s, blattGesamtBits(l.kennwerte.gesamtBits));
}

std::vector<TCodewort> woerterAus(const TAntwortCodes& antwort) {
    std::vector<TCodewort> code;
    for (const auto& [zeichen, wort] : antwort.woerter)
        code.push_back({zeichen, wort});
    return code;
}

TBlattAbschnitt loesungsAbschnitt(int nummer, const TAufgabe& a, const TAntwort& antwort) {
    const TLoesung l = loesung(a);
    TBlattAbschnitt s;
    s.art = TBlattAbschnitt::Art::Loesung;
    s.nummer = nummer;
    s.code = a.code;
    s.titel = blattLoesungTitel(nummer, a.kopf.art);
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen: {
        std::vector<TCodewort> code;
        for (const unsigned char c : a.zeichen)
            code.push_back({c, a.codes[c]});
        baumTeil(s, a, l, code);
        break;
    }
    case TAufgabenArt::CodewoerterAblesen:
        s.bausteine.emplace_back(codeTabelle(woerterAus(std::get<TAntwortCodes>(antwort))));
        break;
    case TAufgabenArt::CodetabelleAngeben:
        baumTeil(s, a, l, woerterAus(std::get<TAntwortCodes>(antwort)));
        break;
    case TAufgabenArt::Codieren: {
        absatz(s, std::get<TAntwortBits>(antwort).eingabe, true);
        TBlattTabelle t;
        t.spalten = {spalteZeichen(), spalteBits()};
        for (const TZerlegungsSchritt& z : l.zerlegung)
            t.zeilen.push_back({sichtbaresZeichen(z.zeichen), z.bits});
        s.bausteine.emplace_back(std::move(t));
        break;
    }
    case TAufgabenArt::Decodieren: {
        absatz(s, blattText(sichtbar(a.text)), true);
        TBlattTabelle t;
        t.spalten = {spalteBits(), spalteZeichen()};
        for (const TZerlegungsSchritt& z : l.zerlegung)
            t.zeilen.push_back({z.bits, sichtbaresZeichen(z.zeichen)});
        s.bausteine.emplace_back(std::move(t));
        if (!l.rest.empty())
            absatz(s, blattRest(l.rest), true);
        break;
    }
    case TAufgabenArt::Kennzahlen: {
        const TAntwortKennzahlen& k = std::get<TAntwortKennzahlen>(antwort);
        for (int i = 0; i < kKennzahlen; ++i)
            absatz(s, kennzahlZeile(TKennwert(i)) + " " + k.felder[static_cast<std::size_t>(i)]);
        break;
    }
    case TAufgabenArt::Praefixfrei:
        if (l.praefixfrei) {
            absatz(s, blattPraefixfrei());
        } else {
            absatz(s, blattNichtPraefixfrei(l.paar->first.zeichen, l.paar->first.bits,
                                            l.paar->second.zeichen, l.paar->second.bits));
            if (l.zweiLesarten)
                absatz(s, blattZweiLesarten(l.zweiLesarten->bits, sichtbar(l.zweiLesarten->lesartA),
                                            sichtbar(l.zweiLesarten->lesartB)));
        }
        break;
    case TAufgabenArt::FehlerFinden:
        if (l.erklaerung)
            absatz(s, text(*l.erklaerung));
        break;
    case TAufgabenArt::Packen: {
        const TAntwortPacken& p = std::get<TAntwortPacken>(antwort);
        absatz(s, blattPackenGruppen() + " " + p.gruppen, true);
        absatz(s, blattPackenFuellziffer() + " " + p.fuellziffer, true);
        absatz(s,
               blattPackenNullgruppen() + " " +
                   (p.positionen.empty() ? blattKeineNullgruppen() : p.positionen),
               true);
        break;
    }
    }
    const bool baut =
        a.kopf.art == TAufgabenArt::BaumBauen || a.kopf.art == TAufgabenArt::CodetabelleAngeben;
    if (baut && hatGleichstand(a.haeufigkeit))
        absatz(s, blattGleichstandHinweis(l.kennwerte.gesamtBits));
    return s;
}

// ------------------------------------------------------------- command line

std::vector<std::string> liste(std::string_view wert) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= wert.size()) {
        const std::size_t komma = std::min(wert.find(',', anfang), wert.size());
        std::string teil(wert.substr(anfang, komma - anfang));
        teil.erase(0, teil.find_first_not_of(' '));
        teil.erase(teil.find_last_not_of(' ') + 1);
        if (!teil.empty())
            teile.push_back(std::move(teil));
        anfang = komma + 1;
    }
    return teile;
}

std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return k;
}

} // namespace

std::string artKurzname(TAufgabenArt art) {
    switch (art) {
    case TAufgabenArt::BaumBauen:
        return "baum";
    case TAufgabenArt::CodewoerterAblesen:
        return "ablesen";
    case TAufgabenArt::CodetabelleAngeben:
        return "codetabelle";
    case TAufgabenArt::Codieren:
        return "codieren";
    case TAufgabenArt::Decodieren:
        return "decodieren";
    case TAufgabenArt::Kennzahlen:
        return "kennzahlen";
    case TAufgabenArt::Praefixfrei:
        return "praefixfrei";
    case TAufgabenArt::FehlerFinden:
        return "fehler";
    case TAufgabenArt::Packen:
        return "packen";
    }
    return {};
}

TArbeitsblatt erstelleArbeitsblatt(const TBlattWahl& wahl, std::uint64_t zufall) {
    TArbeitsblatt blatt;
    blatt.aufgaben = ziehe(wahl, zufall);
    TBlattAbschnitt kopf;
    kopf.art = TBlattAbschnitt::Art::Kopf;
    kopf.titel = blattTitel();
    kopf.bausteine.emplace_back(TBlattSchreibraum{blattName(), 1});
    kopf.bausteine.emplace_back(TBlattSchreibraum{blattDatum(), 1});
    if (wahl.codes.empty())
        absatz(kopf, blattEinstellungen(wahl.stufe, wahl.gleichstand));
    absatz(kopf, blattCodeHinweis());
    blatt.abschnitte.push_back(std::move(kopf));
    int nummer = 0;
    for (const TAufgabe& a : blatt.aufgaben)
        blatt.abschnitte.push_back(aufgabenAbschnitt(++nummer, a));
    TBlattAbschnitt loesungen;
    loesungen.art = TBlattAbschnitt::Art::Loesungen;
    loesungen.titel = blattLoesungenTitel();
    blatt.abschnitte.push_back(std::move(loesungen));
    nummer = 0;
    for (const TAufgabe& a : blatt.aufgaben) {
        blatt.antworten.push_back(musterAntwort(a));
        blatt.abschnitte.push_back(loesungsAbschnitt(++nummer, a, blatt.antworten.back()));
    }
    return blatt;
}

bool verlangtArbeitsblatt(const std::vector<std::string>& argumente) {
    return std::find(argumente.begin(), argumente.end(), "--arbeitsblatt") != argumente.end();
}

TBlattAuftrag leseBlattAuftrag(const std::vector<std::string>& argumente) {
    TBlattAuftrag auftrag;
    bool datei = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& option = argumente[i];
        const auto wert = [&]() -> const std::string& {
            if (i + 1 >= argumente.size() || argumente[i + 1].rfind("--", 0) == 0) {
                if (option == "--arbeitsblatt")
                    throw EUebung(text(TBlattFehler::KeineDatei));
                throw EUebung(text(TBlattFehler::OptionOhneWert, option));
            }
            return argumente[++i];
        };
        if (option == "--arbeitsblatt") {
            auftrag.datei = wert();
            datei = true;
        } else if (option == "--aufgaben") {
            const std::string& w = wert();
            int n = 0;
            const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), n);
            if (fehler == std::errc::result_out_of_range)
                throw EUebung(text(TBlattFehler::AnzahlBereich, w));
            if (fehler != std::errc{} || ende != w.data() + w.size())
                throw EUebung(text(TBlattFehler::KeineZahl, w));
            if (n < kMinBlattAufgaben || n > kMaxBlattAufgaben)
                throw EUebung(text(TBlattFehler::AnzahlBereich, w));
            auftrag.wahl.anzahl = n;
        } else if (option == "--art") {
            const std::vector<std::string> namen = liste(wert());
            if (namen.empty())
                throw EUebung(text(TBlattFehler::KeineArt));
            for (const std::string& n : namen) {
                const auto art =
                    std::find_if(kAlleArten.begin(), kAlleArten.end(),
                                 [&](TAufgabenArt k) { return artKurzname(k) == klein(n); });
                if (art == kAlleArten.end())
                    throw EUebung(text(TBlattFehler::UnbekannteArt, n));
                auftrag.wahl.arten.push_back(*art);
            }
        } else if (option == "--stufe") {
            const std::string& w = wert();
            const std::string k = klein(w);
            if (k == "leicht")
                auftrag.wahl.stufe = TStufe::Leicht;
            else if (k == "mittel")
                auftrag.wahl.stufe = TStufe::Mittel;
            else if (k == "schwer")
                auftrag.wahl.stufe = TStufe::Schwer;
            else
                throw EUebung(text(TBlattFehler::UnbekannteStufe, w));
        } else if (option == "--gleichstand") {
            const std::string& w = wert();
            const std::string k = klein(w);
            if (k == "eindeutig")
                auftrag.wahl.gleichstand = TGleichstand::Eindeutig;
            else if (k == "gleichstaende" || k == "gleichstände")
                auftrag.wahl.gleichstand = TGleichstand::MitGleichstaenden;
            else
                throw EUebung(text(TBlattFehler::KeinGleichstand, w));
        } else if (option == "--code") {
            const std::vector<std::string> codes = liste(wert());
            if (codes.empty())
                throw EUebung(text(TBlattFehler::OptionOhneWert, option));
            for (const std::string& c : codes)
                aufgabeAusCode(c); // a bad code is named before anything is written
            auftrag.wahl.codes.insert(auftrag.wahl.codes.end(), codes.begin(), codes.end());
        } else {
            throw EUebung(text(TBlattFehler::UnbekannteOption, option));
        }
    }
    if (!datei)
        throw EUebung(text(TBlattFehler::KeineDatei));
    return auftrag;
}
