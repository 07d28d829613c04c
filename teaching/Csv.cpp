// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Csv.h"

#include "teaching/Texte.h"
#include "teaching/Zahlen.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* kUnbekannt = "–";

// Spreadsheets hold at most 255 characters in one text of a formula.
constexpr std::size_t kFormelText = 255;

std::string ganz(std::uint64_t wert) {
    return std::to_string(wert);
}

// A field as CSV gives it, quoted when it holds ';', '"' or a line break.
void feld(std::string& ziel, std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        ziel += text;
        return;
    }
    ziel += '"';
    for (char c : text) {
        if (c == '"')
            ziel += '"';
        ziel += c;
    }
    ziel += '"';
}

// Text that a spreadsheet must keep as text: ="…", from pieces of at most
// kFormelText characters joined with &, each with its quotes doubled.
std::string textFormel(std::string_view text) {
    std::string formel = "=";
    std::size_t i = 0;
    do {
        if (i > 0)
            formel += '&';
        formel += '"';
        const std::string_view stueck = text.substr(i, kFormelText);
        for (char c : stueck) {
            if (c == '"')
                formel += '"';
            formel += c;
        }
        formel += '"';
        i += stueck.size();
    } while (i < text.size());
    return formel;
}

// A code word's field: its text formula, quoted for CSV. Bits hold no
// quote, so the pieces go in whole; a damaged tree's words run to half a
// billion bits in all.
void wortFeld(std::string& ziel, std::string_view wort) {
    ziel += "\"=";
    std::size_t i = 0;
    do {
        if (i > 0)
            ziel += '&';
        const std::string_view stueck = wort.substr(i, kFormelText);
        ziel += "\"\"";
        ziel += stueck;
        ziel += "\"\"";
        i += stueck.size();
    } while (i < wort.size());
    ziel += '"';
}

// Starts the way a formula does in some spreadsheet: = + - @ as OWASP
// lists them, a tab or a carriage return, or the minus sign and the full
// width forms that some spreadsheets take for them.
bool wieFormel(std::string_view text) {
    if (text.empty())
        return false;
    if (std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return true;
    for (std::string_view zeichen : {"\u2212", "\uFF1D", "\uFF0B", "\uFF0D", "\uFF20"}) {
        if (text.substr(0, zeichen.size()) == zeichen)
            return true;
    }
    return false;
}

// A field of text: written as a text formula when a spreadsheet would
// read it as a formula.
void textFeld(std::string& ziel, std::string_view text) {
    if (wieFormel(text))
        feld(ziel, textFormel(text));
    else
        feld(ziel, text);
}

// A line of fields of text.
void textZeile(std::string& ziel, std::initializer_list<std::string_view> felder) {
    bool erstes = true;
    for (std::string_view f : felder) {
        if (!erstes)
            ziel += ';';
        erstes = false;
        textFeld(ziel, f);
    }
    ziel += "\r\n";
}

void schreibe(platform::TByteSenke& senke, std::string& puffer) {
    senke.writeBuffer(puffer.data(), puffer.size());
    puffer.clear();
}

} // namespace

std::vector<std::string> spaltenTitel() {
    return codetabelleSpalten();
}

std::vector<std::string> zeilenTexte(const TCodeZeile& zeile, bool haeufigkeitenBekannt) {
    const std::string leer;
    return {sichtbaresZeichen(zeile.zeichen),
            std::to_string(zeile.zeichen),
            haeufigkeitenBekannt ? ganz(zeile.haeufigkeit) : leer,
            haeufigkeitenBekannt ? dezimal(zeile.relativ, 4) : leer,
            zeile.codewort.zelle,
            std::to_string(zeile.codewort.laenge),
            haeufigkeitenBekannt ? bitZahl(zeile.anteil) : leer};
}

std::vector<TKennzahl> kennzahlen(const TCodeTabelle& tabelle) {
    const TKennzahlen& k = tabelle.kennzahlen;
    const bool bekannt = tabelle.haeufigkeitenBekannt;
    std::vector<TKennzahl> liste;
    auto neu = [&](const char* schluessel, std::string bezeichnung, bool gilt,
                   const std::string& anzeige, const std::string& csv) {
        liste.push_back({schluessel, std::move(bezeichnung), erlaeuterungKennzahl(schluessel),
                         gilt ? anzeige : kUnbekannt, gilt ? csv : std::string()});
    };
    auto bits = [&](const char* schluessel, std::string bezeichnung, double wert) {
        neu(schluessel, std::move(bezeichnung), bekannt, bitZahl(wert), bitZahl(wert));
    };
    auto anzahl = [&](const char* schluessel, std::string bezeichnung, bool gilt,
                      std::uint64_t wert) {
        neu(schluessel, std::move(bezeichnung), gilt, ganz(wert), ganz(wert));
    };

    anzahl("AnzahlZeichen", bezeichnungAnzahlZeichen(), bekannt, k.anzahlZeichen);
    anzahl("VerschiedeneZeichen", bezeichnungVerschiedeneZeichen(), true,
           static_cast<std::uint64_t>(k.verschiedeneZeichen));
    bits("Entropie", bezeichnungEntropie(), k.entropie);
    bits("MittlereLaenge", bezeichnungMittlereLaenge(), k.mittlereLaenge);
    neu("Effizienz", bezeichnungEffizienz(), bekannt, prozent(k.effizienz),
        dezimal(k.effizienz, 1));
    bits("Redundanz", bezeichnungRedundanz(), k.redundanz);
    anzahl("BitsFest", bezeichnungBitsFest(k.bitsProZeichenFest), bekannt, k.bitsFest);
    anzahl("BitsAscii", bezeichnungBitsAscii(), bekannt, k.bitsAscii);
    anzahl("BitsHuffman", bezeichnungBitsHuffman(), bekannt, k.bitsHuffman);
    const bool grad = k.komprimierungsgrad.has_value();
    const std::string gradText = grad ? std::to_string(*k.komprimierungsgrad) : std::string();
    neu("Komprimierungsgrad", bezeichnungKomprimierungsgrad(), grad, gradText + " %", gradText);
    return liste;
}

void schreibeCsv(const TCodeTabelle& tabelle, platform::TByteSenke& senke) {
    const bool bekannt = tabelle.haeufigkeitenBekannt;
    std::string puffer(kCsvBom);
    const std::vector<std::string> titel = spaltenTitel();
    for (std::size_t i = 0; i < titel.size(); ++i) {
        if (i > 0)
            puffer += ';';
        textFeld(puffer, titel[i]);
    }
    puffer += "\r\n";

    std::string wort;
    for (const TCodeZeile& z : tabelle.zeilen) {
        codewort(tabelle, z, wort);
        const std::vector<std::string> texte = zeilenTexte(z, bekannt);
        // The character is text, the numbers are ours; the word stays text
        // even when it is empty (a tree whose root is a leaf).
        for (std::size_t s = 0; s < texte.size(); ++s) {
            if (s > 0)
                puffer += ';';
            if (s == 0)
                textFeld(puffer, texte[s]);
            else if (s == 4)
                wortFeld(puffer, wort);
            else
                feld(puffer, texte[s]);
        }
        puffer += "\r\n";
        // Rows of a damaged tree may hold long words: handed on one by one.
        if (puffer.size() >= 64 * 1024)
            schreibe(senke, puffer);
    }
    puffer += "\r\n";
    for (const TKennzahl& k : kennzahlen(tabelle)) {
        textFeld(puffer, k.bezeichnung);
        puffer += ';';
        feld(puffer, k.csv);
        puffer += "\r\n";
    }
    if (!bekannt)
        textZeile(puffer, {hinweisKeineHaeufigkeiten()});
    if (tabelle.doppelteBlaetter())
        textZeile(puffer, {hinweisDoppelteBlaetter(tabelle.blaetter, tabelle.zeichenImBaum)});
    schreibe(senke, puffer);
}

std::string csvText(const TCodeTabelle& tabelle) {
    platform::TSpeicherSenke senke;
    schreibeCsv(tabelle, senke);
    return std::move(senke.bytes);
}

std::string csvZeile(std::initializer_list<TCsvFeld> felder) {
    std::string zeile;
    bool erstes = true;
    for (const TCsvFeld& f : felder) {
        if (!erstes)
            zeile += ';';
        erstes = false;
        if (f.alsText)
            feld(zeile, textFormel(f.text));
        else
            textFeld(zeile, f.text);
    }
    return zeile + "\r\n";
}
