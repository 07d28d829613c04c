// SPDX-License-Identifier: GPL-3.0-or-later
// The code table, the figures, their German texts and the CSV bytes, for
// the worked examples and after loading a code file.
#include "teaching/Codetabelle.h"
#include "teaching/Csv.h"
#include "teaching/Texte.h"
#include "teaching/Zahlen.h"
#include "tests/TestCoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

// Looks the figure up by its key, not by its place in the list. An unknown key fails the test
// through ADD_FAILURE, but the empty string returned lets the caller run on to its own comparison.
std::string anzeige(const TCodeTabelle& tabelle, const std::string& schluessel) {
    for (const TKennzahl& k : kennzahlen(tabelle)) {
        if (k.schluessel == schluessel)
            return k.anzeige;
    }
    ADD_FAILURE() << "no figure " << schluessel;
    return {};
}

} // namespace

// The minus sign depends on the rounded value, not on the input: -0.0004 rounds to zero and shows
// as 0,000, while -0.0005 rounds away from zero and keeps its sign as -0,001. Rounding may also
// carry into a new digit, as 9.9995 becomes 10,000. dezimal sets no thousands apart, as 1e13
// shows.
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
        // Half away from zero, as pupils round, also where the binary value
        // lies a hair below the half (3/80, 2,675, 95,05).
        {0.5625, 3, "0,563"},
        {0.1875, 3, "0,188"},
        {0.3125, 3, "0,313"},
        {-0.5625, 3, "-0,563"},
        {3.0 / 80, 3, "0,038"},
        {2.675, 2, "2,68"},
        {95.05, 1, "95,1"},
        {0.5, 0, "1"},
        {-0.0005, 3, "-0,001"},
        {0.00049, 3, "0,000"},
        {0.56249, 3, "0,562"},
        {9.9995, 3, "10,000"},
        {1e13, 1, "10000000000000,0"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(dezimal(f.wert, f.stellen), f.text) << f.wert;
    // bitZahl keeps three decimals and prozent one; prozent takes a value already scaled to 100
    // and adds the sign itself.
    EXPECT_EQ(bitZahl(5.0 / 3.0), "1,667");
    EXPECT_EQ(prozent(95.0977), "95,1 %");
}

TEST(Zahlen, countsSetTheirThousandsApartFromFiveDigitsOn) {
    const std::pair<std::uint64_t, const char*> faelle[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10\u202F000"},
        {32767, "32\u202F767"},
        {1234567, "1\u202F234\u202F567"},
    };
    for (const auto& [zahl, text] : faelle)
        EXPECT_EQ(gruppiert(zahl), text) << zahl;
}

TEST(Zahlen, visibleCharacters) {
    // One byte goes in and UTF-8 text comes out. Control codes and the blank get visible symbols,
    // and bytes from 0x80 on are read as Windows-1252, where 0x80 is the euro sign and not a
    // control code.
    const std::pair<unsigned char, const char*> faelle[] = {
        {' ', "␣"}, {0, "␀"},    {'\t', "␉"}, {'\n', "␊"}, {31, "␟"},   {127, "␡"},  {'A', "A"},
        {';', ";"}, {0xE4, "ä"}, {0xDF, "ß"}, {0x80, "€"}, {0x84, "„"}, {0xFF, "ÿ"},
    };
    // The cast makes a failure print the code number instead of a raw, perhaps invisible, byte.
    for (const auto& [zeichen, text] : faelle)
        EXPECT_EQ(sichtbaresZeichen(zeichen), text) << int(zeichen);
}

TEST(Codetabelle, figuresOfTheWorkedExamples) {
    // For abc: H is log2 3, L is (1 + 2 + 2) / 3, three characters need 2 bits each in a fixed
    // code, so fest is 6, ascii is 3 times 8 and huffman is 1 + 2 + 2. grad is not huffman over
    // ascii, which would be about 21 % here and not 200.
    struct Fall {
        const char* text;
        double h, l;
        int n;
        std::uint64_t fest, ascii, huffman;
        std::int32_t grad;
        const char *entropie, *laenge, *effizienz, *redundanz;
    };
    // Eight t and one e among nine characters: 0.151 + 0.352 gives about 0.503 bits. No code word
    // is shorter than one bit, so L stays 1 and the efficiency drops to 50,3 %.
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
        // The figures are sums of rounded floating point terms, so they are compared within a
        // tolerance; the efficiency is a hundred times larger and gets a wider one.
        EXPECT_NEAR(k.entropie, f.h, 1e-12);
        EXPECT_NEAR(k.mittlereLaenge, f.l, 1e-12);
        EXPECT_NEAR(k.effizienz, 100 * f.h / f.l, 1e-9);
        EXPECT_NEAR(k.redundanz, f.l - f.h, 1e-12);
        EXPECT_EQ(k.bitsFest, f.fest);
        EXPECT_EQ(k.bitsAscii, f.ascii);
        EXPECT_EQ(k.bitsHuffman, f.huffman);
        // The check has to stop the test here, since reading an empty optional in the next line
        // would be undefined.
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

// The text has 13 characters. Its last e stands in a literal of its own, because a hex escape
// takes all hex digits that follow and \xC8e would be read as one number.
TEST(Codetabelle, rowsHighestFrequencyFirstTiesByAscendingCode) {
    // Counts: blank 1, ä 3, t 3, \t 1, e 2, z 1, code 200 (È) 2.
    auto coder = codiert({"t\xE4t e\xE4", "\tz\xC8t\xE4\xC8"
                                          "e"});
    const TCodeTabelle t = codeTabelle(*coder);
    // Codes compare as unsigned values: t is 0x74 and comes before 0xE4. As signed chars 0xE4 and
    // 0xC8 would be negative and would lead their ties.
    const std::pair<unsigned char, std::uint64_t> erwartet[] = {
        {'t', 3}, {0xE4, 3}, {'e', 2}, {0xC8, 2}, {'\t', 1}, {' ', 1}, {'z', 1}};
    ASSERT_EQ(t.zeilen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        EXPECT_EQ(t.zeilen[i].zeichen, erwartet[i].first) << i;
        EXPECT_EQ(t.zeilen[i].haeufigkeit, erwartet[i].second) << i;
        EXPECT_EQ(codewort(t, t.zeilen[i]), coder->codierTabelle[erwartet[i].first]) << i;
        // These words are short enough for the cell to hold them whole, so cell and full word
        // agree here; the test of long words covers the case where they differ.
        EXPECT_EQ(t.zeilen[i].codewort.zelle, coder->codierTabelle[erwartet[i].first]) << i;
    }
    // Row 1 is ä with 3 of 13 characters, so p is 0,2308 with four decimals; the last column is p
    // times the word length with three.
    EXPECT_EQ(zeilenTexte(t.zeilen[1], true),
              (std::vector<std::string>{"ä", "228", "3", "0,2308", coder->codierTabelle[0xE4],
                                        std::to_string(coder->codierTabelle[0xE4].size()),
                                        bitZahl(3.0 / 13 * coder->codierTabelle[0xE4].size())}));
    EXPECT_EQ(zeilenTexte(t.zeilen[4], true)[0], "␉");
}

// One distinct character gives no tree, and without leaves there are no rows, even though the
// count of a is known.
TEST(Codetabelle, noTreeGivesNoRows) {
    auto coder = codiert({"aaaa"});
    const TCodeTabelle t = codeTabelle(*coder);
    EXPECT_TRUE(t.zeilen.empty());
    EXPECT_FALSE(t.kennzahlen.komprimierungsgrad.has_value());
}

// 256 characters are one more than a line may have. The coder reports the error, yet counts and
// tree exist by then: 2 + 256 characters and three rows. Only the ratio stays unknown, and it
// shows as a dash.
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
    // Each word is written as the formula ="0" so that a spreadsheet keeps it as text; as a CSV
    // field its quotes are doubled and the whole is quoted again. The three counts tie, so the
    // rows follow the codes 59, 97, 98. An empty line parts the table from the figures, whose
    // units stand in the label and not in the value.
    const std::string erwartet = "\xEF\xBB\xBF"
                                 "Zeichen;Zeichencode;Häufigkeit;relative Häufigkeit "
                                 "p;Codewort;Codewortlänge l;Anteil p·l\r\n"
                                 "\";\";59;1;0,3333;\"=\"\"0\"\"\";1;0,333\r\n"
                                 "a;97;1;0,3333;\"=\"\"11\"\"\";2;0,667\r\n"
                                 "b;98;1;0,3333;\"=\"\"10\"\"\";2;0,667\r\n"
                                 "\r\n"
                                 "Anzahl der Zeichen N;3\r\n"
                                 "Anzahl verschiedener Zeichen n;3\r\n"
                                 "Entropie H (Bit/Zeichen);1,585\r\n"
                                 "mittlere Codewortlänge L (Bit/Zeichen);1,667\r\n"
                                 "Effizienz H/L (%);95,1\r\n"
                                 "Redundanz L − H (Bit/Zeichen);0,082\r\n"
                                 "Bits bei fester Codelänge ⌈log₂ n⌉ = 2 Bit/Zeichen;6\r\n"
                                 "Bits bei 8 Bit je Zeichen (Windows-1252);24\r\n"
                                 "Bits mit dem Huffman-Code;5\r\n"
                                 "Komprimierungsgrad des Programms (%);200\r\n";
    EXPECT_EQ(csvText(codeTabelle(*coder)), erwartet);
}

TEST(Codetabelle, csvQuotesTheQuoteCharacter) {
    auto coder = codiert({"\"\"x"});
    const std::string text = csvText(codeTabelle(*coder));
    // The field for one quote is four quotes: two that enclose it and the character doubled
    // between them. The leading CRLF ties the match to the start of a row, so it can't hit the
    // middle of another one.
    EXPECT_NE(text.find("\r\n\"\"\"\";34;2;0,6667;"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nx;120;1;0,3333;"), std::string::npos) << text;
}

TEST(Codetabelle, afterLoadingRowsComeFromTheTreeAndCountsAreUnknown) {
    const TTestOrdner ordner;
    const std::string datei = ordner.datei("codetabelle.hfm");
    {
        // The writing coder ends with this block, so the readers below get what they know of abc
        // from the file alone.
        Tkomprimierung schreiber;
        TZeilen binaer, ascii;
        schreiber.codieren({"abc"}, binaer, ascii);
        schreiber.speichern(ascii, datei);
    }
    // A fresh coder, and one whose counts are those of another text: the
    // loaded tree decides in both.
    for (const char* vorher : {"", "xxyz"}) {
        SCOPED_TRACE(vorher);
        // The empty string selects the fresh coder; xxyz selects one that has already counted and
        // built a tree. If old counts leaked through loading, only the second round would show it.
        auto coder = *vorher ? codiert({vorher}) : std::make_unique<Tkomprimierung>();
        TZeilen ascii;
        coder->laden(ascii, datei);
        const TCodeTabelle t = codeTabelle(*coder);
        EXPECT_FALSE(t.haeufigkeitenBekannt);
        // Without counts all rows tie and fall back to ascending codes: a, b, c, although the
        // preorder of this tree is a, c, b.
        const std::pair<unsigned char, const char*> erwartet[] = {
            {'a', "0"}, {'b', "11"}, {'c', "10"}};
        ASSERT_EQ(t.zeilen.size(), std::size(erwartet));
        for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
            EXPECT_EQ(t.zeilen[i].zeichen, erwartet[i].first);
            EXPECT_EQ(codewort(t, t.zeilen[i]), erwartet[i].second);
            EXPECT_EQ(t.zeilen[i].haeufigkeit, 0u);
        }
        // With false, the count, p and the share stay blank, for a zero would read as a real
        // count. Code, word and length come from the tree and remain.
        EXPECT_EQ(zeilenTexte(t.zeilen[1], false),
                  (std::vector<std::string>{"b", "98", "", "", "11", "2", ""}));
        EXPECT_EQ(anzeige(t, "VerschiedeneZeichen"), "3");
        for (const char* s : {"AnzahlZeichen", "Entropie", "MittlereLaenge", "Effizienz",
                              "Redundanz", "BitsHuffman", "Komprimierungsgrad"})
            EXPECT_EQ(anzeige(t, s), "–") << s;
        // In the CSV an unknown figure is an empty field, while on screen it is a dash; a dash in
        // a number column would be text to a spreadsheet.
        const std::string csv = csvText(t);
        EXPECT_NE(csv.find("\r\nb;98;;;\"=\"\"11\"\"\";2;\r\n"), std::string::npos) << csv;
        EXPECT_NE(csv.find("\r\nEntropie H (Bit/Zeichen);\r\n"), std::string::npos) << csv;
        EXPECT_NE(csv.find(kHinweisKeineHaeufigkeiten), std::string::npos);
    }
}

namespace {

// Reads CSV as a spreadsheet does: after the byte order mark, fields
// between ';' in lines that end in CRLF, quoted fields with their quotes
// doubled.
std::vector<std::vector<std::string>> liesCsv(std::string_view text) {
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    // Removing more than the text holds would be undefined, hence the limit for a text shorter
    // than the mark.
    text.remove_prefix(std::min<std::size_t>(3, text.size()));
    // The result starts with one row of one empty field, so back().back() exists from the first
    // character on.
    std::vector<std::vector<std::string>> zeilen(1, std::vector<std::string>(1));
    bool inAnfuehrung = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Fetched anew for each character, because adding a field or a row below may move the
        // strings in memory.
        std::string& feld = zeilen.back().back();
        if (inAnfuehrung) {
            // A doubled quote has to be tried before a closing one, or every quote inside a field
            // would end it. The field "=""0""" is read as: open, =, a quote, 0, a quote, close,
            // which gives ="0".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                feld += '"';
                ++i;
            } else if (c == '"') {
                inAnfuehrung = false;
            } else {
                feld += c;
            }
        } else if (c == '"') {
            inAnfuehrung = true;
        } else if (c == ';') {
            zeilen.back().emplace_back();
        } else if (c == '\r') {
            // Outside quotes a CR counts as a line end only together with its LF, which is then
            // skipped; a CR alone fails the test.
            EXPECT_EQ(text.substr(i, 2), "\r\n") << "line end at " << i;
            ++i;
            zeilen.emplace_back(1);
        } else {
            feld += c;
        }
    }
    EXPECT_FALSE(inAnfuehrung);
    // The last CRLF has opened one more row with a single empty field. It is dropped, so that
    // back() is the last written line for the callers; an empty line within the text stays as such
    // a row.
    EXPECT_EQ(zeilen.back(), std::vector<std::string>(1)) << "ends with CRLF";
    zeilen.pop_back();
    return zeilen;
}

// What a spreadsheet shows in a cell. The only formula allowed is a chain
// of texts, ="…"&"…", which shows as their join; no other cell may start
// the way a formula does, except a number's minus sign.
std::string zeigt(const std::string& zelle) {
    if (zelle.empty() || zelle[0] != '=') {
        // A number is a minus followed by digits and commas alone, with at least one of them: -0,5
        // passes, while a lone minus is taken as the start of a formula.
        const bool zahl = zelle.size() > 1 && zelle[0] == '-' &&
                          zelle.find_first_not_of("0123456789,", 1) == std::string::npos;
        if (!zahl && !zelle.empty() && std::string("+-@\t\r").find(zelle[0]) != std::string::npos)
            ADD_FAILURE() << "read as a formula: " << zelle;
        return zelle;
    }
    // Each round of the outer loop reads one quoted piece and then needs either the end of the
    // cell or an & before the next piece: ="ab"&"c" gives abc.
    std::string text;
    std::size_t i = 1;
    for (;;) {
        // This also catches a cell that is only = and one that ends in &, since both lack the
        // opening quote.
        if (i >= zelle.size() || zelle[i] != '"') {
            ADD_FAILURE() << "not a text formula: " << zelle.substr(0, 80);
            return {};
        }
        std::size_t stueck = 0;
        // The first step goes over the opening quote. The loop leaves i on the closing one, which
        // the step after the length check passes.
        for (++i;; ++i) {
            if (i >= zelle.size()) {
                ADD_FAILURE() << "open text in " << zelle.substr(0, 80);
                return {};
            }
            if (zelle[i] == '"' && i + 1 < zelle.size() && zelle[i + 1] == '"') {
                text += '"';
                ++i;
            } else if (zelle[i] == '"') {
                break;
            } else {
                text += zelle[i];
            }
            // A doubled quote counts once, as the one character it stands for. Other characters
            // count by their bytes, so text beyond ASCII is measured longer than it is.
            ++stueck;
        }
        EXPECT_LE(stueck, 255u) << "a formula's text holds at most 255 characters";
        ++i;
        if (i == zelle.size())
            return text;
        if (zelle[i] != '&') {
            ADD_FAILURE() << "not a text formula: " << zelle.substr(0, 80);
            return {};
        }
        ++i;
    }
}

// The cast is needed because char may be signed: 0xE4 would then be a negative index. The braces
// set all 256 counts to zero first.
THaeufigkeiten zaehle(std::string_view text) {
    THaeufigkeiten h{};
    for (const char c : text)
        ++h[static_cast<unsigned char>(c)];
    return h;
}

// The tree of a code file's preorder text, as laden builds it.
TCodebaum ausText(const std::string& text) {
    // The unique_ptr lives until the end of this statement, long enough for codebaumVon to walk
    // the nodes; the tree returned links its nodes by index and so outlives it.
    return codebaumVon(Tkomprimierung::textZuBaum(text).get());
}

// A leaf on the left of every inner node: the leaf at depth d has the word
// 1…10 of d bits, the last leaf 1…1.
std::string tieferBaum(int stufen, char zeichen) {
    // Two steps with x give the marks and leaves \x01 x \x01 x x, with the words 0, 10 and 11.
    // There is one leaf more than steps, and all hold the same character.
    std::string text;
    for (int i = 0; i < stufen; ++i) {
        text += '\x01';
        text += zeichen;
    }
    return text + zeichen;
}

// Every row of a table, read back from its CSV: the character and the
// word show as themselves, and the word is always text.
void pruefeCsvZeilen(const TCodeTabelle& t) {
    const auto zeilen = liesCsv(csvText(t));
    // Row i of the table is line i + 1 of the file because of the heading; the empty line and the
    // figures follow, so there may be more lines.
    ASSERT_GE(zeilen.size(), t.zeilen.size() + 1);
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const std::vector<std::string>& z = zeilen[i + 1];
        // Has to stop on a wrong width, since the fields are read by index below.
        ASSERT_EQ(z.size(), 7u) << i;
        EXPECT_EQ(zeigt(z[0]), sichtbaresZeichen(t.zeilen[i].zeichen)) << i;
        EXPECT_EQ(z[1], std::to_string(t.zeilen[i].zeichen));
        // Without this form a spreadsheet would take 00 for the number 0 and lose the leading
        // zero.
        EXPECT_EQ(z[4].substr(0, 2), "=\"") << "a word stays text";
        EXPECT_EQ(zeigt(z[4]), codewort(t, t.zeilen[i])) << i;
        EXPECT_EQ(z[5], std::to_string(t.zeilen[i].codewort.laenge));
    }
    // The second pass covers headings, figures and notes as well. Only the failures that zeigt
    // reports matter, so its result is dropped.
    for (const auto& z : zeilen) {
        for (const std::string& zelle : z)
            (void)zeigt(zelle);
    }
}

} // namespace

TEST(Codetabelle, csvKeepsNastyCellsAsThemselves) {
    // Characters that a spreadsheet would read as a formula, a separator, a
    // quote, controls, and digits; and code words with leading zeros.
    struct Fall {
        char zeichen;
        const char* zelle; // as the CSV field holds it, unquoted
    };
    const Fall faelle[] = {
        {'=', "=\"=\""}, {'+', "=\"+\""}, {'-', "=\"-\""}, {'@', "=\"@\""}, {';', ";"}, {'"', "\""},
        {'\t', "␉"},     {'\r', "␍"},     {'\'', "'"},     {'0', "0"},      {'a', "a"},
    };
    // The characters occur 1, 2, 3 and so on up to 11 times, so no two counts tie and the words
    // differ in length.
    std::string text;
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        text += std::string(i + 1, faelle[i].zeichen);
    const THaeufigkeiten h = zaehle(text);
    const TCodeTabelle t = codeTabelle(h, huffmanBaum(h));
    const auto zeilen = liesCsv(csvText(t));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(static_cast<unsigned char>(f.zeichen)));
        // The row is found by its code number, since the first field is what is under test. The
        // width is checked first: figure rows are narrower, and the empty line has no second field
        // to read.
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& z) {
            return z.size() == 7 && z[1] == std::to_string(static_cast<unsigned char>(f.zeichen));
        });
        ASSERT_NE(zeile, zeilen.end());
        // Only =, +, - and @ are wrapped as text formulas. The separator and the quote need
        // nothing but CSV quoting, and tab and CR are already replaced by their symbols.
        EXPECT_EQ((*zeile)[0], f.zelle);
        EXPECT_EQ(zeigt((*zeile)[0]), sichtbaresZeichen(static_cast<unsigned char>(f.zeichen)));
    }
    pruefeCsvZeilen(t);
    // Words with leading zeros exist here and stay whole.
    EXPECT_TRUE(std::any_of(t.zeilen.begin(), t.zeilen.end(), [&](const TCodeZeile& z) {
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix.
        return codewort(t, z).rfind("00", 0) == 0;
    }));
}

TEST(Codetabelle, csvOfEveryCharacterReadsBackAsTheTable) {
    // All 256 codes, with uneven counts so that words of many lengths occur.
    THaeufigkeiten h{};
    // The counts run from 1 to 200, so none is zero and each code gets a leaf. From c = 200 on
    // they repeat, 200 having the count 1 like code 0, which brings ties in as well.
    for (std::size_t c = 0; c < 256; ++c)
        h[c] = static_cast<std::uint32_t>(1 + (c * 37) % 200);
    const TCodeTabelle t = codeTabelle(h, huffmanBaum(h));
    ASSERT_EQ(t.zeilen.size(), 256u);
    EXPECT_EQ(t.kennzahlen.verschiedeneZeichen, 256);
    EXPECT_FALSE(t.doppelteBlaetter());
    pruefeCsvZeilen(t);
}

// Two routes to one table: from the coder, and from plain counts with the value tree, the ratio
// being handed in. Equal CSV bytes mean equal rows, order, words and figures at once.
TEST(Codetabelle, valueTreeAndCountsGiveWhatTheCoderGives) {
    for (const char* text : {"abc", "aabbccdd", "tttttttte", "Der Weg zur Huffman-Codierung"}) {
        SCOPED_TRACE(text);
        auto coder = codiert({text});
        const TCodeTabelle vomCoder = codeTabelle(*coder);
        const TCodeTabelle mitGrad =
            codeTabelle(zaehle(text), huffmanBaum(zaehle(text)), coder->getKomprimierungsgrad());
        EXPECT_EQ(csvText(mitGrad), csvText(vomCoder));
        ASSERT_EQ(mitGrad.zeilen.size(), vomCoder.zeilen.size());
        for (std::size_t i = 0; i < mitGrad.zeilen.size(); ++i) {
            EXPECT_EQ(zeilenTexte(mitGrad.zeilen[i], true), zeilenTexte(vomCoder.zeilen[i], true));
            EXPECT_EQ(codewort(mitGrad, mitGrad.zeilen[i]),
                      coder->codierTabelle[mitGrad.zeilen[i].zeichen]);
        }
        // The ratio is an input: without it the figure is not known.
        const TCodeTabelle ohneGrad = codeTabelle(zaehle(text), huffmanBaum(zaehle(text)));
        EXPECT_FALSE(ohneGrad.kennzahlen.komprimierungsgrad.has_value());
        EXPECT_EQ(anzeige(ohneGrad, "Komprimierungsgrad"), "–");
        EXPECT_EQ(anzeige(ohneGrad, "Entropie"), anzeige(vomCoder, "Entropie"));
    }
}

TEST(Codetabelle, damagedTreesCountDistinctCharactersAndSaySo) {
    struct Fall {
        const char* name;
        std::string text;
        std::size_t zeilen;
        std::size_t blaetter;
        int verschiedene;
        std::size_t laengstes;
    };
    std::string breit;
    // Writes the preorder text of a full tree; the lambda gets itself as an argument because it
    // can't name itself. The character counts only at depth 0, so left leaves are C and right ones
    // D: 2 to the 15th leaves, two characters.
    const auto voll = [&breit](auto& selbst, int tiefe, char zeichen) -> void {
        if (tiefe == 0) {
            breit += zeichen;
            return;
        }
        breit += '\x01';
        selbst(selbst, tiefe - 1, 'C');
        selbst(selbst, tiefe - 1, 'D');
    };
    voll(voll, 15, 'C');
    const Fall faelle[] = {
        {"abc",
         "\x01"
         "a\x01"
         "cb",
         3, 3, 3, 2},
        {"zwei Blätter, ein Zeichen",
         "\x01"
         "AA",
         2, 2, 1, 1},
        {"tief", tieferBaum(32767, 'A'), 32768, 32768, 1, 32767},
        // Every node an inner mark: the last one, childless, is a leaf
        // holding the mark's own code 1.
        {"kette", std::string(65535, '\x01'), 1, 1, 1, 65534},
        {"breit", breit, 32768, 32768, 2, 15},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // nullopt says that the counts are unknown, which differs from counts that are all zero.
        const TCodeTabelle t = codeTabelle(std::nullopt, ausText(f.text));
        EXPECT_EQ(t.zeilen.size(), f.zeilen);
        EXPECT_EQ(t.blaetter, f.blaetter);
        EXPECT_EQ(t.kennzahlen.verschiedeneZeichen, f.verschiedene);
        EXPECT_EQ(anzeige(t, "VerschiedeneZeichen"), std::to_string(f.verschiedene));
        // More leaves than distinct characters means that some character has several words: 2
        // against 1 for the pair of A, but 1 against 1 for the chain, which is damaged and yet has
        // no double.
        EXPECT_EQ(t.doppelteBlaetter(), f.blaetter > static_cast<std::size_t>(f.verschiedene));
        std::size_t laengstes = 0;
        for (const TCodeZeile& z : t.zeilen) {
            laengstes = std::max(laengstes, z.codewort.laenge);
            // A cell holds at most the short form.
            EXPECT_LE(z.codewort.zelle.size(), 80u);
        }
        EXPECT_EQ(laengstes, f.laengstes);
    }
}

TEST(Codetabelle, longWordsShowTheirEndsAndTheirLengthInACell) {
    // The rows of a deep tree come in preorder: the row i has the word
    // 1…10 of i + 1 bits, the last one 32,767 ones.
    const TCodeTabelle t = codeTabelle(std::nullopt, ausText(tieferBaum(32767, 'A')));
    ASSERT_EQ(t.zeilen.size(), 32768u);
    struct Fall {
        std::size_t zeile;
        std::string zelle;
        std::string wort;
    };
    // Rows 63 and 64 are the two sides of the limit: 64 bits still stand whole, 65 are cut to the
    // first 24 and the last 8. The last row ends in 1, because the deepest inner node has two
    // leaves.
    const Fall faelle[] = {
        {0, "0", "0"},
        {63, std::string(63, '1') + "0", std::string(63, '1') + "0"},
        {64, std::string(24, '1') + "…11111110 (65 Bit)", std::string(64, '1') + "0"},
        {9999, std::string(24, '1') + "…11111110 (10\u202F000 Bit)", std::string(9999, '1') + "0"},
        {32767, std::string(24, '1') + "…11111111 (32\u202F767 Bit)", std::string(32767, '1')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TCodeZeile& z = t.zeilen[f.zeile];
        EXPECT_EQ(z.codewort.zelle, f.zelle);
        EXPECT_EQ(zeilenTexte(z, false)[4], f.zelle);
        // Used as a string, the code word gives its cell text, which may be shortened; the full
        // word has to be asked for with codewort.
        EXPECT_EQ(static_cast<const std::string&>(z.codewort), f.zelle);
        EXPECT_EQ(codewort(t, z), f.wort);
        EXPECT_EQ(z.codewort.laenge, f.wort.size());
        EXPECT_EQ(zeilenTexte(z, false)[5], std::to_string(f.wort.size()));
    }
}

TEST(Codetabelle, csvOfADamagedTreeHoldsWholeWordsInPieces) {
    // Words up to 600 bits: beyond 255 a word is joined from pieces.
    const TCodeTabelle t = codeTabelle(std::nullopt, ausText(tieferBaum(600, 'x')));
    pruefeCsvZeilen(t);
    const auto zeilen = liesCsv(csvText(t));
    // The notes close the file, each as a line of one field: first that the counts are unknown,
    // then that 601 leaves share one character.
    EXPECT_EQ(zeilen.back(), std::vector<std::string>{hinweisDoppelteBlaetter(601, 1)});
    EXPECT_EQ(zeilen[zeilen.size() - 2], std::vector<std::string>{kHinweisKeineHaeufigkeiten});
    // Piece by piece, into a sink, the same bytes.
    struct Stuecke : platform::TByteSenke {
        std::string bytes;
        int anzahl = 0;
        void writeBuffer(const void* daten, std::size_t n) override {
            bytes.append(static_cast<const char*>(daten), n);
            ++anzahl;
        }
    } senke;
    schreibeCsv(t, senke);
    EXPECT_EQ(senke.bytes, csvText(t));
    // More than one call shows that the text reaches the sink in parts, which matters for trees
    // whose words add up to very long files.
    EXPECT_GT(senke.anzahl, 1);
}

TEST(Codetabelle, aShortenedWordNamesItsEndsAndItsLength) {
    // The function joins what it is given: it neither cuts the ends nor checks the limit. Only the
    // length is formatted, with its thousands set apart from five digits on.
    EXPECT_EQ(codewortGekuerzt("0101", "11", 70000), "0101…11 (70\u202F000 Bit)");
    EXPECT_EQ(codewortGekuerzt("1", "0", 65), "1…0 (65 Bit)");
}

TEST(Codetabelle, wordsOfADeepMixedTreeAreTheirLeavesPaths) {
    // A chain of 1,000 inner nodes whose leaf hangs left or right by an
    // uneven pattern, so that the words' bits vary within every 64.
    constexpr int kStufen = 1000;
    TCodebaum baum;
    baum.knoten.resize(2 * kStufen + 1);
    for (int i = 0; i < kStufen; ++i) {
        // Inner nodes have the even places and their leaves the odd ones after them. Node 0 has
        // the leaf 1 and leads on to 2; the last inner node, 1998, leads on to 2000, the closing
        // leaf.
        const int weiter = i + 1 < kStufen ? 2 * (i + 1) : 2 * kStufen;
        const int blatt = 2 * i + 1;
        // The term i / 5 shifts the pattern every five levels, so it doesn't simply repeat every
        // three. The leaf hangs left at i = 0, 3 and 5, which makes the first words 0, 11 and 101.
        const bool links = (i * 7 + i / 5) % 3 == 0;
        baum.knoten[static_cast<std::size_t>(2 * i)] = {0, -1, links ? blatt : weiter,
                                                        links ? weiter : blatt};
        baum.knoten[static_cast<std::size_t>(blatt)] = {0, 'a' + i % 26, -1, -1};
    }
    baum.knoten.back() = {0, 'z', -1, -1};
    const TCodeTabelle t = codeTabelle(std::nullopt, baum);
    ASSERT_EQ(t.zeilen.size(), static_cast<std::size_t>(kStufen + 1));
    for (const TCodeZeile& z : t.zeilen) {
        // pfad finds the word from the node's index alone, a second way that doesn't rest on the
        // table's own stored bits. The letters repeat every 26 levels, so the character could not
        // name the leaf.
        const std::string erwartet = pfad(baum, z.codewort.blatt);
        ASSERT_EQ(codewort(t, z), erwartet) << z.codewort.blatt;
        EXPECT_EQ(z.codewort.laenge, erwartet.size());
        EXPECT_EQ(z.codewort.zelle,
                  erwartet.size() <= 64
                      ? erwartet
                      : codewortGekuerzt(erwartet.substr(0, 24),
                                         erwartet.substr(erwartet.size() - 8), erwartet.size()));
    }
}
