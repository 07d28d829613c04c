// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Kennwerte.h"
#include "teaching/Zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using P = TBefundKennzahlen::Pruefung;
using U = TBefundKennzahlen::Unplausibel;

// a 1, b 2, c 2, d 3, e 3, f 4: 15 characters, 38 bits, L = 38/15.
const char* const kText = "abbccdddeeeffff";

// Fills in all six figures correctly, in the order of TKennwert. The tests rely on that order when
// they overwrite a field by its enum value.
TAntwortKennzahlen richtigeAntwort(const TAufgabe& a) {
    const TKennwerte& k = a.kennwerte;
    return {{dezimal(k.mittlereLaenge, 2), dezimal(k.entropie, 2), dezimal(k.effizienz, 1) + " %",
             dezimal(k.redundanz, 2), std::to_string(k.gesamtBits), std::to_string(k.bitsFest)}};
}

// One row replaces a single field of an otherwise right answer, so the verdict can be about that
// field alone. When pruefung is not Patzer, the expected patzer is Keiner.
struct Fall {
    const char* fehler;
    TKennwert feld;
    std::string eingabe;
    P pruefung;
    TPatzer patzer;
    std::string satz;
};

} // namespace

TEST(Kennzahlen, recomputesAWrongValueWithTheUsualSlips) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::Kennzahlen, kText);
    const TKennwerte& k = a.kennwerte;
    // The rows below contain numbers worked out by hand from these two: 38 is the undivided sum,
    // 39 a miscount, and 120 is 15 · 8. If the fixture text changes, the test stops here instead
    // of failing row by row.
    ASSERT_EQ(k.gesamtBits, 38u);
    ASSERT_EQ(k.anzahl, 15u);
    // Logarithms differ only by a factor, so the entropy a student gets with ln is the right one
    // times ln 2. The row for log₁₀ uses log₁₀ 2 in the same way.
    const double ln2 = std::log(2.0);
    // Sum of the word lengths without the counts. Divided by the 6 different characters it gives
    // the plain mean, the slip of leaving out the weights.
    double laengen = 0;
    for (const unsigned char c : a.zeichen)
        laengen += static_cast<double>(a.codes[c].size());
    // The same input can be a different slip in a different field: 120 is the 8-bit total under
    // GesamtBits, but a wrong fixed length under BitsFest, where ⌈log₂ 6⌉ = 3 gives 45. Leaving
    // out the rounding gives 15 · 2,585, about 38,77. The implausible values are chosen so that no
    // usual slip explains them. They break a bound instead, and only a value that fits neither is
    // simply wrong.
    const std::vector<Fall> faelle = {
        {"writes a decimal point", TKennwert::MittlereLaenge, "2.53", P::Richtig, TPatzer::Keiner,
         "Richtig: Alle Kennzahlen stimmen."},
        {"writes a fraction", TKennwert::MittlereLaenge, "38/15", P::Richtig, TPatzer::Keiner,
         "Richtig"},
        {"writes the percent sign without a blank", TKennwert::Effizienz,
         dezimal(k.effizienz, 1) + "%", P::Richtig, TPatzer::Keiner, "Richtig"},
        {"takes ln instead of log2", TKennwert::Entropie, dezimal(k.entropie * ln2, 2), P::Patzer,
         TPatzer::Ln,
         "Entropie: " + dezimal(k.entropie * ln2, 2) + " ist mit ln statt log₂ gerechnet."},
        {"takes log10 instead of log2", TKennwert::Entropie,
         dezimal(k.entropie * std::log10(2.0), 2), P::Patzer, TPatzer::Log10, "log₁₀"},
        {"forgets the minus sign", TKennwert::Entropie, dezimal(-k.entropie, 2), P::Patzer,
         TPatzer::OhneMinus, "ohne das Minuszeichen"},
        {"forgets to divide by the number of characters", TKennwert::MittlereLaenge, "38",
         P::Patzer, TPatzer::OhneDivision, "ohne die Division durch die Anzahl der Zeichen"},
        {"takes the plain mean of the lengths", TKennwert::MittlereLaenge, dezimal(laengen / 6, 2),
         P::Patzer, TPatzer::Ungewichtet, "der einfache Mittelwert der Codewortlängen"},
        {"gives the efficiency as a fraction", TKennwert::Effizienz, dezimal(k.effizienz / 100, 3),
         P::Patzer, TPatzer::AlsAnteil, "als Anteil statt in Prozent"},
        {"subtracts the wrong way round", TKennwert::Redundanz, dezimal(-k.redundanz, 2), P::Patzer,
         TPatzer::HMinusL, "als H − L statt L − H"},
        {"counts 8 bits a character for the Huffman code", TKennwert::GesamtBits, "120", P::Patzer,
         TPatzer::AchtBitGesamt, "die Bitzahl bei 8 Bit je Zeichen"},
        {"takes 8 bits instead of ceil(log2 n)", TKennwert::BitsFest, "120", P::Patzer,
         TPatzer::AchtBit, "mit 8 Bit je Zeichen statt ⌈log₂ n⌉ gerechnet"},
        {"does not round log2 n up", TKennwert::BitsFest, dezimal(15 * std::log2(6.0), 2),
         P::Patzer, TPatzer::NichtAufgerundet, "ohne aufzurunden"},
        {"gives an entropy above the mean length", TKennwert::Entropie,
         dezimal(k.mittlereLaenge + 0.2, 2), P::Unplausibel, TPatzer::Keiner,
         "ist größer als die mittlere Codewortlänge 2,53"},
        {"gives an efficiency above 100 %", TKennwert::Effizienz, "103 %", P::Unplausibel,
         TPatzer::Keiner, "Effizienz: 103 % kann nicht sein – sie ist höchstens 100 %."},
        {"gives a mean length below one bit", TKennwert::MittlereLaenge, "0,8", P::Unplausibel,
         TPatzer::Keiner, "jedes Codewort hat mindestens 1 Bit"},
        {"gives a redundancy of a whole bit", TKennwert::Redundanz, "1,2", P::Unplausibel,
         TPatzer::Keiner, "immer kleiner als 1"},
        {"miscounts the bits", TKennwert::GesamtBits, "39", P::Falsch, TPatzer::Keiner,
         "Bits mit dem Huffman-Code: 39 stimmt nicht."},
        {"writes a word", TKennwert::Entropie, "zwei", P::Unlesbar, TPatzer::Keiner,
         "Entropie: „zwei“ ist keine Zahl."},
        {"leaves a field empty", TKennwert::Redundanz, " ", P::Fehlt, TPatzer::Keiner,
         "Redundanz: Hier fehlt noch ein Wert."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        // Each row starts again from a right answer, so the mistake of one row cannot reach the
        // next.
        TAntwortKennzahlen antwort = richtigeAntwort(a);
        antwort.felder[static_cast<std::size_t>(f.feld)] = f.eingabe;
        const TBefund b = bewerte(a, antwort);
        const auto& fk = fakten<TBefundKennzahlen>(b);
        EXPECT_EQ(fk.pruefung, f.pruefung) << text(b);
        EXPECT_EQ(fk.patzer, f.patzer) << text(b);
        // A right verdict has no figure to blame, so the field is compared only for the wrong
        // ones.
        if (!b.richtig()) {
            EXPECT_EQ(fk.kennzahl, f.feld);
        }
        EXPECT_NE(text(b).find(f.satz), std::string::npos) << text(b);
        EXPECT_EQ(text(b).rfind("Richtig", 0) == 0, b.richtig()) << text(b);
    }
}

// Half a unit of the last decimal asked: 2,53 and 2,54 are the values
// just inside and outside for L = 2,5333.
TEST(Kennzahlen, toleratesHalfAUnitOfTheLastDecimal) {
    const TAufgabe a = aufgabeZu(TAufgabenArt::Kennzahlen, kText);
    // The limit is 0,005 either way. 2,5377 is off by 0,0044 and passes, 2,54 is off by 0,0067 and
    // fails, and 2,52 is off by 0,0133. More decimals than asked are welcome as long as the value
    // is close enough.
    for (const auto& [eingabe, richtig] : std::vector<std::pair<std::string, bool>>{
             {"2,53", true}, {"2,533", true}, {"2,5377", true}, {"2,54", false}, {"2,52", false}}) {
        TAntwortKennzahlen antwort = richtigeAntwort(a);
        // Field 0 is the mean length. The other five stay right, so the verdict depends on this
        // input alone.
        antwort.felder[0] = eingabe;
        EXPECT_EQ(bewerte(a, antwort).richtig(), richtig) << eingabe;
    }
}
