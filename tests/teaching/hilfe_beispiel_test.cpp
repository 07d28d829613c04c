// SPDX-License-Identifier: GPL-3.0-or-later
// The help's worked example: every figure that a help page marks with a
// class "bsp-…" is what the coder and the code table give for the text
// that the example page marks as "bsp-text". A change on either side fails
// here.
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"
#include "teaching/TexteVergleich.h"
#include "teaching/Verfahren.h"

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

std::string hilfeDatei(const std::string& name) {
    const std::string pfad = std::string(BITWERK_QUELLEN) + "/docs/hilfe/" + name;
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_TRUE(datei) << pfad;
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

// The pages of the contents file.
std::vector<std::string> hilfeSeiten() {
    static const std::regex seite(R"re(name="Local" value="([^"]+)")re");
    const std::string inhalt = hilfeDatei("Huffman.hhc");
    std::vector<std::string> seiten;
    for (auto it = std::sregex_iterator(inhalt.begin(), inhalt.end(), seite);
         it != std::sregex_iterator(); ++it)
        seiten.push_back((*it)[1].str());
    return seiten;
}

// The text of every element marked class="bsp-…" on every page, by class,
// in page order. The marked texts are plain: digits, letters, commas,
// blanks and "%".
TWerte markierteWerte() {
    static const std::regex markiert(R"re(class="(bsp-[^"]+)"[^>]*>([^<]*)<)re");
    TWerte werte;
    for (const std::string& seite : hilfeSeiten()) {
        const std::string html = hilfeDatei(seite);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), markiert);
             it != std::sregex_iterator(); ++it)
            werte[(*it)[1].str()].push_back((*it)[2].str());
    }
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

// The only line that a code file gives back when decoded.
std::string decodiert(const std::string& datei) {
    platform::TSpeicherQuelle quelle(datei);
    Tkomprimierung coder;
    TZeilen ascii, ausgabe;
    coder.laden(ascii, quelle);
    coder.decodieren(ascii, ausgabe);
    return ausgabe.size() == 1 ? std::string(ausgabe[0]) : std::string("(keine Zeile)");
}

class HilfeBeispiel : public ::testing::Test {
  protected:
    void SetUp() override {
        werte = markierteWerte();
        ASSERT_EQ(werte["bsp-text"].size(), 1u);
        text = werte["bsp-text"].front();
        eingabe.push_back(text);
        coder.codieren(eingabe, binaer, ascii);
        ASSERT_EQ(coder.fehler, Tkomprimierung::kOk);
        ASSERT_EQ(binaer.size(), 1u);
        ASSERT_EQ(ascii.size(), 2u);
        ASSERT_FALSE(ascii[0].empty());
    }

    // Every occurrence of the class on the pages reads as the program's value.
    void pruefe(const std::string& klasse, const std::string& erwartet) {
        geprueft.insert(klasse);
        const auto gefunden = werte.find(klasse);
        ASSERT_NE(gefunden, werte.end()) << klasse << " fehlt in der Hilfe";
        for (const std::string& wert : gefunden->second)
            EXPECT_EQ(wert, erwartet) << klasse;
    }

    // Counts, code words and their lengths, one row per character.
    void pruefeCodewoerter() {
        for (std::size_t c = 0; c < 256; ++c) {
            if (coder.haeufigkeit[c] == 0)
                continue;
            const std::string zeichen(1, static_cast<char>(c));
            pruefe("bsp-haeufigkeit-" + zeichen, std::to_string(coder.haeufigkeit[c]));
            pruefe("bsp-codewort-" + zeichen, coder.codierTabelle[c]);
            pruefe("bsp-laenge-" + zeichen, std::to_string(coder.codierTabelle[c].size()));
        }
    }

    // The bit string, its groups with the pad bits, and the packed pair.
    void pruefePacken() {
        const std::string bits(binaer[0]);
        const std::string gepackt(ascii[0]);
        pruefe("bsp-bitfolge", bits);
        pruefe("bsp-bits", std::to_string(bits.size()));
        pruefe("bsp-fuellziffer", std::string(1, gepackt.back()));
        const std::string aufgefuellt =
            bits + std::string(static_cast<std::size_t>(gepackt.back() - '0'), '0');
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
    }

    // The figures as the code table shows them, and the ratio, also for
    // the same line ten times: one tree for ten lines.
    void pruefeKennzahlen() {
        const std::vector<TKennzahl> liste = kennzahlen(codeTabelle(coder));
        pruefe("bsp-zeichen", anzeige(liste, "AnzahlZeichen"));
        pruefe("bsp-verschieden", anzeige(liste, "VerschiedeneZeichen"));
        pruefe("bsp-H", anzeige(liste, "Entropie"));
        pruefe("bsp-L", anzeige(liste, "MittlereLaenge"));
        pruefe("bsp-effizienz", anzeige(liste, "Effizienz"));
        pruefe("bsp-redundanz", anzeige(liste, "Redundanz"));
        pruefe("bsp-bitsfest", anzeige(liste, "BitsFest"));
        pruefe("bsp-bits8", anzeige(liste, "BitsAscii"));
        EXPECT_EQ(anzeige(liste, "BitsHuffman"), std::to_string(binaer[0].size()));
        pruefe("bsp-knoten",
               std::to_string(Tkomprimierung::baumZuText(coder.baum->root.get()).size()));
        pruefe("bsp-grad", std::to_string(coder.getKomprimierungsgrad()));

        Tkomprimierung zehnfach;
        TZeilen zehnZeilen(10, text), b, a;
        zehnfach.codieren(zehnZeilen, b, a);
        ASSERT_EQ(zehnfach.fehler, Tkomprimierung::kOk);
        pruefe("bsp-grad-zehn", std::to_string(zehnfach.getKomprimierungsgrad()));
    }

    // The code file's bytes, shown row by row, and what a flipped bit in
    // its packed line does.
    void pruefeCodedatei() {
        platform::TSpeicherSenke senke;
        coder.speichern(ascii, senke);
        const std::string& datei = senke.bytes;
        std::string alle;
        for (const char byte : datei) {
            if (!alle.empty())
                alle += ' ';
            alle += hex(static_cast<unsigned char>(byte));
        }
        std::string gezeigt;
        for (const std::string& zeile : werte["bsp-datei"]) {
            if (!gezeigt.empty())
                gezeigt += ' ';
            gezeigt += zeile;
        }
        geprueft.insert("bsp-datei");
        EXPECT_EQ(gezeigt, alle);
        pruefe("bsp-dateigroesse", std::to_string(datei.size()));

        // The packed line follows its 4-byte length.
        const std::size_t versatz = datei.find(std::string(ascii[0]));
        ASSERT_NE(versatz, std::string::npos);
        pruefe("bsp-versatz", std::to_string(versatz));
        pruefe("bsp-versatz-hex", hex(static_cast<unsigned>(versatz)));

        // The last bit of the first group flips; the pad bit changes nothing.
        std::string gekippt = datei;
        gekippt[versatz] = static_cast<char>(gekippt[versatz] ^ 1);
        pruefe("bsp-gekippt", hex(static_cast<unsigned char>(gekippt[versatz])));
        const std::string falsch = decodiert(gekippt);
        pruefe("bsp-gekippt-text", falsch);
        pruefe("bsp-gekippt-laenge", std::to_string(falsch.size()));
        const std::size_t letzteGruppe = versatz + ascii[0].size() - 2;
        std::string fuellbit = datei;
        fuellbit[letzteGruppe] = static_cast<char>(fuellbit[letzteGruppe] ^ 1);
        EXPECT_EQ(decodiert(fuellbit), text);
    }

    // The comparison of methods for the same text, as its window and
    // --vergleich show the figures; and arithmetic coding on 9 : 1.
    void pruefeVergleich() {
        const TVergleich v = vergleiche(coder, eingabe);
        pruefe("bsp-vgl-shannon", anzeigeBits(v.zeile(TVerfahren::Shannon)));
        pruefe("bsp-vgl-fano", anzeigeBits(v.zeile(TVerfahren::ShannonFano)));
        pruefe("bsp-vgl-arith", anzeigeBits(v.zeile(TVerfahren::Arithmetisch)));
        pruefe("bsp-vgl-nh", anzeigeBits(v.zeile(TVerfahren::Entropie)));
        pruefe("bsp-vgl-hfm", anzeigeSpeicher(v.zeile(TVerfahren::Huffman)));
        pruefe("bsp-vgl-deflate", anzeigeSpeicher(v.zeile(TVerfahren::HuffmanKanonisch)));
        for (const std::size_t zeilen : {1u, 10u}) {
            Tkomprimierung neunZuEins;
            TZeilen text(zeilen, "AAAAAAAAAB"), b, a;
            neunZuEins.codieren(text, b, a);
            const TVergleich w = vergleiche(neunZuEins, text);
            const std::string bits = anzeigeBits(w.zeile(TVerfahren::Arithmetisch));
            if (zeilen == 1) {
                pruefe("bsp-vgl91-bits", bits);
            } else {
                pruefe("bsp-vgl91-zehn", bits);
                pruefe("bsp-vgl91-nh", anzeigeBits(w.zeile(TVerfahren::Entropie)));
            }
        }
    }

    TWerte werte;
    std::string text;
    TZeilen eingabe, binaer, ascii;
    Tkomprimierung coder;
    std::set<std::string> geprueft{"bsp-text"};
};

TEST_F(HilfeBeispiel, everyMarkedFigureIsWhatTheProgramComputes) {
    pruefeCodewoerter();
    pruefePacken();
    pruefeKennzahlen();
    pruefeCodedatei();
    pruefeVergleich();
    // A marked figure that nothing here computes would go unchecked.
    for (const auto& eintrag : werte)
        EXPECT_TRUE(geprueft.count(eintrag.first)) << eintrag.first << " wird nicht geprüft";
}

} // namespace
