// The code table, the figures, their German texts and the CSV bytes, for
// the worked examples and after loading a code file.
#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"
#include "teaching/Zahlen.h"
#include "tests/TestCoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

std::string anzeige(const TCodeTabelle& tabelle, const std::string& schluessel) {
    for (const TKennzahl& k : kennzahlen(tabelle)) {
        if (k.schluessel == schluessel)
            return k.anzeige;
    }
    ADD_FAILURE() << "no figure " << schluessel;
    return {};
}

} // namespace

TEST(Zahlen, germanDecimalsAndPercent) {
    struct Fall {
        double wert;
        int stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {std::log2(3.0), 3, "1,585"},
        {95.06, 1, "95,1"},
        {-1e-17, 3, "0,000"},
        {-0.0004, 3, "0,000"},
        {-1.5, 3, "-1,500"},
        {2.0 / 3.0, 4, "0,6667"},
        {100, 1, "100,0"},
        {0, 0, "0"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(dezimal(f.wert, f.stellen), f.text) << f.wert;
    EXPECT_EQ(bitZahl(5.0 / 3.0), "1,667");
    EXPECT_EQ(prozent(95.0977), "95,1 %");
}

TEST(Zahlen, visibleCharacters) {
    const std::pair<unsigned char, const char*> faelle[] = {
        {' ', "␣"}, {0, "␀"},    {'\t', "␉"}, {'\n', "␊"}, {31, "␟"},   {127, "␡"},  {'A', "A"},
        {';', ";"}, {0xE4, "ä"}, {0xDF, "ß"}, {0x80, "€"}, {0x84, "„"}, {0xFF, "ÿ"},
    };
    for (const auto& [zeichen, text] : faelle)
        EXPECT_EQ(sichtbaresZeichen(zeichen), text) << int(zeichen);
}

TEST(Codetabelle, figuresOfTheWorkedExamples) {
    struct Fall {
        const char* text;
        double h, l;
        int n;
        std::uint64_t fest, ascii, huffman;
        std::int32_t grad;
        const char *entropie, *laenge, *effizienz, *redundanz;
    };
    const double h9 = -(8.0 / 9 * std::log2(8.0 / 9) + 1.0 / 9 * std::log2(1.0 / 9));
    const Fall faelle[] = {
        {"abc", std::log2(3.0), 5.0 / 3, 3, 6, 24, 5, 200, "1,585", "1,667", "95,1 %", "0,082"},
        {"aabbccdd", 2, 2, 4, 16, 64, 16, 112, "2,000", "2,000", "100,0 %", "0,000"},
        {"tttttttte", h9, 1, 2, 9, 72, 9, 56, "0,503", "1,000", "50,3 %", "0,497"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        auto coder = codiert({f.text});
        const TCodeTabelle t = codeTabelle(*coder);
        ASSERT_TRUE(t.haeufigkeitenBekannt);
        const TKennzahlen& k = t.kennzahlen;
        EXPECT_EQ(k.anzahlZeichen, std::string(f.text).size());
        EXPECT_EQ(k.verschiedeneZeichen, f.n);
        EXPECT_NEAR(k.entropie, f.h, 1e-12);
        EXPECT_NEAR(k.mittlereLaenge, f.l, 1e-12);
        EXPECT_NEAR(k.effizienz, 100 * f.h / f.l, 1e-9);
        EXPECT_NEAR(k.redundanz, f.l - f.h, 1e-12);
        EXPECT_EQ(k.bitsFest, f.fest);
        EXPECT_EQ(k.bitsAscii, f.ascii);
        EXPECT_EQ(k.bitsHuffman, f.huffman);
        ASSERT_TRUE(k.komprimierungsgrad.has_value());
        EXPECT_EQ(*k.komprimierungsgrad, f.grad);
        EXPECT_EQ(anzeige(t, "Entropie"), f.entropie);
        EXPECT_EQ(anzeige(t, "MittlereLaenge"), f.laenge);
        EXPECT_EQ(anzeige(t, "Effizienz"), f.effizienz);
        EXPECT_EQ(anzeige(t, "Redundanz"), f.redundanz);
        EXPECT_EQ(anzeige(t, "Komprimierungsgrad"), std::to_string(f.grad) + " %");
        // The shares add up to L.
        double summe = 0;
        for (const TCodeZeile& z : t.zeilen)
            summe += z.anteil;
        EXPECT_NEAR(summe, f.l, 1e-12);
    }
}

TEST(Codetabelle, rowsHighestFrequencyFirstTiesByAscendingCode) {
    // Counts: blank 1, ä 3, t 3, \t 1, e 2, z 1, code 200 (È) 2.
    auto coder = codiert({"t\xE4t e\xE4", "\tz\xC8t\xE4\xC8"
                                          "e"});
    const TCodeTabelle t = codeTabelle(*coder);
    const std::pair<unsigned char, std::uint64_t> erwartet[] = {
        {'t', 3}, {0xE4, 3}, {'e', 2}, {0xC8, 2}, {'\t', 1}, {' ', 1}, {'z', 1}};
    ASSERT_EQ(t.zeilen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        EXPECT_EQ(t.zeilen[i].zeichen, erwartet[i].first) << i;
        EXPECT_EQ(t.zeilen[i].haeufigkeit, erwartet[i].second) << i;
        EXPECT_EQ(t.zeilen[i].codewort, coder->codierTabelle[erwartet[i].first]) << i;
    }
    EXPECT_EQ(zeilenTexte(t.zeilen[1], true),
              (std::vector<std::string>{"ä", "228", "3", "0,2308", coder->codierTabelle[0xE4],
                                        std::to_string(coder->codierTabelle[0xE4].size()),
                                        bitZahl(3.0 / 13 * coder->codierTabelle[0xE4].size())}));
    EXPECT_EQ(zeilenTexte(t.zeilen[4], true)[0], "␉");
}

TEST(Codetabelle, noTreeGivesNoRows) {
    auto coder = codiert({"aaaa"});
    const TCodeTabelle t = codeTabelle(*coder);
    EXPECT_TRUE(t.zeilen.empty());
    EXPECT_FALSE(t.kennzahlen.komprimierungsgrad.has_value());
}

TEST(Codetabelle, tooLongLineKeepsTableButGivesNoRatio) {
    auto coder = codiert({"ab", std::string(256, 'c')});
    ASSERT_EQ(coder->fehler, Tkomprimierung::kZeileZuLang);
    const TCodeTabelle t = codeTabelle(*coder);
    EXPECT_EQ(t.zeilen.size(), 3u);
    EXPECT_EQ(t.kennzahlen.anzahlZeichen, 258u);
    EXPECT_FALSE(t.kennzahlen.komprimierungsgrad.has_value());
    EXPECT_EQ(anzeige(t, "Komprimierungsgrad"), "–");
}

TEST(Codetabelle, csvBytesForASmallText) {
    // ';', a and b once each: ';' gets 0, b 10, a 11.
    auto coder = codiert({"ab;"});
    const std::string erwartet =
        "\xEF\xBB\xBF"
        "Zeichen;Code;Häufigkeit;relative Häufigkeit p;Codewort;Codewortlänge l;Anteil p·l\r\n"
        "\";\";59;1;0,3333;0;1;0,333\r\n"
        "a;97;1;0,3333;11;2;0,667\r\n"
        "b;98;1;0,3333;10;2;0,667\r\n"
        "\r\n"
        "Anzahl Zeichen;3\r\n"
        "Anzahl verschiedener Zeichen n;3\r\n"
        "Entropie H (Bit/Zeichen);1,585\r\n"
        "mittlere Codewortlänge L (Bit/Zeichen);1,667\r\n"
        "Effizienz H/L (%);95,1\r\n"
        "Redundanz L − H (Bit/Zeichen);0,082\r\n"
        "Bits bei fester Codelänge ⌈log₂ n⌉ = 2 Bit/Zeichen;6\r\n"
        "Bits bei 8-Bit-ASCII;24\r\n"
        "Bits mit dem Huffman-Code;5\r\n"
        "Komprimierungsgrad des Programms (%);200\r\n";
    EXPECT_EQ(csvText(codeTabelle(*coder)), erwartet);
}

TEST(Codetabelle, csvQuotesTheQuoteCharacter) {
    auto coder = codiert({"\"\"x"});
    const std::string text = csvText(codeTabelle(*coder));
    EXPECT_NE(text.find("\r\n\"\"\"\";34;2;0,6667;"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nx;120;1;0,3333;"), std::string::npos) << text;
}

TEST(Codetabelle, afterLoadingRowsComeFromTheTreeAndCountsAreUnknown) {
    const TTestOrdner ordner;
    const std::string datei = ordner.datei("codetabelle.hfm");
    {
        Tkomprimierung schreiber;
        TZeilen binaer, ascii;
        schreiber.codieren({"abc"}, binaer, ascii);
        schreiber.speichern(ascii, datei);
    }
    // A fresh coder, and one whose counts are those of another text: the
    // loaded tree decides in both.
    for (const char* vorher : {"", "xxyz"}) {
        SCOPED_TRACE(vorher);
        auto coder = *vorher ? codiert({vorher}) : std::make_unique<Tkomprimierung>();
        TZeilen ascii;
        coder->laden(ascii, datei);
        const TCodeTabelle t = codeTabelle(*coder);
        EXPECT_FALSE(t.haeufigkeitenBekannt);
        const std::pair<unsigned char, const char*> erwartet[] = {
            {'a', "0"}, {'b', "11"}, {'c', "10"}};
        ASSERT_EQ(t.zeilen.size(), std::size(erwartet));
        for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
            EXPECT_EQ(t.zeilen[i].zeichen, erwartet[i].first);
            EXPECT_EQ(t.zeilen[i].codewort, erwartet[i].second);
            EXPECT_EQ(t.zeilen[i].haeufigkeit, 0u);
        }
        EXPECT_EQ(zeilenTexte(t.zeilen[1], false),
                  (std::vector<std::string>{"b", "98", "", "", "11", "2", ""}));
        EXPECT_EQ(anzeige(t, "VerschiedeneZeichen"), "3");
        for (const char* s : {"AnzahlZeichen", "Entropie", "MittlereLaenge", "Effizienz",
                              "Redundanz", "BitsHuffman", "Komprimierungsgrad"})
            EXPECT_EQ(anzeige(t, s), "–") << s;
        const std::string csv = csvText(t);
        EXPECT_NE(csv.find("\r\nb;98;;;11;2;\r\n"), std::string::npos) << csv;
        EXPECT_NE(csv.find("\r\nEntropie H (Bit/Zeichen);\r\n"), std::string::npos) << csv;
        EXPECT_NE(csv.find(kHinweisKeineHaeufigkeiten), std::string::npos);
    }
}
