// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Arbeitsblatt.h"

#include "platform/Zitat.h"

#include "practice/Art.h"
#include "practice/Blattbausteine.h"
#include "practice/Loesung.h"
#include "practice/TexteBefehl.h"
#include "practice/TexteBlatt.h"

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

std::vector<TAufgabe> ziehe(const TBlattWahl& wahl, std::uint64_t zufall) {
    std::vector<TAufgabe> aufgaben;
    if (!wahl.codes.empty()) {
        for (const std::string& code : wahl.codes)
            aufgaben.push_back(aufgabeAusCode(code));
        return aufgaben;
    }
    if (wahl.anzahl < kMinBlattAufgaben || wahl.anzahl > kMaxBlattAufgaben)
        throw EUebung(text(TBlattFehler::AnzahlBereich, std::to_string(wahl.anzahl)));
    std::vector<TAufgabenArt> arten = wahl.arten;
    if (arten.empty()) {
        for (const TArt* a : alleArten())
            arten.push_back(a->art());
    }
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

// ------------------------------------------------------------- task pages

TBlattAbschnitt aufgabenAbschnitt(int nummer, const TAufgabe& a) {
    TBlattAbschnitt s;
    s.art = TBlattAbschnitt::Art::Aufgabe;
    s.nummer = nummer;
    s.code = a.code;
    s.titel = blattAufgabeTitel(nummer, a.kopf.art);
    const TArt& art = artVon(a.kopf.art);
    absatz(s, art.blattStellung(a));
    art.blattAufgabe(s, a);
    return s;
}

// ------------------------------------------------------------- solutions

TBlattAbschnitt loesungsAbschnitt(int nummer, const TAufgabe& a, const TAntwort& antwort) {
    TBlattAbschnitt s = loesungsAbschnitt(a, antwort);
    s.nummer = nummer;
    s.titel = blattLoesungTitel(nummer, a.kopf.art);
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

} // namespace

std::string artKurzname(TAufgabenArt art) {
    return std::string(artVon(art).kurzname());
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
    // Each option once: a second value would silently win over the first.
    // Codes may come in several lists; they add up.
    std::set<std::string> gesehen;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& option = argumente[i];
        if (option != "--code" && option.rfind("--", 0) == 0 && !gesehen.insert(option).second)
            throw EUebung(text(TBlattFehler::DoppelteOption, option));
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
                const TArt* art = artAusKurzname(platform::kleinbuchstaben(n));
                if (!art)
                    throw EUebung(text(TBlattFehler::UnbekannteArt, n));
                auftrag.wahl.arten.push_back(art->art());
            }
        } else if (option == "--stufe") {
            const std::string& w = wert();
            const std::string k = platform::kleinbuchstaben(w);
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
            const std::string k = platform::kleinbuchstaben(w);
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
            const std::size_t zusammen = auftrag.wahl.codes.size() + codes.size();
            // Counted before a single task is made: ten thousand codes would
            // take a minute to refuse otherwise.
            if (zusammen > static_cast<std::size_t>(kMaxBlattAufgaben))
                throw EUebung(text(TBlattFehler::ZuVieleCodes, std::to_string(zusammen)));
            for (const std::string& c : codes)
                aufgabeAusCode(c); // a bad code is named before anything is written
            auftrag.wahl.codes.insert(auftrag.wahl.codes.end(), codes.begin(), codes.end());
        } else {
            throw EUebung(text(TBlattFehler::UnbekannteOption, option));
        }
    }
    if (!datei)
        throw EUebung(text(TBlattFehler::KeineDatei));
    if (!auftrag.wahl.codes.empty()) {
        // The codes bring their own kinds, levels and tie modes.
        for (const char* ohneWirkung : {"--aufgaben", "--art", "--stufe", "--gleichstand"})
            if (gesehen.count(ohneWirkung))
                throw EUebung(text(TBlattFehler::CodeMitAuswahl, ohneWirkung));
    }
    return auftrag;
}
