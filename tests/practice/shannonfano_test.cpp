// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Art.h"
#include "practice/Loesung.h"
#include "teaching/Codeverfahren.h"

#include <gtest/gtest.h>

namespace {

using P = TBefundVergleich::Pruefung;
using F = TBefundVergleich::Feld;
using Z = TBefundVergleich::Patzer;

// One row of a table: the answer, the kind of finding, the slip recognised behind a wrong number,
// and a piece of the sentence shown. In felder, 0 is the Shannon-Fano total, 1 the Huffman total
// and 2 the choice of the shorter code.
struct Fall {
    const char* fehler;
    TAntwortVergleich antwort;
    P pruefung;
    Z patzer;
    std::string satz;
    std::vector<int> felder; // the answer fields marked
};

// Grades every row against the same task and also checks which fields are marked. pruefung and
// patzer are compared separately, because a wrong total may have no recognisable slip, as with 90.
void pruefe(const TAufgabe& a, const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        const TBefund b = bewerte(a, f.antwort);
        EXPECT_EQ(fakten<TBefundVergleich>(b).pruefung, f.pruefung) << text(b);
        EXPECT_EQ(fakten<TBefundVergleich>(b).patzer, f.patzer) << text(b);
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
        EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
        // The indices are collected in the order of the marks and compared as a whole, so a
        // missing, extra or reordered mark fails. A right answer must have none.
        std::vector<int> markiert;
        for (const TMarke& m : b.marken) {
            EXPECT_EQ(m.ort, TMarke::Ort::Antwortfeld);
            markiert.push_back(m.index);
        }
        EXPECT_EQ(markiert, f.felder);
    }
}

// The counts 15, 7, 6, 6, 5 of the textbooks: Fano splits ab | cde and gets
// 89 bits, Huffman 87.
std::string lehrbuchText() {
    // 39 characters. Fano's lengths 2, 2, 2, 3, 3 give 30 + 14 + 12 + 18 + 15 = 89; Huffman's 1,
    // 3, 3, 3, 3 give 15 + 21 + 18 + 18 + 15 = 87.
    return std::string(15, 'a') + std::string(7, 'b') + std::string(6, 'c') + std::string(6, 'd') +
           std::string(5, 'e');
}

} // namespace

// Each wrong total in the table is one that a particular mistake yields for this text, and the
// five totals differ, so the finding can name the mistake. Changing the text means recomputing
// every number below.
TEST(ShannonFano, namesWhichCodeATotalBelongsTo) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::ShannonFano, lehrbuchText());
    const auto H = TKuerzer::Huffman;
    // Shannon's lengths ⌈log₂(39/h)⌉ are 2, 3, 3, 3, 3, which gives 102. Three bits a character
    // give 39·3 = 117, eight give 312. The word lengths added without their counts give 2+2+2+3+3
    // = 12 for Fano and 1+3+3+3+3 = 13 for Huffman. A wrong total is reported before the choice:
    // with 87, 87 and Gleich only field 0 is marked. Swapped totals are a finding of their own and
    // mark both fields.
    pruefe(a,
           {
               {"gives both and Huffman",
                {"89", "87", H},
                P::Richtig,
                Z::Keiner,
                "Richtig: Shannon-Fano braucht 89 Bit, Huffman 87 Bit – 2 Bit weniger.",
                {}},
               {"writes the unit", {" 89 Bit", "87 bit ", H}, P::Richtig, Z::Keiner, "Richtig", {}},
               {"leaves Fano out",
                {"", "87", H},
                P::Fehlt,
                Z::Keiner,
                "Bits mit Shannon-Fano: Hier fehlt noch ein Wert.",
                {0}},
               {"types words",
                {"89", "siebenundachtzig", H},
                P::Unlesbar,
                Z::Keiner,
                "Bits mit Huffman: „siebenundachtzig“ ist keine ganze Zahl von Bits.",
                {1}},
               {"types a fraction", {"89,5", "87", H}, P::Unlesbar, Z::Keiner, "keine ganze", {0}},
               {"swaps the totals",
                {"87", "89", H},
                P::Vertauscht,
                Z::Keiner,
                "Die beiden Summen sind vertauscht: Shannon-Fano braucht 89 Bit",
                {0, 1}},
               {"computes Fano with a Huffman tree",
                {"87", "87", TKuerzer::Gleich},
                P::Falsch,
                Z::MitHuffman,
                "Bits mit Shannon-Fano: 87 stimmt nicht. Das ist die Bitzahl des "
                "Huffman-Codes.",
                {0}},
               {"computes Huffman with Fano's split",
                {"89", "89", TKuerzer::Gleich},
                P::Falsch,
                Z::MitFano,
                "Bits mit Huffman: 89 stimmt nicht. Das ist die Bitzahl des Codes von "
                "Shannon-Fano.",
                {1}},
               {"takes Shannon's lengths",
                {"102", "87", H},
                P::Falsch,
                Z::Shannon,
                "Das ist die Bitzahl von Shannons Code",
                {0}},
               {"takes three bits a character",
                {"117", "87", H},
                P::Falsch,
                Z::FesteLaenge,
                "Codes fester Länge",
                {0}},
               {"takes eight bits a character",
                {"89", "312", H},
                P::Falsch,
                Z::AchtBit,
                "Bits mit Huffman: 312 stimmt nicht. Das ist die Bitzahl bei 8 Bit je Zeichen.",
                {1}},
               {"adds the lengths of Fano's words",
                {"12", "87", H},
                P::Falsch,
                Z::SummeDerLaengen,
                "ohne Gewichtung",
                {0}},
               {"adds the lengths of Huffman's words",
                {"89", "13", H},
                P::Falsch,
                Z::SummeDerLaengen,
                "ohne Gewichtung",
                {1}},
               {"is off by one",
                {"90", "87", H},
                P::Falsch,
                Z::Keiner,
                "Bits mit Shannon-Fano: 90 stimmt nicht.",
                {0}},
               {"chooses nothing",
                {"89", "87", std::nullopt},
                P::Fehlt,
                Z::Keiner,
                "Bitte noch wählen, welcher Code kürzer ist.",
                {2}},
               {"chooses Fano",
                {"89", "87", TKuerzer::ShannonFano},
                P::FalscheWahl,
                Z::Keiner,
                "Shannon-Fano ist nie kürzer: Der Huffman-Code ist optimal.",
                {2}},
               {"calls them equal",
                {"89", "87", TKuerzer::Gleich},
                P::FalscheWahl,
                Z::Keiner,
                "Nicht gleich lang: Shannon-Fano braucht 89 Bit, Huffman 87 Bit",
                {2}},
           });
}

// a, b, c, d twice each: both codes give every character 2 bits.
TEST(ShannonFano, equalTotalsAreEqual) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::ShannonFano, "aabbccdd");
    // 8 characters at 2 bits make 16. Huffman being optimal does not make it shorter, so choosing
    // it on a tie is a wrong choice and marks field 2.
    pruefe(a, {
                  {"calls them equal",
                   {"16", "16", TKuerzer::Gleich},
                   P::Richtig,
                   Z::Keiner,
                   "Richtig: Beide Codes brauchen 16 Bit.",
                   {}},
                  {"calls Huffman shorter",
                   {"16", "16", TKuerzer::Huffman},
                   P::FalscheWahl,
                   Z::Keiner,
                   "Hier sind beide gleich lang.",
                   {2}},
              });
}

// The key shows Fano's splits at the first place of least difference, the
// table of both codes and both sums added up.
TEST(ShannonFano, solutionShowsTheSplitsAndBothSums) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::ShannonFano, lehrbuchText());
    // The section is built from the task and its own model answer, as for a correct solution.
    const TBlattAbschnitt s = loesungsAbschnitt(a, musterAntwort(a));
    std::vector<std::string> absaetze;
    // Points into s.bausteine, so s must outlive it. If the section held several tables, the last
    // would be kept.
    const TBlattTabelle* tabelle = nullptr;
    for (const TBlattBaustein& b : s.bausteine) {
        // A block holds one of several types; get_if gives null for the others, so each block is
        // sorted by what it really holds.
        if (const auto* p = std::get_if<TBlattAbsatz>(&b))
            absaetze.push_back(p->text);
        if (const auto* t = std::get_if<TBlattTabelle>(&b))
            tabelle = t;
    }
    // Each line must equal a whole paragraph. The first split is ab | cde because 22 : 17 differs
    // by 5, while a | bcde would be 15 : 24 and differ by 9. Behind prefix 1, c | de differs by 5
    // and cd | e, 12 : 5, by 7.
    for (const std::string zeile : {"Alle Zeichen: ab | cde (22 : 17)", "Präfix 0: a | b (15 : 7)",
                                    "Präfix 1: c | de (6 : 11)", "Präfix 11: d | e (6 : 5)",
                                    "Shannon-Fano: 15·2 + 7·2 + 6·2 + 6·3 + 5·3 = 89 Bit",
                                    "Huffman: 15·1 + 7·3 + 6·3 + 6·3 + 5·3 = 87 Bit"})
        EXPECT_NE(std::find(absaetze.begin(), absaetze.end(), zeile), absaetze.end()) << zeile;
    // Stops the test here if there is no table, before the pointer is used.
    ASSERT_NE(tabelle, nullptr);
    ASSERT_EQ(tabelle->zeilen.size(), 5u);
    EXPECT_EQ(tabelle->zeilen[0][0], "a");
    // Column 2 holds Fano's word: a goes left twice, which gives 00, where Huffman gives it a
    // single bit. In the last row e goes right three times, hence 111.
    EXPECT_EQ(tabelle->zeilen[0][2], "00");
    EXPECT_EQ(tabelle->zeilen[4][2], "111");
}

// Over many tasks of every level the totals are those of teaching's own
// codes, Huffman never loses, and both outcomes occur.
TEST(ShannonFano, tasksOfEveryLevelHaveBothOutcomes) {
    for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer}) {
        // Counted anew for each level, so a level with only one outcome cannot hide behind the
        // others.
        int kuerzer = 0, gleich = 0;
        for (std::uint16_t saat = 0; saat < 400; ++saat) {
            // The seed is the only thing that varies within a level, so the same 400 tasks come up
            // on every run if the generator depends on nothing else.
            const TAufgabe a = erzeugeAufgabe(
                {TAufgabenArt::ShannonFano, stufe, TGleichstand::Eindeutig, TQuelle::Zufall, saat});
            const auto m = std::get<TAntwortVergleich>(musterAntwort(a));
            // Recomputed from the counts and the code lengths, so the model answer is checked
            // against a second calculation and not against itself.
            const std::uint64_t fano =
                summeBits(a.haeufigkeit, shannonFanoCode(a.haeufigkeit).laenge);
            ASSERT_EQ(m.fano, std::to_string(fano));
            ASSERT_EQ(m.huffman, std::to_string(a.kennwerte.gesamtBits));
            // Shannon-Fano yields a prefix code and Huffman's is the shortest of these, so a
            // smaller Fano total would mean one of the two is computed wrongly. Equality is
            // allowed and is counted below as the tie.
            ASSERT_LE(a.kennwerte.gesamtBits, fano);
            (*m.kuerzer == TKuerzer::Huffman ? kuerzer : gleich) += 1;
        }
        SCOPED_TRACE(name(stufe));
        // Each outcome must come up in more than 40 of the 400 tasks, over a tenth. Otherwise a
        // student could nearly always pick the same answer without computing anything.
        EXPECT_GT(kuerzer, 40);
        EXPECT_GT(gleich, 40);
        std::cout << name(stufe) << ": Huffman kürzer " << kuerzer << ", gleich " << gleich << "\n";
    }
}
