#include "teaching/Csv.h"

#include "teaching/Zahlen.h"

namespace {

constexpr const char* kUnbekannt = "–";

std::string ganz(std::uint64_t wert) {
    return std::to_string(wert);
}

std::string csvFeld(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string feld = "\"";
    for (char c : text) {
        if (c == '"')
            feld += '"';
        feld += c;
    }
    return feld + '"';
}

void csvZeile(std::string& ziel, const std::vector<std::string>& felder) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0)
            ziel += ';';
        ziel += csvFeld(felder[i]);
    }
    ziel += "\r\n";
}

} // namespace

const std::vector<std::string>& spaltenTitel() {
    static const std::vector<std::string> titel{
        "Zeichen",         "Code",      "Häufigkeit", "relative Häufigkeit p", "Codewort",
        "Codewortlänge l", "Anteil p·l"};
    return titel;
}

std::vector<std::string> zeilenTexte(const TCodeZeile& zeile, bool haeufigkeitenBekannt) {
    const std::string leer;
    return {sichtbaresZeichen(zeile.zeichen),
            std::to_string(zeile.zeichen),
            haeufigkeitenBekannt ? ganz(zeile.haeufigkeit) : leer,
            haeufigkeitenBekannt ? dezimal(zeile.relativ, 4) : leer,
            zeile.codewort,
            std::to_string(zeile.codewort.size()),
            haeufigkeitenBekannt ? bitZahl(zeile.anteil) : leer};
}

std::vector<TKennzahl> kennzahlen(const TCodeTabelle& tabelle) {
    const TKennzahlen& k = tabelle.kennzahlen;
    const bool bekannt = tabelle.haeufigkeitenBekannt;
    std::vector<TKennzahl> liste;
    auto neu = [&](const char* schluessel, std::string bezeichnung, bool gilt,
                   const std::string& anzeige, const std::string& csv) {
        liste.push_back({schluessel, std::move(bezeichnung), gilt ? anzeige : kUnbekannt,
                         gilt ? csv : std::string()});
    };
    auto bits = [&](const char* schluessel, const char* bezeichnung, double wert) {
        neu(schluessel, bezeichnung, bekannt, bitZahl(wert), bitZahl(wert));
    };
    auto anzahl = [&](const char* schluessel, std::string bezeichnung, bool gilt,
                      std::uint64_t wert) {
        neu(schluessel, std::move(bezeichnung), gilt, ganz(wert), ganz(wert));
    };

    anzahl("AnzahlZeichen", "Anzahl Zeichen", bekannt, k.anzahlZeichen);
    anzahl("VerschiedeneZeichen", "Anzahl verschiedener Zeichen n", true,
           static_cast<std::uint64_t>(k.verschiedeneZeichen));
    bits("Entropie", "Entropie H (Bit/Zeichen)", k.entropie);
    bits("MittlereLaenge", "mittlere Codewortlänge L (Bit/Zeichen)", k.mittlereLaenge);
    neu("Effizienz", "Effizienz H/L (%)", bekannt, prozent(k.effizienz), dezimal(k.effizienz, 1));
    bits("Redundanz", "Redundanz L − H (Bit/Zeichen)", k.redundanz);
    anzahl("BitsFest",
           "Bits bei fester Codelänge ⌈log₂ n⌉ = " + std::to_string(k.bitsProZeichenFest) +
               " Bit/Zeichen",
           bekannt, k.bitsFest);
    anzahl("BitsAscii", "Bits bei 8-Bit-ASCII", bekannt, k.bitsAscii);
    anzahl("BitsHuffman", "Bits mit dem Huffman-Code", bekannt, k.bitsHuffman);
    const bool grad = k.komprimierungsgrad.has_value();
    const std::string gradText = grad ? std::to_string(*k.komprimierungsgrad) : std::string();
    neu("Komprimierungsgrad", "Komprimierungsgrad des Programms (%)", grad, gradText + " %",
        gradText);
    return liste;
}

std::string csvText(const TCodeTabelle& tabelle) {
    std::string text = "\xEF\xBB\xBF";
    csvZeile(text, spaltenTitel());
    for (const TCodeZeile& zeile : tabelle.zeilen)
        csvZeile(text, zeilenTexte(zeile, tabelle.haeufigkeitenBekannt));
    text += "\r\n";
    for (const TKennzahl& k : kennzahlen(tabelle))
        csvZeile(text, {k.bezeichnung, k.csv});
    if (!tabelle.haeufigkeitenBekannt)
        csvZeile(text, {kHinweisKeineHaeufigkeiten});
    return text;
}
