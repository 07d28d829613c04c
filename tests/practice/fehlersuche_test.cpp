// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using P = TBefundFehlersuche::Pruefung;

// One generated task for each kind of planted error.
std::map<TFehlerArt, TAufgabe> eineJeFehlerart() {
    // The map keeps the first task found for each kind, since emplace leaves an existing key
    // alone. The result therefore depends only on the seed order, and every run sees the same
    // tasks. The loop stops at five kinds or after 400 seeds, so the map can come back with fewer
    // than five entries. A caller that needs them all has to check the size.
    std::map<TFehlerArt, TAufgabe> aufgaben;
    for (std::uint16_t saat = 0; saat < 400 && aufgaben.size() < 5; ++saat) {
        const TAufgabe a = erzeugeAufgabe({TAufgabenArt::FehlerFinden, TStufe::Mittel,
                                           TGleichstand::MitGleichstaenden, TQuelle::Zufall, saat});
        aufgaben.emplace(a.fehler.art, a);
    }
    return aufgaben;
}

// Whether the planted element is wrong on its face, as a student can see.
bool sichtbarFalsch(const TAufgabe& a) {
    // What e.index means depends on the kind of error. It is a merge number counted from 1, a
    // character position in the sample text counted from 1, or the value of a TKennwert, which
    // indexes kennzahlen directly. Only the first two need the − 1.
    const TAusarbeitung& aus = a.ausarbeitung;
    const TElement& e = a.fehler.element;
    switch (a.fehler.art) {
    case TFehlerArt::FalscheSumme: {
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.index - 1)];
        return v.summe != v.gewichtA + v.gewichtB;
    }
    case TFehlerArt::NichtMinimal: {
        // Both conditions are needed. A place beyond the second can still hold a weight equal to
        // the second smallest, and such a tie is a legal merge. Only a weight above the second
        // entry of kleinere makes it wrong.
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.index - 1)];
        return v.platzB > 2 && v.gewichtB > a.fehler.kleinere.at(1);
    }
    case TFehlerArt::NichtPraefixfrei:
        // The element is not consulted here: one pair in the printed code where a word begins
        // another is enough.
        return praefixPaar(aus.codes).has_value();
    case TFehlerArt::BitFehlt: {
        const auto i = static_cast<std::size_t>(e.index - 1);
        // The printed bits are compared with the true word in a.codes, not with the printed code.
        // The cast to unsigned char keeps a character above 127 from becoming a negative index.
        return aus.probeBits[i] != a.codes[static_cast<unsigned char>(aus.probeText[i])];
    }
    case TFehlerArt::FalscheKennzahl: {
        const auto k = static_cast<TKennwert>(e.index);
        // The number of decimals depends on the figure, so the tolerance does too. A planted
        // figure has to miss the true value by more than this, or it would pass as correctly
        // rounded.
        const int stellen = stellenFuer(k, a.stellen);
        return std::fabs(aus.kennzahlen[static_cast<std::size_t>(e.index)] - a.kennwerte.wert(k)) >
               toleranz(stellen);
    }
    }
    // Reached only for a kind the switch does not handle, which then counts as not visibly wrong
    // and fails the test that asks.
    return false;
}

} // namespace

TEST(Fehlersuche, findsThePlantedErrorAndExplainsIt) {
    const auto aufgaben = eineJeFehlerart();
    // ASSERT rather than EXPECT: the loop below visits only the kinds it is given, so a kind that
    // never turned up would otherwise go unchecked.
    ASSERT_EQ(aufgaben.size(), 5u) << "every kind of planted error occurs";
    // One fragment of the explanation for each kind, looked up with at(), so a kind without an
    // entry here throws instead of passing.
    const std::map<TFehlerArt, std::string> erklaerung = {
        {TFehlerArt::FalscheSumme, "richtig ist"},
        {TFehlerArt::NichtMinimal, "ist nicht minimal"},
        {TFehlerArt::NichtPraefixfrei, "ist Anfang von"},
        {TFehlerArt::BitFehlt, "fehlt ein Bit"},
        {TFehlerArt::FalscheKennzahl, "richtig ist"},
    };
    for (const auto& [art, a] : aufgaben) {
        SCOPED_TRACE(static_cast<int>(art));
        EXPECT_TRUE(sichtbarFalsch(a));
        const std::vector<TElement> elemente = a.ausarbeitung.elemente();
        // The planted element has to be among those offered for selection. If it were not, no
        // student could find the error, and the loop below would never skip an element.
        ASSERT_NE(std::find(elemente.begin(), elemente.end(), a.fehler.element), elemente.end());
        // The rows: the student selects the planted element, another one,
        // or nothing yet.
        const TBefund treffer = bewerte(a, TAntwortFehler{a.fehler.element});
        EXPECT_EQ(fakten<TBefundFehlersuche>(treffer).pruefung, P::Richtig);
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(text(treffer).rfind("Richtig: ", 0), 0u) << text(treffer);
        EXPECT_NE(text(treffer).find(erklaerung.at(art)), std::string::npos) << text(treffer);
        for (const TElement& e : elemente) {
            if (e == a.fehler.element)
                continue;
            // Each other element gets the same fixed sentence, compared in full, so the verdict
            // cannot give a hint where the error sits.
            const TBefund daneben = bewerte(a, TAntwortFehler{e});
            EXPECT_EQ(fakten<TBefundFehlersuche>(daneben).pruefung, P::Stimmt);
            EXPECT_EQ(text(daneben), "Das stimmt. Der Fehler steckt an einer anderen Stelle.");
        }
        // A default-constructed answer selects nothing. It has a verdict of its own and is not
        // treated as a wrong choice.
        EXPECT_EQ(fakten<TBefundFehlersuche>(bewerte(a, TAntwortFehler{})).pruefung,
                  P::KeineAuswahl);
    }
}

// The explanation of a planted sum names both numbers.
TEST(Fehlersuche, aWrongSumNamesWhatItShouldBe) {
    // at() throws if no seed planted a wrong sum, so the test cannot pass without one.
    const TAufgabe a = eineJeFehlerart().at(TFehlerArt::FalscheSumme);
    const TVerbindung& v =
        a.ausarbeitung.verbindungen[static_cast<std::size_t>(a.fehler.element.index - 1)];
    const std::string satz = text(bewerte(a, TAntwortFehler{a.fehler.element}));
    // The sentence is built from the task's own numbers, so it holds whichever seed supplied the
    // task. Weights 3 and 4 with a printed sum of 8 would read "3 + 4 = 8, richtig ist 7".
    EXPECT_EQ(satz, "Richtig: In Verbindung " + std::to_string(a.fehler.element.index) + " steht " +
                        std::to_string(v.gewichtA) + " + " + std::to_string(v.gewichtB) + " = " +
                        std::to_string(v.summe) + ", richtig ist " +
                        std::to_string(v.gewichtA + v.gewichtB) + ".");
}

// Over many tasks: a planted figure could be right at first sight, and the
// figures that are not planted agree with each other as printed, so that
// no second error seems to show.
TEST(Fehlersuche, plantedFiguresArePlausibleAndTheOthersAgree) {
    // Counts the tasks whose error is a figure. Only these reach the switch at the end of the
    // loop.
    int figuren = 0;
    // Three levels, two tie modes and 198 seeds (0, 331, up to 65207) make 1188 tasks. The seed
    // counter is 32 bits wide because a 16-bit one would wrap before reaching 65536 and the loop
    // would not end.
    for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
            for (std::uint32_t saat = 0; saat < 65536; saat += 331) {
                const TAufgabe a =
                    erzeugeAufgabe({TAufgabenArt::FehlerFinden, stufe, g, TQuelle::Zufall,
                                    static_cast<std::uint16_t>(saat)});
                SCOPED_TRACE(a.code);
                const TAusarbeitung& aus = a.ausarbeitung;
                // Reads the figure as printed in the working, which may be the planted one. The
                // true values are in a.kennwerte and are left out here on purpose: the test sees
                // what a student sees.
                const auto wert = [&](TKennwert k) {
                    return aus.kennzahlen[static_cast<std::size_t>(k)];
                };
                // Shortest and longest word, total bits and number of characters are recomputed
                // from the printed words and the counts. The start values 99 and 0 give way to the
                // first word.
                std::size_t kurz = 99, lang = 0;
                std::uint64_t bits = 0, n = 0;
                for (const TCodewort& w : aus.codes) {
                    kurz = std::min(kurz, w.bits.size());
                    lang = std::max(lang, w.bits.size());
                    bits += a.haeufigkeit[w.zeichen] * w.bits.size();
                    n += a.haeufigkeit[w.zeichen];
                }
                const double l = wert(TKennwert::MittlereLaenge);
                const double h = wert(TKennwert::Entropie);
                const bool geplant = a.fehler.art == TFehlerArt::FalscheKennzahl;
                // The check on geplant has to come first. For the other kinds the index numbers a
                // merge or a character and could equal the value of a TKennwert by chance.
                const auto gepflanzt = [&](TKennwert k) {
                    return geplant && a.fehler.element.index == static_cast<int>(k);
                };
                // Each relation between printed figures holds unless one of
                // its figures is the planted one.
                if (!gepflanzt(TKennwert::MittlereLaenge) && !gepflanzt(TKennwert::Entropie)) {
                    if (!gepflanzt(TKennwert::Redundanz)) {
                        // The printed values themselves must subtract exactly. The 1e-9 only
                        // absorbs floating-point noise and is far below the last printed decimal.
                        EXPECT_NEAR(wert(TKennwert::Redundanz), l - h, 1e-9);
                    }
                    if (!gepflanzt(TKennwert::Effizienz)) {
                        // H ÷ L of the printed figures, to one decimal.
                        EXPECT_NEAR(wert(TKennwert::Effizienz), 100 * h / l, 0.05 + 1e-9);
                    }
                }
                // A changed code word is the error itself; the total is the code's.
                if (!gepflanzt(TKennwert::GesamtBits) &&
                    a.fehler.art != TFehlerArt::NichtPraefixfrei) {
                    // Exact comparison is fine here, because a double holds whole numbers of this
                    // size without loss.
                    EXPECT_EQ(wert(TKennwert::GesamtBits), static_cast<double>(bits));
                }
                if (!geplant)
                    continue;
                ++figuren;
                const auto k = static_cast<TKennwert>(a.fehler.element.index);
                const double v = wert(k);
                const double anzahl = static_cast<double>(n);
                // Each case holds the bounds a student could check without recomputing the figure.
                // A planted value outside them would give itself away.
                switch (k) {
                case TKennwert::Entropie:
                    EXPECT_GT(v, 0);
                    // The entropy is largest when all characters are equally frequent: four
                    // characters give at most log₂ 4 = 2 bits.
                    EXPECT_LE(v, std::log2(static_cast<double>(aus.codes.size())));
                    EXPECT_LE(v, l);
                    break;
                case TKennwert::MittlereLaenge:
                    // A weighted mean of the word lengths cannot leave the range between the
                    // shortest and the longest word.
                    EXPECT_GE(v, static_cast<double>(kurz));
                    EXPECT_LE(v, static_cast<double>(lang));
                    EXPECT_GE(v, h);
                    break;
                case TKennwert::Effizienz:
                    EXPECT_GT(v, 0);
                    EXPECT_LE(v, 100);
                    break;
                case TKennwert::Redundanz:
                    // A Huffman code wastes less than one bit per character, so a redundancy of 1
                    // or more would be recognisable at once.
                    EXPECT_GE(v, 0);
                    EXPECT_LT(v, 1);
                    break;
                case TKennwert::GesamtBits:
                    // The same bounds as for the mean length, multiplied by the number of
                    // characters.
                    EXPECT_GE(v, anzahl * static_cast<double>(kurz));
                    EXPECT_LE(v, anzahl * static_cast<double>(lang));
                    break;
                case TKennwert::BitsFest:
                    EXPECT_GE(v, anzahl);
                    EXPECT_LE(v, 8 * anzahl);
                    break;
                }
            }
    // Without this the switch might never run and the test would still pass.
    EXPECT_GT(figuren, 20);
}

// Z28PH4 plants its error in a code word; its figures L 1,794 and H 1,730
// are printed with R 0,064, which is L − H as printed.
TEST(Fehlersuche, printedRedundancyIsTheDifferenceOfThePrintedFigures) {
    const TAufgabe a = aufgabeAusCode("Z28PH4");
    // If a figure were the planted error, the difference checked below would not have to hold.
    ASSERT_NE(a.fehler.art, TFehlerArt::FalscheKennzahl);
    // Inside this test the lambda hides the helper text() that turns a verdict into words.
    const auto text = [&](TKennwert k) {
        return kennzahlText(k, a.ausarbeitung.kennzahlen[static_cast<std::size_t>(k)], a.stellen);
    };
    EXPECT_EQ(text(TKennwert::MittlereLaenge), "1,794");
    EXPECT_EQ(text(TKennwert::Entropie), "1,730");
    EXPECT_EQ(text(TKennwert::Redundanz), "0,064");
}

// The key of "Fehler finden" explains the error in plain words: it is no
// verdict, so it does not begin with "Richtig", and a figure has its unit.
TEST(Fehlersuche, theKeyExplainsWithoutAVerdict) {
    for (const auto& [art, a] : eineJeFehlerart()) {
        SCOPED_TRACE(a.code);
        const TBlattAbschnitt s = loesungsAbschnitt(a, musterAntwort(a));
        ASSERT_FALSE(s.bausteine.empty());
        const auto& satz = std::get<TBlattAbsatz>(s.bausteine.front()).text;
        EXPECT_NE(satz.rfind("Richtig", 0), 0u) << satz;
        // The key must use the very sentence that is built from the facts of the verdict, so the
        // two cannot drift apart.
        EXPECT_EQ(satz, fehlerErklaerung(std::get<TBefundFehlersuche>(
                            bewerte(a, TAntwortFehler{a.fehler.element}).fakten)));
        if (art == TFehlerArt::BitFehlt) {
            EXPECT_NE(satz.find(". Zeichen des Probetexts"), std::string::npos) << satz;
        }
    }
    // An efficiency planted wrong is written with its percent sign.
    for (std::uint16_t saat = 0; saat < 2000; ++saat) {
        const TAufgabe a = erzeugeAufgabe({TAufgabenArt::FehlerFinden, TStufe::Mittel,
                                           TGleichstand::Eindeutig, TQuelle::Zufall, saat});
        if (a.fehler.art != TFehlerArt::FalscheKennzahl ||
            a.fehler.element.index != static_cast<int>(TKennwert::Effizienz))
            continue;
        // The string is copied, not bound by reference, because the section it comes from is a
        // temporary that is gone after this statement.
        const std::string satz =
            std::get<TBlattAbsatz>(loesungsAbschnitt(a, musterAntwort(a)).bausteine.front()).text;
        // The first and the last " %" differ only if there are at least two. With none, both
        // searches return npos, which are equal, and the check fails as it should.
        EXPECT_NE(satz.find(" %"), satz.rfind(" %")) << satz; // both figures with their unit
        // One such task is enough. Leaving here also skips the failure below, which is reached
        // only when no seed planted an efficiency.
        return;
    }
    ADD_FAILURE() << "no planted efficiency among the seeds";
}
