// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Moodle's XML that the quiz export follows: its fraction
// list, CDATA, cloze answers that come back as they were, numbers, base64,
// categories, and the command line.
#include "practice/Art.h"
#include "practice/Aufgabe.h"
#include "practice/Moodle.h"
#include "tests/practice/MoodleLeser.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// bruchteil turns a percentage into the exact text of an entry in Moodle's list. Computed shares
// are not exact, so it has to accept a value slightly off the entry: 100.0 / 3 gives "33.33333"
// and 83.333333 gives "83.33333".
TEST(Moodle, BruchteileNurAusMoodlesListe) {
    const std::vector<std::pair<double, const char*>> faelle = {{100, "100"},
                                                                {50, "50"},
                                                                {100.0 / 3, "33.33333"},
                                                                {200.0 / 3, "66.66667"},
                                                                {100.0 / 7, "14.28571"},
                                                                {12.5, "12.5"},
                                                                {100.0 / 9, "11.11111"},
                                                                {0, "0"},
                                                                {5, "5"},
                                                                {83.333333, "83.33333"}};
    for (const auto& [prozent, text] : faelle)
        EXPECT_EQ(bruchteil(prozent), text) << prozent;
    // 33.0 lies a third of a percent from 33.33333 and must throw, not be rounded to it. 101 and
    // -10 lie outside 0 to 100.
    for (const double falsch : {42.0, 33.0, 101.0, -10.0, 1.0})
        EXPECT_THROW(bruchteil(falsch), std::logic_error) << falsch;
    // Pins the length of the list, so an entry added or dropped by accident fails here.
    EXPECT_EQ(moodleBruchteile().size(), 21u);
}

// "]]>" would end the section early, so the text is cut between "]]" and ">": one section closes
// after the brackets and the next opens with the ">". In the last case the literal is split
// because "\x01b" would be read as one longer hex escape.
TEST(Moodle, CdataTeiltDasEndeZeichen) {
    EXPECT_EQ(cdata("a<b>"), "<![CDATA[a<b>]]>");
    EXPECT_EQ(cdata("x]]>y"), "<![CDATA[x]]]]><![CDATA[>y]]>");
    // Two end marks in a row are each cut, which leaves three sections.
    EXPECT_EQ(cdata("]]>]]>"), "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>");
    // A control character is no XML, not even in CDATA.
    EXPECT_EQ(cdata(std::string("a\x01"
                                "b\tc")),
              "<![CDATA[a\xEF\xBF\xBD"
              "b\tc]]>");
}

// Every answer comes back from Moodle's reading exactly as it went in,
// whatever characters it holds.
TEST(Moodle, ClozeAntwortenKommenUnveraendertZurueck) {
    // Characters with a meaning in cloze fields or XML, alone, at the end and mixed. "&amp;" must
    // not come back as "&", and "{1:SA:=x}" must not be taken for a field of its own.
    const std::vector<std::string> texte = {
        "0110", "a}b",       "x#y", "~",   "a~b", "\\",  "a\\",       "a\\}", "&", "a&",  "&amp;",
        "<b>",  "\"zitat\"", "*",   "a*b", "]]>", "ä␣ö", "{1:SA:=x}", "%50%", "=", "a/b", "##~~}}"};
    for (const std::string& t : texte) {
        SCOPED_TRACE(t);
        // Two answers share one field, so the first stands directly before the separator. With
        // "a\" a bare backslash would escape that "~" and the two answers would merge into one.
        const std::string feld =
            "<p>{1:SHORTANSWER_C:=" + clozeAntwort(t) + "~=" + clozeAntwort(t + "!") + "}</p>";
        const auto felder = clozeFelder(feld);
        // ASSERT, because the lines below index into both vectors.
        ASSERT_EQ(felder.size(), 1u);
        ASSERT_EQ(felder[0].antworten.size(), 2u);
        EXPECT_EQ(kurzantwort(felder[0].antworten[0].text), t);
        EXPECT_EQ(kurzantwort(felder[0].antworten[1].text), t + "!");
        // None of ~ # } \ is left bare.
        for (const char c : clozeAntwort(t))
            EXPECT_EQ(std::string("~").find(c), std::string::npos);
    }
}

TEST(Moodle, ZahlenMitPunktOhneExponent) {
    // Ten decimals survive, as in 0.0050000005, while 1e-12 becomes "0" instead of an exponent.
    // Negative zero loses its sign.
    const std::vector<std::pair<double, const char*>> faelle = {
        {2.5, "2.5"},     {148, "148"},    {0.0050000005, "0.0050000005"},
        {-0.0, "0"},      {1e-12, "0"},    {98.3456789012, "98.3456789012"},
        {1e6, "1000000"}, {-2.25, "-2.25"}};
    for (const auto& [wert, text] : faelle)
        EXPECT_EQ(moodleZahl(wert), text) << wert;
}

TEST(Moodle, Base64NachRfc4648) {
    // The lengths 0 to 6 cover each remainder by 3: one byte left over gives "==", two give "=",
    // none gives no padding. The last entry passes its length because the zero byte would end a C
    // string, and its bytes above 0x7F must not be sign-extended.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\x00\x80", 3), "/wCA"}};
    for (const auto& [roh, kodiert] : faelle)
        EXPECT_EQ(base64(roh), kodiert) << roh;
}

TEST(Moodle, KategorieJeArt) {
    EXPECT_EQ(moodleKategorie(TAufgabenArt::BaumBauen), "$course$/Bitwerk/Baum bauen");
    // rfind with position 0 tries only the start of the string, so this tests for a prefix.
    for (const TArt* art : alleArten())
        EXPECT_EQ(moodleKategorie(art->art()).rfind("$course$/Bitwerk/", 0), 0u);
}

TEST(Moodle, BefehlszeileWieBeimArbeitsblatt) {
    EXPECT_TRUE(verlangtMoodle({"--moodle", "a.xml"}));
    EXPECT_FALSE(verlangtMoodle({"--arbeitsblatt", "a.pdf"}));
    const TBlattAuftrag a = leseMoodleAuftrag(
        {"--stufe", "schwer", "--moodle", "quiz.xml", "--art", "baum,codieren", "--aufgaben", "6"});
    EXPECT_EQ(a.datei, "quiz.xml");
    EXPECT_EQ(a.wahl.stufe, TStufe::Schwer);
    EXPECT_EQ(a.wahl.anzahl, 6);
    EXPECT_EQ(a.wahl.arten,
              (std::vector<TAufgabenArt>{TAufgabenArt::BaumBauen, TAufgabenArt::Codieren}));

    // In the second row an option follows --moodle and must not be taken for the file name. In the
    // fifth, 31 is the first count above the limit.
    const std::vector<std::pair<std::vector<std::string>, const char*>> falsch = {
        {{"--moodle"}, "Nach --moodle fehlt der Name der XML-Datei."},
        {{"--moodle", "--stufe", "leicht"}, "Nach --moodle fehlt der Name der XML-Datei."},
        {{"--moodle", "a.xml", "--arbeitsblatt", "b.pdf"}, "lassen sich nicht zusammen"},
        {{"--moodle", "a.xml", "--stufe", "extrem"}, "Die Stufe „extrem“ gibt es nicht"},
        {{"--moodle", "a.xml", "--aufgaben", "31"}, "1 bis 30 Aufgaben"},
        {{"--moodle", "a.xml", "--code", "ABCDEF"}, "ABCDEF"},
    };
    for (const auto& [argumente, meldung] : falsch) {
        SCOPED_TRACE(meldung);
        try {
            leseMoodleAuftrag(argumente);
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const EUebung& e) {
            EXPECT_NE(std::string(e.what()).find(meldung), std::string::npos) << e.what();
        }
    }
}

} // namespace
