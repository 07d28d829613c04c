// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using P = TBefundFehlersuche::Pruefung;

// One generated task for each kind of planted error.
std::map<TFehlerArt, TAufgabe> eineJeFehlerart() {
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
    const TAusarbeitung& aus = a.ausarbeitung;
    const TElement& e = a.fehler.element;
    switch (a.fehler.art) {
    case TFehlerArt::FalscheSumme: {
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.index - 1)];
        return v.summe != v.gewichtA + v.gewichtB;
    }
    case TFehlerArt::NichtMinimal: {
        const TVerbindung& v = aus.verbindungen[static_cast<std::size_t>(e.index - 1)];
        return v.platzB > 2 && v.gewichtB > a.fehler.kleinere.at(1);
    }
    case TFehlerArt::NichtPraefixfrei:
        return praefixPaar(aus.codes).has_value();
    case TFehlerArt::BitFehlt: {
        const auto i = static_cast<std::size_t>(e.index - 1);
        return aus.probeBits[i] != a.codes[static_cast<unsigned char>(aus.probeText[i])];
    }
    case TFehlerArt::FalscheKennzahl: {
        const auto k = static_cast<TKennwert>(e.index);
        const int stellen = stellenFuer(k, a.stellen);
        return std::fabs(aus.kennzahlen[static_cast<std::size_t>(e.index)] - a.kennwerte.wert(k)) >
               toleranz(stellen);
    }
    }
    return false;
}

} // namespace

TEST(Fehlersuche, findsThePlantedErrorAndExplainsIt) {
    const auto aufgaben = eineJeFehlerart();
    ASSERT_EQ(aufgaben.size(), 5u) << "every kind of planted error occurs";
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
        ASSERT_NE(std::find(elemente.begin(), elemente.end(), a.fehler.element), elemente.end());
        // The rows: the student selects the planted element, another one,
        // or nothing yet.
        const TBefund treffer = bewerte(a, TAntwortFehler{a.fehler.element});
        EXPECT_EQ(fakten<TBefundFehlersuche>(treffer).pruefung, P::Richtig);
        EXPECT_EQ(text(treffer).rfind("Richtig: ", 0), 0u) << text(treffer);
        EXPECT_NE(text(treffer).find(erklaerung.at(art)), std::string::npos) << text(treffer);
        for (const TElement& e : elemente) {
            if (e == a.fehler.element)
                continue;
            const TBefund daneben = bewerte(a, TAntwortFehler{e});
            EXPECT_EQ(fakten<TBefundFehlersuche>(daneben).pruefung, P::Stimmt);
            EXPECT_EQ(text(daneben), "Das stimmt. Der Fehler steckt an einer anderen Stelle.");
        }
        EXPECT_EQ(fakten<TBefundFehlersuche>(bewerte(a, TAntwortFehler{})).pruefung,
                  P::KeineAuswahl);
    }
}

// The explanation of a planted sum names both numbers.
TEST(Fehlersuche, aWrongSumNamesWhatItShouldBe) {
    const TAufgabe a = eineJeFehlerart().at(TFehlerArt::FalscheSumme);
    const TVerbindung& v =
        a.ausarbeitung.verbindungen[static_cast<std::size_t>(a.fehler.element.index - 1)];
    const std::string satz = text(bewerte(a, TAntwortFehler{a.fehler.element}));
    EXPECT_EQ(satz, "Richtig: In Verbindung " + std::to_string(a.fehler.element.index) + " steht " +
                        std::to_string(v.gewichtA) + " + " + std::to_string(v.gewichtB) + " = " +
                        std::to_string(v.summe) + ", richtig ist " +
                        std::to_string(v.gewichtA + v.gewichtB) + ".");
}
