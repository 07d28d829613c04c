// SPDX-License-Identifier: GPL-3.0-or-later
// Grading a teacher can trust: every right route is right, a follow-on
// error counts once, and a slip is named only when it is the one the value
// shows. The fixtures are tasks a teacher met, brought back by their codes.
#include "Hilfen.h"
#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/Uebung.h"
#include "teaching/Zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TAntwortKennzahlen felder(std::initializer_list<const char*> werte) {
    TAntwortKennzahlen k;
    std::size_t i = 0;
    for (const char* w : werte)
        k.felder[i++] = w;
    return k;
}

// The efficiency and redundancy from L and H rounded first, as schools
// teach, and the rest exact.
TAntwortKennzahlen gerundeterWeg(const TAufgabe& a) {
    const TKennwerte& k = a.kennwerte;
    const double l = gerundet(k.mittlereLaenge, a.stellen);
    const double h = gerundet(k.entropie, a.stellen);
    TAntwortKennzahlen antwort = std::get<TAntwortKennzahlen>(musterAntwort(a));
    antwort.felder[2] = dezimal(100 * h / l, 1) + " %";
    antwort.felder[3] = dezimal(l - h, a.stellen);
    return antwort;
}

} // namespace

// 6SDYAP: L 2,96 (2,9647), H 2,91 (2,9053); 2,91 ÷ 2,96 = 98,3 % while the
// exact efficiency is 98,0 %, and 2,96 − 2,91 = 0,05 while the exact
// redundancy rounds to 0,06.
TEST(Fairness, kennzahlenAcceptBothRoutesAndNameTheRealSlip) {
    const TAufgabe a = aufgabeAusCode("6SDYAP");
    struct Fall {
        const char* name;
        TAntwortKennzahlen antwort;
        bool richtig;
        std::string satz;
    };
    const Fall faelle[] = {
        {"rounded route", felder({"2,96", "2,91", "98,3", "0,05", "252", "255"}), true, "Richtig"},
        {"exact route", felder({"2,96", "2,91", "98,0", "0,06", "252", "255"}), true, "Richtig"},
        {"both mixed, no false accusation", felder({"2,96", "2,91", "98,0", "0,05", "252", "255"}),
         true, "Richtig"},
        {"the total is a sum, not a mean", felder({"2,96", "2,91", "98,0", "0,06", "25", "255"}),
         false,
         "Bits mit dem Huffman-Code: 25 ist die Summe der Codewortlängen, ohne Gewichtung mit "
         "den Häufigkeiten."},
        {"efficiency the wrong way round", felder({"2,96", "2,91", "101,7", "0,06", "252", "255"}),
         false, "als L ÷ H statt H ÷ L gerechnet"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TBefund b = bewerte(a, f.antwort);
        EXPECT_EQ(b.richtig(), f.richtig) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
    }
}

// Every Kennzahlen task of every level and tie mode is right by both routes.
TEST(Fairness, everyKennzahlenTaskIsRightByTheRoundedRoute) {
    int andersGerundet = 0;
    for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
            for (std::uint32_t saat = 0; saat < 65536; saat += 521) {
                const TAufgabe a =
                    erzeugeAufgabe({TAufgabenArt::Kennzahlen, stufe, g, TQuelle::Zufall,
                                    static_cast<std::uint16_t>(saat)});
                const TAntwortKennzahlen gerundet = gerundeterWeg(a);
                andersGerundet +=
                    gerundet.felder != std::get<TAntwortKennzahlen>(musterAntwort(a)).felder;
                const TBefund b = bewerte(a, gerundet);
                EXPECT_TRUE(b.richtig()) << a.code << ": " << text(b);
            }
    // The routes part often enough for the check to mean something.
    EXPECT_GT(andersGerundet, 100);
}

// A wrong L whose efficiency, redundancy and total follow from it: L is the
// mistake, named once, and the others are said to follow from it.
TEST(Fairness, aWrongLWithFollowOnFiguresNamesLOnce) {
    const TAufgabe a = aufgabeAusCode("6SDYAP");
    // L 3,21: 2,91 ÷ 3,21 = 90,7 %, 3,21 − 2,91 = 0,30, 85 · 3,21 = 273.
    const TBefund b = bewerte(a, felder({"3,21", "2,91", "90,7", "0,30", "273", "255"}));
    const auto& f = std::get<TBefundKennzahlen>(b.fakten);
    EXPECT_EQ(f.kennzahl, TKennwert::MittlereLaenge);
    EXPECT_EQ(f.folgen, (std::vector<TKennwert>{TKennwert::Effizienz, TKennwert::Redundanz,
                                                TKennwert::GesamtBits}));
    EXPECT_NE(text(b).find("Effizienz, Redundanz und Bits mit dem Huffman-Code folgen richtig "
                           "aus Ihrem L = 3,21."),
              std::string::npos)
        << text(b);
    EXPECT_EQ(b.marken.size(), 1u);
    // A later figure that follows from nothing typed is no follow-on.
    const TBefund c = bewerte(a, felder({"3,21", "2,91", "77,7", "0,06", "252", "255"}));
    EXPECT_TRUE(std::get<TBefundKennzahlen>(c.fakten).folgen.empty()) << text(c);
    EXPECT_EQ(text(c).find("folg"), std::string::npos) << text(c);
}

// FFMP8M: the last group holds the bit 1 and seven pad bits. Without the
// pad bits it is 1, and read from the right it is 1 too; the pad bits were
// forgotten.
TEST(Fairness, packenWeighsForgottenPadBitsFirst) {
    const TAufgabe a = aufgabeAusCode("FFMP8M");
    const TBefund b = bewerte(a, TAntwortPacken{"236 178 1", "7", ""});
    EXPECT_EQ(std::get<TBefundPacken>(b.fakten).patzer, TBefundPacken::Patzer::OhneFuellbits);
    EXPECT_NE(text(b).find("1 ist der Wert ohne die Füllbits"), std::string::npos) << text(b);
    EXPECT_EQ(text(b).find("von rechts"), std::string::npos) << text(b);
}

// L2VAX6 codes "dabasb" as 000 11 01 11 10 01. The student's own blanks
// show the bit missing in the third character, "b".
TEST(Fairness, codierenUsesTheStudentsOwnGroups) {
    const TAufgabe a = aufgabeAusCode("L2VAX6");
    struct Fall {
        const char* eingabe;
        int zeichenNr;
        TBefundCodieren::Pruefung pruefung;
        std::string satz;
    };
    using P = TBefundCodieren::Pruefung;
    const Fall faelle[] = {
        {"000 11 0 11 10 01", 3, P::BitFehlt, "Zeichen 3 („b“): erwartet 01, getippt 0."},
        {"000 11 011 11 10 01", 3, P::BitZuViel, "Zeichen 3 („b“): erwartet 01, getippt 011."},
        {"000 11 01 11 01 01", 5, P::FalschesCodewort, "Zeichen 5 („s“): erwartet 10, getippt 01."},
        // Without blanks the bits alone decide, as before.
        {"0001101110101", 5, P::FalschesCodewort, "Zeichen 5 („s“)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const TBefund b = bewerte(a, TAntwortBits{f.eingabe});
        const auto& fakten = std::get<TBefundCodieren>(b.fakten);
        EXPECT_EQ(fakten.zeichenNr, f.zeichenNr) << text(b);
        EXPECT_EQ(fakten.pruefung, f.pruefung) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
    }
}

// Words read off a tree: where swapping 0 and 1 and reading from the leaf
// give the same word, both are named.
TEST(Fairness, ablesenNamesBothWhereBothFit) {
    // Four characters of one count each: all words have two bits, and 01
    // swapped or read from the leaf is 10.
    TAufgabe ablesen = aufgabeZu(TAufgabenArt::CodewoerterAblesen, "abcd");
    TAntwortCodes antwort = std::get<TAntwortCodes>(musterAntwort(ablesen));
    bool gefunden = false;
    for (auto& [zeichen, wort] : antwort.woerter) {
        if (wort.size() == 2 && wort[0] != wort[1]) {
            std::swap(wort[0], wort[1]);
            gefunden = true;
            break;
        }
    }
    ASSERT_TRUE(gefunden);
    const TBefund b = bewerte(ablesen, antwort);
    EXPECT_EQ(std::get<TBefundCodes>(b.fakten).verwechslung,
              TBefundCodes::Verwechslung::LinksRechtsOderVonUnten)
        << text(b);
    EXPECT_NE(text(b).find("Entweder sind 0 und 1 vertauscht, oder"), std::string::npos);
}

// One tally rule for every kind: the first check that is an answer counts.
TEST(Fairness, aRefusedMergeIsAWrongFirstCheck) {
    TBilanz bilanz;
    TUebung baum(aufgabeZu(TAufgabenArt::BaumBauen, "aaaabbc"));
    // 1 (c) with 4 (a): 4 is not minimal.
    EXPECT_FALSE(baum.nimmVerbindung(1, 3, bilanz).richtig());
    EXPECT_EQ(bilanz.versuche(TAufgabenArt::BaumBauen), 1u);
    EXPECT_TRUE(baum.nimmVerbindung(1, 2, bilanz).richtig());
    EXPECT_TRUE(baum.nimmVerbindung(1, 2, bilanz).richtig());
    EXPECT_EQ(bilanz.versuche(TAufgabenArt::BaumBauen), 1u);
    EXPECT_EQ(bilanz.richtig(TAufgabenArt::BaumBauen), 0u);

    // A place that does not exist, or two numbers mistyped, is no answer.
    TUebung nochmal(aufgabeZu(TAufgabenArt::BaumBauen, "aaaabbc"));
    EXPECT_FALSE(nochmal.nimmVerbindung(1, 9, bilanz).richtig());
    EXPECT_FALSE(nochmal.nimmVerbindung("eins zwei", bilanz).richtig());
    EXPECT_FALSE(nochmal.pruefe(TAntwortBaum{}, bilanz).richtig()); // not finished
    EXPECT_EQ(bilanz.versuche(TAufgabenArt::BaumBauen), 1u);
    nochmal.nimmVerbindung("1 2", bilanz);
    nochmal.nimmVerbindung("1,2", bilanz);
    EXPECT_EQ(bilanz.versuche(TAufgabenArt::BaumBauen), 2u);
    EXPECT_EQ(bilanz.richtig(TAufgabenArt::BaumBauen), 1u);

    // Every other kind: empty is no answer; the first real check counts.
    TUebung codieren(aufgabeZu(TAufgabenArt::Codieren, "abc"));
    codieren.pruefe(TAntwortBits{""}, bilanz);
    EXPECT_EQ(bilanz.versuche(TAufgabenArt::Codieren), 0u);
    codieren.pruefe(TAntwortBits{"0"}, bilanz);
    codieren.pruefe(musterAntwort(codieren.aufgabe()), bilanz);
    EXPECT_EQ(bilanz.versuche(TAufgabenArt::Codieren), 1u);
    EXPECT_EQ(bilanz.richtig(TAufgabenArt::Codieren), 0u);
}

// A verdict quotes a short, whole-character excerpt of what was typed.
TEST(Fairness, verdictsQuoteShortWholeCharacterExcerpts) {
    const std::string lang(5000, '1');
    const std::string euro = std::string(39, 'A') + "€€€€";
    TBilanz bilanz;
    TUebung baum(aufgabeZu(TAufgabenArt::BaumBauen, "abc"));
    const std::vector<std::pair<const char*, TBefund>> urteile = {
        {"merge", baum.nimmVerbindung(lang, bilanz)},
        {"word", bewerte(aufgabeZu(TAufgabenArt::CodewoerterAblesen, "abc"),
                         woerter({{'a', lang}, {'b', "0"}, {'c', "1"}}))},
        {"figure", bewerte(aufgabeZu(TAufgabenArt::Kennzahlen, "abc"),
                           felder({euro.c_str(), "", "", "", "", ""}))},
        {"witness",
         bewerte(aufgabeZu(TAufgabenArt::Praefixfrei, "abcd"), TAntwortPraefix{false, lang})},
        {"groups", bewerte(aufgabeZu(TAufgabenArt::Packen, "abc"), TAntwortPacken{euro, "", ""})},
    };
    for (const auto& [name, b] : urteile) {
        SCOPED_TRACE(name);
        const std::string t = text(b);
        EXPECT_LT(t.size(), 400u) << t;
        const std::u32string zeichen = platform::utf8ToUnicode(t);
        EXPECT_EQ(zeichen.find(U'\uFFFD'), std::u32string::npos) << t;
    }
}
