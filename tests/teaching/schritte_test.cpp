// The step model: construction steps against the worked examples, the
// packing of a line against codieren, and the decoding steps against
// decodieren, on random texts and on damaged trees and lines.
#include "teaching/Schritte.h"

#include "tests/coder/Zufallstext.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

std::array<std::uint32_t, 256> zaehle(const std::string& text) {
    Tkomprimierung coder;
    coder.zaehleHaeufigkeiten(TZeilen{text});
    return coder.haeufigkeit;
}

std::string blaetter(const TAufbauSchritt& s) {
    std::string text;
    for (const auto& k : s.liste)
        text += blattZeichen(*k);
    return text;
}

struct Verbindung {
    std::string links;
    std::string rechts;
    int platz;
};

struct AufbauFall {
    std::string text;
    std::string blattliste;
    std::vector<Verbindung> verbindungen;
    std::map<char, std::string> codes;
};

TEST(Aufbau, recordedStepsMatchTheWorkedExamples) {
    const std::vector<AufbauFall> faelle = {
        {"abc", "cba", {{"c", "b", 1}, {"a", "cb", 0}}, {{'a', "0"}, {'c', "10"}, {'b', "11"}}},
        {"aabbccdd",
         "dcba",
         {{"d", "c", 2}, {"b", "a", 0}, {"ba", "dc", 0}},
         {{'b', "00"}, {'a', "01"}, {'d', "10"}, {'c', "11"}}},
        {"aab", "ba", {{"b", "a", 0}}, {{'b', "0"}, {'a', "1"}}},
    };
    for (const AufbauFall& f : faelle) {
        SCOPED_TRACE(f.text);
        const TAufbau a = aufbauSchritte(zaehle(f.text));
        ASSERT_EQ(a.schritte.size(), f.blattliste.size() + 1);
        EXPECT_EQ(a.schritte.front().art, TAufbauSchritt::Art::Blattliste);
        EXPECT_EQ(blaetter(a.schritte.front()), f.blattliste);
        EXPECT_EQ(a.schritte.front().liste.size(), f.blattliste.size());
        for (std::size_t i = 0; i < f.verbindungen.size(); ++i) {
            const TAufbauSchritt& s = a.schritte[i + 1];
            ASSERT_EQ(s.art, TAufbauSchritt::Art::Verbinden);
            ASSERT_EQ(s.neu, f.verbindungen[i].platz);
            const TBinTreeNode& neu = *s.liste[static_cast<std::size_t>(s.neu)];
            EXPECT_EQ(blattZeichen(*neu.getLeft()), f.verbindungen[i].links);
            EXPECT_EQ(blattZeichen(*neu.getRight()), f.verbindungen[i].rechts);
            EXPECT_EQ(s.liste.size(), f.blattliste.size() - 1 - i);
            // The sentence says why the new node stands where it does.
            const bool davor = static_cast<std::size_t>(s.neu) + 1 < s.liste.size();
            EXPECT_EQ(s.erklaerung.find("vor den ersten Knoten, der nicht seltener ist") !=
                          std::string::npos,
                      davor);
            EXPECT_EQ(s.erklaerung.find("Platz " + std::to_string(s.neu + 1)) != std::string::npos,
                      s.liste.size() > 1);
        }
        const TAufbauSchritt& fertig = a.schritte.back();
        EXPECT_EQ(fertig.art, TAufbauSchritt::Art::Fertig);
        ASSERT_EQ(fertig.liste.size(), 1u);
        ASSERT_EQ(a.codes.size(), f.codes.size());
        for (const TCodeEintrag& e : a.codes)
            EXPECT_EQ(e.code, f.codes.at(static_cast<char>(e.zeichen)));
    }
}

TEST(Aufbau, explanationsNameTheTieBreaks) {
    const TAufbau a = aufbauSchritte(zaehle("aabbccdd"));
    // d before c: the higher code first.
    EXPECT_NE(a.schritte[0].erklaerung.find("„d“ (Code 100) vor „c“ (Code 99)"), std::string::npos)
        << a.schritte[0].erklaerung;
    // Y (4) goes in front of X (4), which is as frequent.
    EXPECT_NE(a.schritte[2].erklaerung.find("„dc“ (4)"), std::string::npos);
    EXPECT_NE(a.schritte[2].erklaerung.find("gleich häufig"), std::string::npos);
    // X (4) goes to the end behind b and a.
    EXPECT_NE(a.schritte[1].erklaerung.find("ans Ende"), std::string::npos);
    const std::vector<int> zeilen = {1, 5, 5, 5, 6};
    for (std::size_t i = 0; i < a.schritte.size(); ++i)
        EXPECT_EQ(a.schritte[i].pseudocodeZeile, zeilen[i]);
    for (const TAufbauSchritt& s : a.schritte)
        EXPECT_LT(static_cast<std::size_t>(s.pseudocodeZeile), kPseudocodeAufbau.size());
}

TEST(Aufbau, everyTextOfNCharactersGivesNPlusOneStepsAndTheCodersTree) {
    std::mt19937 rng(1313);
    Textform form;
    form.maxZeilen = 20;
    for (int runde = 0; runde < 30; ++runde) {
        const TZeilen text = zufallsText(rng, form);
        Tkomprimierung coder;
        TZeilen binaer, ascii;
        coder.codieren(text, binaer, ascii);
        if (coder.fehler == Tkomprimierung::kWenigerAlsZweiZeichen)
            continue;
        const TAufbau a = aufbauSchritte(coder.haeufigkeit);
        std::size_t n = 0;
        for (const std::uint32_t h : coder.haeufigkeit)
            n += h != 0;
        ASSERT_EQ(a.schritte.size(), n + 1);
        EXPECT_EQ(Tkomprimierung::baumZuText(a.schritte.back().liste.front().get()),
                  Tkomprimierung::baumZuText(coder.baum->root.get()));
        for (const TCodeEintrag& e : a.codes)
            EXPECT_EQ(e.code, coder.codierTabelle[e.zeichen]);
    }
}

TEST(Schrittzeiger, backAndForwardReachTheSameSnapshots) {
    const TAufbau a = aufbauSchritte(zaehle("aabbccdd"));
    TSchrittZeiger z(a.schritte.size());
    EXPECT_TRUE(z.amAnfang());
    EXPECT_FALSE(z.amEnde());
    std::vector<std::string> vorwaerts;
    for (;;) {
        vorwaerts.push_back(a.schritte[z.index()].titel + a.schritte[z.index()].erklaerung);
        if (z.amEnde())
            break;
        z.vor();
    }
    ASSERT_EQ(vorwaerts.size(), a.schritte.size());
    z.vor(); // beyond the end nothing moves
    EXPECT_EQ(z.index(), a.schritte.size() - 1);
    for (std::size_t i = vorwaerts.size(); i-- > 0;) {
        EXPECT_EQ(a.schritte[z.index()].titel + a.schritte[z.index()].erklaerung, vorwaerts[i]);
        z.zurueck();
    }
    EXPECT_TRUE(z.amAnfang());
    z.letzter();
    EXPECT_TRUE(z.amEnde());
    z.erster();
    EXPECT_EQ(z.index(), 0u);
    // Recording again gives the same snapshots.
    const TAufbau b = aufbauSchritte(zaehle("aabbccdd"));
    ASSERT_EQ(b.schritte.size(), a.schritte.size());
    for (std::size_t i = 0; i < a.schritte.size(); ++i) {
        EXPECT_EQ(b.schritte[i].erklaerung, a.schritte[i].erklaerung);
        EXPECT_EQ(blaetter(b.schritte[i]), blaetter(a.schritte[i]));
        EXPECT_EQ(b.schritte[i].neu, a.schritte[i].neu);
    }
}

TEST(Packen, tttttttteGivesGroups255And0Pad7AndPosition2) {
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren({"tttttttte"}, binaer, ascii);
    const TPacken p = packSchritte(coder.codierTabelle, "tttttttte");
    EXPECT_EQ(p.bits, "111111110");
    EXPECT_EQ(p.pad, 7u);
    ASSERT_EQ(p.gruppen.size(), 2u);
    EXPECT_EQ(p.gruppen[0].bits, "11111111");
    EXPECT_EQ(p.gruppen[0].wert, 255);
    EXPECT_EQ(p.gruppen[0].padBits, 0u);
    EXPECT_EQ(p.gruppen[1].bits, "00000000");
    EXPECT_EQ(p.gruppen[1].wert, 0);
    EXPECT_EQ(p.gruppen[1].padBits, 7u);
    EXPECT_EQ(p.gepackt, std::string("\xFF") + "7");
    EXPECT_EQ(p.positionen, std::string(1, '\x02'));
    EXPECT_EQ(p.gepackt, ascii[0]);
    EXPECT_EQ(p.positionen, ascii[1]);
    // Bit string, groups, one step per group, result.
    ASSERT_EQ(p.schritte.size(), 5u);
    EXPECT_NE(p.schritte[2].erklaerung.find("255 (dezimal) = FF (hexadezimal)"), std::string::npos);
    EXPECT_NE(p.schritte[3].erklaerung.find("Nummer 2 als Zeichen mit Code 2"), std::string::npos)
        << p.schritte[3].erklaerung;
}

TEST(Packen, packedAndPositionsLinesEqualCodierenOnRandomTexts) {
    std::mt19937 rng(4711);
    for (const auto art : {Textform::Zeichen::gleichverteilt, Textform::Zeichen::schief,
                           Textform::Zeichen::deutsch}) {
        Textform form;
        form.zeichen = art;
        form.maxZeilen = 40;
        form.randZeilen = true;
        const TZeilen text = zufallsText(rng, form);
        Tkomprimierung coder;
        TZeilen binaer, ascii;
        coder.codieren(text, binaer, ascii);
        for (std::size_t i = 0; i < binaer.size(); ++i) {
            const TPacken p = packSchritte(coder.codierTabelle, text[i]);
            ASSERT_EQ(p.bits, binaer[i]);
            ASSERT_EQ(p.gepackt, ascii[2 * i]);
            ASSERT_EQ(p.positionen, ascii[2 * i + 1]);
            std::string codes;
            for (const std::string& c : p.codes)
                codes += c;
            EXPECT_EQ(codes, p.bits);
            std::string gruppen;
            for (const TPackGruppe& g : p.gruppen)
                gruppen += g.bits;
            EXPECT_EQ(gruppen, p.bits + std::string(p.pad, '0'));
            EXPECT_EQ(p.schritte.size(), p.gruppen.size() + 3);
        }
    }
}

// Decoding step by step gives decodieren's line, or its error text.
void erwarteWieDecodieren(Tkomprimierung& coder, const std::string& gepackt,
                          const std::string& positionen) {
    TZeilen ausgabe;
    std::optional<std::string> fehler;
    try {
        coder.decodieren({gepackt, positionen}, ausgabe);
    } catch (const std::exception& e) {
        fehler = e.what();
    }
    const TDekodierung d = dekodierSchritte(coder, gepackt, positionen);
    EXPECT_EQ(d.fehler, fehler);
    ASSERT_FALSE(d.schritte.empty());
    if (fehler)
        return;
    ASSERT_EQ(ausgabe.size(), 1u);
    EXPECT_EQ(d.ausgabe, ausgabe[0]);
    EXPECT_EQ(d.schritte.back().art, TDekodierSchritt::Art::Fertig);
    EXPECT_EQ(d.schritte.back().ausgabeLaenge, d.ausgabe.size());
    std::size_t letzte = 0;
    for (const TDekodierSchritt& s : d.schritte) {
        EXPECT_GE(s.ausgabeLaenge, letzte) << "the output only grows";
        letzte = s.ausgabeLaenge;
        EXPECT_LT(static_cast<std::size_t>(s.pseudocodeZeile), kPseudocodeDekodieren.size());
    }
}

TEST(Dekodieren, stepsGiveTheLinesOfDecodierenOnRandomTexts) {
    std::mt19937 rng(2024);
    for (const auto art : {Textform::Zeichen::gleichverteilt, Textform::Zeichen::schief,
                           Textform::Zeichen::deutsch}) {
        Textform form;
        form.zeichen = art;
        form.maxZeilen = 60;
        form.randZeilen = true;
        form.jedesZeichen = art == Textform::Zeichen::schief;
        const TZeilen text = zufallsText(rng, form);
        Tkomprimierung coder;
        TZeilen binaer, ascii, ausgabe;
        coder.codieren(text, binaer, ascii);
        ASSERT_EQ(coder.fehler, Tkomprimierung::kOk);
        // The whole list goes through the table decoder.
        coder.decodieren(ascii, ausgabe);
        for (std::size_t i = 0; i + 1 < ascii.size(); i += 2) {
            const TDekodierung d = dekodierSchritte(coder, ascii[i], ascii[i + 1]);
            ASSERT_EQ(d.ausgabe, ausgabe[i / 2]);
            ASSERT_EQ(d.ausgabe, text[i / 2]);
            ASSERT_EQ(d.bitsMitNullgruppen.substr(0, d.bitZahl), binaer[i / 2]);
            std::size_t zeichen = 0;
            for (const TDekodierSchritt& s : d.schritte)
                zeichen += s.art == TDekodierSchritt::Art::Zeichen;
            EXPECT_EQ(zeichen, d.ausgabe.size());
            EXPECT_TRUE(d.schritte.back().pfad.empty());
        }
    }
}

TEST(Dekodieren, tttttttteExpandsRestoresAndRemovesThePad) {
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren({"tttttttte"}, binaer, ascii);
    const TDekodierung d = dekodierSchritte(coder, ascii[0], ascii[1]);
    EXPECT_EQ(d.pad, 7u);
    EXPECT_EQ(d.bitsErweitert, "11111111");
    EXPECT_EQ(d.bitsMitNullgruppen, "1111111100000000");
    EXPECT_EQ(d.bitZahl, 9u);
    EXPECT_EQ(d.ausgabe, "tttttttte");
    // Pad, expand, zero groups, pad removed, nine bits that each end a code, end.
    ASSERT_EQ(d.schritte.size(), 4u + 9u + 1u);
    EXPECT_EQ(d.schritte[4].art, TDekodierSchritt::Art::Zeichen);
    EXPECT_EQ(d.schritte[4].pfad, "1");
    EXPECT_EQ(d.schritte[4].ausgabeLaenge, 1u);
}

TEST(Dekodieren, stepsGiveTheLinesOfDecodierenOnDamagedInput) {
    struct Fall {
        const char* name;
        std::string baum; // preorder text; empty: no tree
        std::string gepackt;
        std::string positionen;
    };
    const std::string abc = std::string("\x01") + "a\x01" + "cb";
    const std::vector<Fall> faelle = {
        {"empty tree", "", "p3", ""},
        {"leaf root", "a", "p3", ""},
        {"missing child", std::string("\x01") + "a",
         "\xF0"
         "0",
         ""},
        {"bits end inside a code", abc,
         "\xC0"
         "0",
         ""},
        {"empty packed line", abc, "", ""},
        {"pad longer than the bits", abc, "9", ""},
        {"pad digit 9", abc,
         "\xFF\xFF"
         "9",
         ""},
        {"position beyond the end", abc, "p3", "\x09"},
        {"position 0", abc, "p3", std::string(1, '\0')},
        {"positions descending", abc, "pq3", "\x05\x02\x01"},
        {"pad no digit", abc, "px", ""},
        {"only the pad", abc, "0", "\x01\x02"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tkomprimierung coder;
        coder.baum->root = Tkomprimierung::textZuBaum(f.baum);
        erwarteWieDecodieren(coder, f.gepackt, f.positionen);
    }
}

TEST(Dekodieren, bitsEndingInsideACodeAreNamed) {
    Tkomprimierung coder;
    coder.baum->root = Tkomprimierung::textZuBaum(std::string("\x01") + "a\x01" + "cb");
    // 11 = b, then 1 alone.
    const TDekodierung d = dekodierSchritte(coder,
                                            "\xE0"
                                            "5",
                                            "");
    EXPECT_EQ(d.ausgabe, "b");
    EXPECT_EQ(d.schritte.back().pfad, "1");
    EXPECT_NE(d.schritte.back().erklaerung.find("mitten in einem Code"), std::string::npos);
}

} // namespace
