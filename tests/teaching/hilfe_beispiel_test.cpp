// The help's worked example: every figure that its page marks with a class
// "bsp-…" is what the coder and the code table give for the page's text.
// A change on either side fails here.
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TWerte = std::map<std::string, std::vector<std::string>>;

std::string hilfeSeite(const std::string& name) {
    const std::string pfad = std::string(BITWERK_QUELLEN) + "/docs/hilfe/" + name;
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_TRUE(datei) << pfad;
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

// The text of every element marked class="bsp-…", by class, in page order.
// The marked texts are plain: digits, letters, commas, blanks and "%".
TWerte markierteWerte(const std::string& html) {
    static const std::regex markiert(R"re(class="(bsp-[^"]+)"[^>]*>([^<]*)<)re");
    TWerte werte;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), markiert);
         it != std::sregex_iterator(); ++it)
        werte[(*it)[1].str()].push_back((*it)[2].str());
    return werte;
}

std::string hex(unsigned wert) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", wert & 0xFFu);
    return text;
}

std::string anzeige(const std::vector<TKennzahl>& liste, const std::string& schluessel) {
    for (const TKennzahl& k : liste)
        if (k.schluessel == schluessel)
            return k.anzeige;
    ADD_FAILURE() << "keine Kennzahl " << schluessel;
    return {};
}

class HilfeBeispiel : public ::testing::Test {
  protected:
    void SetUp() override {
        werte = markierteWerte(hilfeSeite("beispiel.html"));
        ASSERT_EQ(werte["bsp-text"].size(), 1u);
        text = werte["bsp-text"].front();
        eingabe.push_back(text);
        coder.codieren(eingabe, binaer, ascii);
        ASSERT_EQ(coder.fehler, Tkomprimierung::kOk);
        ASSERT_EQ(binaer.size(), 1u);
        ASSERT_EQ(ascii.size(), 2u);
    }

    // Every occurrence of the class on the page reads as the program's value.
    void pruefe(const std::string& klasse, const std::string& erwartet) {
        geprueft.insert(klasse);
        const auto gefunden = werte.find(klasse);
        ASSERT_NE(gefunden, werte.end()) << klasse << " fehlt auf der Seite";
        for (const std::string& wert : gefunden->second)
            EXPECT_EQ(wert, erwartet) << klasse;
    }

    TWerte werte;
    std::string text;
    TZeilen eingabe, binaer, ascii;
    Tkomprimierung coder;
    std::set<std::string> geprueft{"bsp-text"};
};

TEST_F(HilfeBeispiel, everyMarkedFigureIsWhatTheProgramComputes) {
    // Counts and code words, one row per character of the text.
    for (int c = 0; c < 256; ++c) {
        if (coder.haeufigkeit[static_cast<std::size_t>(c)] == 0)
            continue;
        const std::string zeichen(1, static_cast<char>(c));
        const std::string& codewort = coder.codierTabelle[static_cast<std::size_t>(c)];
        pruefe("bsp-haeufigkeit-" + zeichen,
               std::to_string(coder.haeufigkeit[static_cast<std::size_t>(c)]));
        pruefe("bsp-codewort-" + zeichen, codewort);
        pruefe("bsp-laenge-" + zeichen, std::to_string(codewort.size()));
    }

    // The bit string, its groups with the pad bits, and the packed pair.
    const std::string bits(binaer[0]);
    const std::string gepackt(ascii[0]);
    ASSERT_FALSE(gepackt.empty());
    const int fuell = gepackt.back() - '0';
    pruefe("bsp-bitfolge", bits);
    pruefe("bsp-bits", std::to_string(bits.size()));
    pruefe("bsp-fuellziffer", std::string(1, gepackt.back()));
    const std::string aufgefuellt = bits + std::string(static_cast<std::size_t>(fuell), '0');
    ASSERT_EQ(aufgefuellt.size() % 8, 0u);
    std::string gruppenBits;
    for (std::size_t g = 0; g * 8 < aufgefuellt.size(); ++g) {
        const std::string gruppe = aufgefuellt.substr(g * 8, 8);
        const int wert = Tkomprimierung::binaerZuZahl(gruppe);
        pruefe("bsp-gruppe-" + std::to_string(g + 1), std::to_string(wert));
        pruefe("bsp-hex-" + std::to_string(g + 1), hex(static_cast<unsigned>(wert)));
        gruppenBits += (g > 0 ? " " : "") + gruppe;
    }
    pruefe("bsp-gruppenbits", gruppenBits);
    pruefe("bsp-gruppen", std::to_string(coder.byteAnzahl));
    std::string positionen;
    for (const char p : ascii[1])
        positionen +=
            (positionen.empty() ? "" : ", ") + std::to_string(static_cast<unsigned char>(p));
    pruefe("bsp-positionszeile", positionen.empty() ? "leer" : positionen);

    // The figures as the code table shows them, and the ratio.
    const std::vector<TKennzahl> liste = kennzahlen(codeTabelle(coder));
    pruefe("bsp-zeichen", anzeige(liste, "AnzahlZeichen"));
    pruefe("bsp-verschieden", anzeige(liste, "VerschiedeneZeichen"));
    pruefe("bsp-H", anzeige(liste, "Entropie"));
    pruefe("bsp-L", anzeige(liste, "MittlereLaenge"));
    pruefe("bsp-effizienz", anzeige(liste, "Effizienz"));
    pruefe("bsp-redundanz", anzeige(liste, "Redundanz"));
    pruefe("bsp-bitsfest", anzeige(liste, "BitsFest"));
    pruefe("bsp-bits8", anzeige(liste, "BitsAscii"));
    EXPECT_EQ(anzeige(liste, "BitsHuffman"), std::to_string(bits.size()));
    pruefe("bsp-knoten", std::to_string(Tkomprimierung::baumZuText(coder.baum->root.get()).size()));
    pruefe("bsp-grad", std::to_string(coder.getKomprimierungsgrad()));

    // The same line ten times: one tree for ten lines.
    Tkomprimierung zehnfach;
    TZeilen zehnZeilen(10, text), b, a;
    zehnfach.codieren(zehnZeilen, b, a);
    ASSERT_EQ(zehnfach.fehler, Tkomprimierung::kOk);
    pruefe("bsp-grad-zehn", std::to_string(zehnfach.getKomprimierungsgrad()));

    // No marked figure on the page goes unchecked.
    for (const auto& eintrag : werte) {
        const std::string& klasse = eintrag.first;
        if (klasse != "bsp-datei" && klasse != "bsp-dateigroesse") {
            EXPECT_TRUE(geprueft.count(klasse)) << klasse << " wird nicht geprüft";
        }
    }
}

// The code file's bytes, shown row by row on the page, are those that
// "Speichern" writes.
TEST_F(HilfeBeispiel, theCodeFileBytesAreThoseTheProgramWrites) {
    platform::TSpeicherSenke senke;
    coder.speichern(ascii, senke);
    std::string erwartet;
    for (const char byte : senke.bytes)
        erwartet += (erwartet.empty() ? "" : " ") + hex(static_cast<unsigned char>(byte));
    std::string seite;
    for (const std::string& zeile : werte["bsp-datei"])
        seite += (seite.empty() ? "" : " ") + zeile;
    EXPECT_EQ(seite, erwartet);
    ASSERT_EQ(werte["bsp-dateigroesse"].size(), 1u);
    EXPECT_EQ(werte["bsp-dateigroesse"].front(), std::to_string(senke.bytes.size()));
}

} // namespace
