// SPDX-License-Identifier: GPL-3.0-or-later
// The step model: construction steps against the worked examples, the
// packing of a line against codieren, and the decoding steps against
// decodieren, on random texts and on damaged trees and lines.
#include "teaching/Schritte.h"

#include "teaching/Texte.h"
#include "teaching/Zeichen.h"
#include "tests/coder/Zufallstext.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// Counts the text as a single line with the coder's own zaehleHaeufigkeiten, so the construction
// tests start from counts the coder made and not from a second counting routine here.
std::array<std::uint32_t, 256> zaehle(const std::string& text) {
    Tkomprimierung coder;
    coder.zaehleHaeufigkeiten(TZeilen{text});
    return coder.haeufigkeit;
}

// The leaves of a subtree, visible, left to right.
std::string blattZeichen(const TCodebaum& baum, int index) {
    return zeichen::sichtbarerText(knotenAngabe(baum, index).zeichen);
}

// Joins the characters of the worklist's trees in list order. In the first step each tree is still
// a single leaf, so "aabbccdd" gives "dcba"; after a join, one tree contributes several
// characters.
std::string blaetter(const TAufbauSchritt& s) {
    std::string text;
    for (const TCodebaum& baum : s.arbeitsliste)
        text += blattZeichen(baum, baum.wurzel());
    return text;
}

// One expected join: the characters below the new node's left and right child, and the index of
// the new node in the worklist once the join is done.
struct Verbindung {
    std::string links;
    std::string rechts;
    int platz;
};

// A text with its expected construction. Since each join makes two entries into one, verbindungen
// holds one entry fewer than blattliste has characters.
struct AufbauFall {
    std::string text;
    std::string blattliste;
    std::vector<Verbindung> verbindungen;
    std::map<char, std::string> codes;
};

// Traced for "abc", all counts 1: the list c, b, a joins c and b to cb (2), which goes behind a
// (1) to place 1. Then a and cb join to the only tree. Left is 0 and right is 1, so a gets 0, c
// gets 10 and b gets 11.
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
        // One step for the leaf list, n - 1 joins and one closing step make n + 1, so "abc" gives
        // 4. The check is fatal because the loop below reads schritte[i + 1].
        ASSERT_EQ(a.schritte.size(), f.blattliste.size() + 1);
        EXPECT_EQ(a.schritte.front().art, TAufbauSchritt::Art::Blattliste);
        EXPECT_EQ(blaetter(a.schritte.front()), f.blattliste);
        EXPECT_EQ(a.schritte.front().arbeitsliste.size(), f.blattliste.size());
        for (std::size_t i = 0; i < f.verbindungen.size(); ++i) {
            const TAufbauSchritt& s = a.schritte[i + 1];
            ASSERT_EQ(s.art, TAufbauSchritt::Art::Verbinden);
            // Fatal because s.neu serves as an index two lines further down; a wrong place would
            // read outside the worklist.
            ASSERT_EQ(s.neu, f.verbindungen[i].platz);
            // Step 0 is the leaf list, so join i stands at i + 1, and the joins are numbered from
            // 1.
            EXPECT_EQ(s.nummer, i + 1);
            const TCodebaum& neu = s.arbeitsliste[static_cast<std::size_t>(s.neu)];
            EXPECT_EQ(blattZeichen(neu, neu.knoten.front().links), f.verbindungen[i].links);
            EXPECT_EQ(blattZeichen(neu, neu.knoten.front().rechts), f.verbindungen[i].rechts);
            // The step carries its own description of both children. It has to agree with the tree
            // in the snapshot, or the explanation and the drawn tree would tell different things.
            EXPECT_EQ(s.links, knotenAngabe(neu, neu.knoten.front().links));
            EXPECT_EQ(s.rechts, knotenAngabe(neu, neu.knoten.front().rechts));
            EXPECT_EQ(s.neuerKnoten.h, s.links.h + s.rechts.h);
            // A join removes two entries and inserts one. From the four leaves of "aabbccdd" the
            // list shrinks to 3, 2 and 1.
            EXPECT_EQ(s.arbeitsliste.size(), f.blattliste.size() - 1 - i);
            // Why the new node stands where it does.
            const bool davor = static_cast<std::size_t>(s.neu) + 1 < s.arbeitsliste.size();
            // The one-entry list has to be asked for first: its new node also has nothing behind
            // it and would otherwise count as AmEnde.
            const auto erwartet = s.arbeitsliste.size() == 1
                                      ? TAufbauSchritt::Einordnung::EinzigerKnoten
                                  : davor ? TAufbauSchritt::Einordnung::VorNichtSelteneren
                                          : TAufbauSchritt::Einordnung::AmEnde;
            EXPECT_EQ(s.einordnung, erwartet);
            if (davor) {
                const TCodebaum& danach = s.arbeitsliste[static_cast<std::size_t>(s.neu) + 1];
                EXPECT_EQ(s.naechster, knotenAngabe(danach, danach.wurzel()));
                // Equality is allowed, because a new node goes in front of entries that are just
                // as frequent. A strict comparison would fail for ba (4) before dc (4).
                EXPECT_LE(s.neuerKnoten.h, s.naechster.h);
            }
        }
        const TAufbauSchritt& fertig = a.schritte.back();
        EXPECT_EQ(fertig.art, TAufbauSchritt::Art::Fertig);
        ASSERT_EQ(fertig.arbeitsliste.size(), 1u);
        // The sizes are compared first because the loop only walks the recorded codes; a missing
        // code would otherwise go unnoticed. A character that is not expected makes at() throw.
        ASSERT_EQ(a.codes.size(), f.codes.size());
        for (const TCodeEintrag& e : a.codes)
            EXPECT_EQ(e.code, f.codes.at(static_cast<char>(e.zeichen)));
    }
}

// All four counts are 2, so the order rests on the tie rules alone: d and c join to 4 and go
// behind b and a (2 each), then b and a join to 4 and go in front of dc, and the last join gives
// 8.
TEST(Aufbau, stepsNameTheTieBreaks) {
    const TAufbau a = aufbauSchritte(zaehle("aabbccdd"));
    // d before c: the higher code first.
    EXPECT_EQ(a.schritte[0].gleichstand, (TGleichHaeufig{'d', 'c'}));
    // X (4) goes to the end behind b and a.
    EXPECT_EQ(a.schritte[1].einordnung, TAufbauSchritt::Einordnung::AmEnde);
    EXPECT_EQ(a.schritte[1].neuerKnoten, (TKnotenAngabe{"dc", 4}));
    // Y (4) goes in front of X (4), which is as frequent.
    EXPECT_EQ(a.schritte[2].einordnung, TAufbauSchritt::Einordnung::VorNichtSelteneren);
    EXPECT_EQ(a.schritte[2].naechster, (TKnotenAngabe{"dc", 4}));
    // The flag separates "as frequent" from "more frequent", which VorNichtSelteneren alone leaves
    // open. Here both counts are 4.
    EXPECT_TRUE(a.schritte[2].naechsterGleichHaeufig);
    EXPECT_EQ(a.schritte[3].einordnung, TAufbauSchritt::Einordnung::EinzigerKnoten);
    const std::vector<PseudoAufbau> zeilen = {
        PseudoAufbau::BlattEinfuegen, PseudoAufbau::KnotenEinfuegen, PseudoAufbau::KnotenEinfuegen,
        PseudoAufbau::KnotenEinfuegen, PseudoAufbau::WurzelFertig};
    ASSERT_EQ(a.schritte.size(), zeilen.size());
    for (std::size_t i = 0; i < a.schritte.size(); ++i)
        EXPECT_EQ(a.schritte[i].zeile, zeilen[i]);
    // Leaves of different counts tie nowhere.
    EXPECT_FALSE(aufbauSchritte(zaehle("abbccc")).schritte[0].gleichstand);
}

// Compares the recorded construction with the tree and the code table that codieren built from the
// same counts, over 30 random texts. The fixed seed lets a failing round be repeated.
TEST(Aufbau, everyTextOfNCharactersGivesNPlusOneStepsAndTheCodersTree) {
    std::mt19937 rng(1313);
    Textform form;
    form.maxZeilen = 20;
    for (int runde = 0; runde < 30; ++runde) {
        const TZeilen text = zufallsText(rng, form);
        Tkomprimierung coder;
        TZeilen binaer, ascii;
        coder.codieren(text, binaer, ascii);
        // A random text can have too few different characters for a code. The coder reports that,
        // and the round is skipped because there is no code to compare with.
        if (coder.fehler == Tkomprimierung::kWenigerAlsZweiZeichen)
            continue;
        const TAufbau a = aufbauSchritte(coder.haeufigkeit);
        // n is the number of different characters, that is of counts above 0, and not the length
        // of the text.
        std::size_t n = 0;
        for (const std::uint32_t h : coder.haeufigkeit)
            n += h != 0;
        ASSERT_EQ(a.schritte.size(), n + 1);
        // The closing step's only tree is compared as a whole with the coder's tree, so shape,
        // node order and counts must agree, not just the code lengths.
        EXPECT_EQ(a.schritte.back().arbeitsliste.front(), codebaumVon(coder.baum->root.get()));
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
    // The step is recorded before the end is tested, so the last step is included and vor() is
    // called one time fewer than there are steps.
    for (;;) {
        vorwaerts.push_back(titel(a.schritte[z.index()]) + erklaerung(a.schritte[z.index()]));
        if (z.amEnde())
            break;
        z.vor();
    }
    ASSERT_EQ(vorwaerts.size(), a.schritte.size());
    z.vor(); // beyond the end nothing moves
    EXPECT_EQ(z.index(), a.schritte.size() - 1);
    // The index is unsigned, so it is tested and then lowered in the condition; a loop with i >= 0
    // would never end.
    for (std::size_t i = vorwaerts.size(); i-- > 0;) {
        EXPECT_EQ(titel(a.schritte[z.index()]) + erklaerung(a.schritte[z.index()]), vorwaerts[i]);
        // The last pass calls this at step 0 too, so the amAnfang check after the loop also covers
        // that the cursor stays at the beginning.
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
        EXPECT_EQ(erklaerung(b.schritte[i]), erklaerung(a.schritte[i]));
        // The titles and texts could agree while the trees differ, so the worklists and the place
        // of the new node are compared too.
        EXPECT_EQ(b.schritte[i].arbeitsliste, a.schritte[i].arbeitsliste);
        EXPECT_EQ(b.schritte[i].neu, a.schritte[i].neu);
    }
}

// t has the code 1 and e the code 0, so the line is eight ones and a zero. These 9 bits need 7
// more to fill two groups, 255 and 0. The packed line holds byte 255 and the pad digit; the zero
// group leaves only its number, 2, in the positions line.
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
    // The literal is split because a hex escape takes all hex digits that follow it: "\xFF7" would
    // be read as one escape with three digits.
    EXPECT_EQ(p.gepackt, std::string("\xFF") + "7");
    EXPECT_EQ(p.positionen, std::string(1, '\x02'));
    EXPECT_EQ(p.gepackt, ascii[0]);
    EXPECT_EQ(p.positionen, ascii[1]);
    // Bit string, groups, one step per group, result.
    ASSERT_EQ(p.schritte.size(), 5u);
    const TPackSchritt& bitfolge = p.schritte[0];
    EXPECT_EQ(bitfolge.zeichenAnzahl, 9u);
    EXPECT_EQ(bitfolge.bitAnzahl, 9u);
    EXPECT_EQ(p.schritte[1].art, TPackSchritt::Art::Auffuellen);
    EXPECT_EQ(p.schritte[1].pad, 7u);
    const TPackSchritt& erste = p.schritte[2];
    EXPECT_EQ(erste.nummer, 1u);
    EXPECT_EQ(erste.gruppenAnzahl, 2u);
    EXPECT_EQ(erste.wert, 255);
    EXPECT_EQ(hexZahl(erste.wert), "FF");
    EXPECT_EQ(erste.ziel, TPackSchritt::Ziel::GepackteZeile);
    // The zero group's number goes into the positions line.
    const TPackSchritt& zweite = p.schritte[3];
    EXPECT_EQ(zweite.nummer, 2u);
    EXPECT_EQ(zweite.bits, "00000000");
    EXPECT_EQ(zweite.wert, 0);
    EXPECT_EQ(zweite.ziel, TPackSchritt::Ziel::Positionszeile);
    const TPackSchritt& ergebnis = p.schritte[4];
    // The packed characters count only the groups written, here byte 255. The pad digit at the end
    // of the line is not included.
    EXPECT_EQ(ergebnis.gepackteZeichen, 1u);
    EXPECT_EQ(ergebnis.nullgruppen, 1u);
    EXPECT_EQ(ergebnis.pad, 7u);
    EXPECT_FALSE(ergebnis.zuVieleGruppen);
}

// A position is stored as one byte, so 255 is the highest group number it can hold. 204 characters
// give 2040 bits, exactly 255 groups; 205 give 2050 bits, so 257 groups, of which the last two
// have no position.
TEST(Packen, aZeroGroupBeyond255HasNoPosition) {
    // Ten zero bits per character: 255 characters give 319 zero groups.
    TcodierTabelle tabelle;
    // A code of zeros only makes each group a zero group, whatever the alignment of the ten bits
    // to the eight of a group.
    tabelle['a'] = "0000000000";
    tabelle['b'] = "1";
    for (const bool zuLang : {false, true}) {
        SCOPED_TRACE(zuLang);
        // 204 characters give 255 groups; 205 give 257.
        const std::string zeile(zuLang ? 205 : 204, 'a');
        const TPacken p = packSchritte(tabelle, zeile);
        EXPECT_EQ(p.zuVieleGruppen, zuLang);
        // The last step is the result, so the one before it belongs to the last group, number 255
        // or 257.
        const TPackSchritt& letzte = p.schritte[p.schritte.size() - 2];
        ASSERT_EQ(letzte.art, TPackSchritt::Art::Gruppe);
        EXPECT_EQ(letzte.ziel,
                  zuLang ? TPackSchritt::Ziel::KeinePosition : TPackSchritt::Ziel::Positionszeile);
        EXPECT_EQ(p.schritte.back().zuVieleGruppen, zuLang);
        if (!zuLang) {
            EXPECT_EQ(p.schritte.back().nullgruppen, 255u);
        }
    }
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
        // binaer has one entry for each text line and ascii has two: the packed line at 2 * i and
        // its positions line at 2 * i + 1.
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
            // The groups, put together, give the bit string followed by the pad zeros. No bit may
            // be lost or doubled where a code crosses the border between two groups.
            EXPECT_EQ(gruppen, p.bits + std::string(p.pad, '0'));
            // The three extra steps are the bit string, the padding and the result. An empty line
            // without groups therefore still has three.
            EXPECT_EQ(p.schritte.size(), p.gruppen.size() + 3);
        }
    }
}

// Decoding step by step gives decodieren's line, or its error text.
void erwarteWieDecodieren(Tkomprimierung& coder, const std::string& gepackt,
                          const std::string& positionen) {
    TZeilen ausgabe;
    std::optional<std::string> fehler;
    // decodieren reports damaged input by throwing. The text is kept, so that the step decoder can
    // be held to the same message.
    try {
        coder.decodieren({gepackt, positionen}, ausgabe);
    } catch (const std::exception& e) {
        fehler = e.what();
    }
    const TDekodierung d =
        dekodierSchritte(codebaumVon(coder.baum->root.get()), gepackt, positionen);
    // Comparing the optionals covers both directions: an error only one of the decoders reports
    // fails here, and so does a different text.
    EXPECT_EQ(d.fehler, fehler);
    // Protects the back() calls below, which are undefined on an empty list. A fatal check ends
    // only this helper; the test that called it goes on.
    ASSERT_FALSE(d.schritte.empty());
    if (fehler) {
        EXPECT_EQ(d.schritte.back().art, TDekodierSchritt::Art::Fehler);
        EXPECT_EQ(d.schritte.back().meldung, *fehler);
        // After an error there is no finished line to compare, so the checks of the output are
        // left out.
        return;
    }
    ASSERT_EQ(ausgabe.size(), 1u);
    EXPECT_EQ(d.ausgabe, ausgabe[0]);
    EXPECT_EQ(d.schritte.back().art, TDekodierSchritt::Art::Fertig);
    EXPECT_EQ(d.schritte.back().ausgabeLaenge, d.ausgabe.size());
    std::size_t letzte = 0;
    for (const TDekodierSchritt& s : d.schritte) {
        EXPECT_GE(s.ausgabeLaenge, letzte) << "the output only grows";
        letzte = s.ausgabeLaenge;
        // The step's pseudocode line has to be a valid index into the kPseudoDekodierenZeilen
        // lines shown beside it.
        EXPECT_LT(static_cast<std::size_t>(s.zeile), kPseudoDekodierenZeilen);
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
        // The lines come in pairs, packed and positions, so the pair at i belongs to text line i /
        // 2.
        for (std::size_t i = 0; i + 1 < ascii.size(); i += 2) {
            const TDekodierung d =
                dekodierSchritte(codebaumVon(coder.baum->root.get()), ascii[i], ascii[i + 1]);
            ASSERT_EQ(d.ausgabe, ausgabe[i / 2]);
            ASSERT_EQ(d.ausgabe, text[i / 2]);
            // bitsMitNullgruppen still contains the pad, so only its first bitZahl bits are the
            // codes that codieren wrote.
            ASSERT_EQ(d.bitsMitNullgruppen.substr(0, d.bitZahl), binaer[i / 2]);
            std::size_t zeichen = 0;
            for (const TDekodierSchritt& s : d.schritte)
                zeichen += s.art == TDekodierSchritt::Art::Zeichen;
            EXPECT_EQ(zeichen, d.ausgabe.size());
            // An undamaged line ends exactly at the end of a code, so no path into the tree is
            // left over.
            EXPECT_TRUE(d.schritte.back().pfad.empty());
        }
    }
}

TEST(Dekodieren, tttttttteExpandsRestoresAndRemovesThePad) {
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren({"tttttttte"}, binaer, ascii);
    const TDekodierung d =
        dekodierSchritte(codebaumVon(coder.baum->root.get()), ascii[0], ascii[1]);
    EXPECT_EQ(d.pad, 7u);
    // Only the written byte is expanded here. The zero group comes back in the next step from its
    // position, and taking 7 pad bits from the 16 leaves 9.
    EXPECT_EQ(d.bitsErweitert, "11111111");
    EXPECT_EQ(d.bitsMitNullgruppen, "1111111100000000");
    EXPECT_EQ(d.bitZahl, 9u);
    EXPECT_EQ(d.ausgabe, "tttttttte");
    // Pad, expand, zero groups, pad removed, nine bits that each end a code, end.
    ASSERT_EQ(d.schritte.size(), 4u + 9u + 1u);
    EXPECT_EQ(d.schritte[0].art, TDekodierSchritt::Art::Pad);
    EXPECT_EQ(d.schritte[0].pad, 7u);
    EXPECT_EQ(d.schritte[1].art, TDekodierSchritt::Art::Erweitern);
    EXPECT_EQ(d.schritte[1].gepackteZeichen, 1u);
    // Code 2 puts group 2 back from bit 9 on.
    EXPECT_EQ(d.schritte[2].nullgruppen, (std::vector<TNullgruppe>{{2, 9}}));
    EXPECT_EQ(d.schritte[3].art, TDekodierSchritt::Art::PadEntfernen);
    EXPECT_EQ(d.schritte[3].entfernt, 7u);
    EXPECT_EQ(d.schritte[3].bitZahl, 9u);
    EXPECT_FALSE(d.schritte[3].kuerzerAlsPad);
    // t is the right child of the root: node 2 in preorder.
    const TDekodierSchritt& t = d.schritte[4];
    EXPECT_EQ(t.art, TDekodierSchritt::Art::Zeichen);
    EXPECT_EQ(t.zeile, PseudoDekodieren::ZeichenAusgeben);
    EXPECT_TRUE(t.eins);
    EXPECT_EQ(t.bitPos, 1u);
    EXPECT_EQ(t.bitZahl, 9u);
    EXPECT_EQ(t.knoten, 2);
    EXPECT_EQ(t.ziel, (TKnotenAngabe{"t", 8}));
    EXPECT_TRUE(t.zielIstBlatt);
    EXPECT_EQ(t.zeichen, 't');
    EXPECT_EQ(t.pfad, "1");
    EXPECT_EQ(t.ausgabeLaenge, 1u);
    // Bit steps start at index 4, so index 12 is the ninth bit, the single 0. It leads to the left
    // child, node 1 in preorder.
    const TDekodierSchritt& e = d.schritte[12];
    EXPECT_FALSE(e.eins);
    EXPECT_EQ(e.knoten, 1);
    EXPECT_EQ(e.zeichen, 'e');
    EXPECT_EQ(d.schritte.back().ende, TDekodierSchritt::Ende::AlleBitsGelesen);
    EXPECT_EQ(d.schritte.back().zeile, PseudoDekodieren::ZeileFertig);
}

TEST(Dekodieren, stepsGiveTheLinesOfDecodierenOnDamagedInput) {
    using Ende = TDekodierSchritt::Ende;
    struct Fall {
        const char* name;
        std::string baum; // preorder text; empty: no tree
        std::string gepackt;
        std::string positionen;
        std::optional<Ende> ende; // none: decodieren fails
    };
    // \x01 stands for an inner node, followed by its left and right subtree, so a is 0, c is 10
    // and b is 11. The literals are split because a, b and c are hex digits and would otherwise
    // join the escape before them.
    const std::string abc = std::string("\x01") + "a\x01" + "cb";
    // Position 0 is built with a count, since a plain "\0" literal would turn into an empty
    // string. In "missing child" the leading ones of \xF0 run into the root's absent right side;
    // "pad no digit" is the case that has to fail.
    const std::vector<Fall> faelle = {
        {"empty tree", "", "p3", "", Ende::KeinBaum},
        {"leaf root", "a", "p3", "", Ende::WurzelIstBlatt},
        {"missing child", std::string("\x01") + "a",
         "\xF0"
         "0",
         "", Ende::AlleBitsGelesen},
        {"bits end inside a code", abc,
         "\xC0"
         "0",
         "", Ende::AlleBitsGelesen},
        {"empty packed line", abc, "", "", Ende::LeereZeile},
        {"pad longer than the bits", abc, "9", "", Ende::AlleBitsGelesen},
        {"pad digit 9", abc,
         "\xFF\xFF"
         "9",
         "", Ende::AlleBitsGelesen},
        {"position beyond the end", abc, "p3", "\x09", Ende::AlleBitsGelesen},
        {"position 0", abc, "p3", std::string(1, '\0'), Ende::AlleBitsGelesen},
        {"positions descending", abc, "pq3", "\x05\x02\x01", Ende::AlleBitsGelesen},
        {"pad no digit", abc, "px", "", std::nullopt},
        {"only the pad", abc, "0", "\x01\x02", Ende::AlleBitsGelesen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tkomprimierung coder;
        // The tree is set directly from its text and no line is coded first, so trees that
        // codieren would not build can be tested as well.
        coder.baum->root = Tkomprimierung::textZuBaum(f.baum);
        erwarteWieDecodieren(coder, f.gepackt, f.positionen);
        // Decoded a second time because the helper compares output and errors but not the reason
        // for the end, which decodieren does not tell.
        const TDekodierung d =
            dekodierSchritte(codebaumVon(coder.baum->root.get()), f.gepackt, f.positionen);
        if (f.ende) {
            EXPECT_EQ(d.schritte.back().ende, *f.ende);
        } else {
            EXPECT_EQ(d.schritte.back().art, TDekodierSchritt::Art::Fehler);
        }
    }
}

TEST(Dekodieren, aMissingChildAndALeafWithoutCharacterDropTheirCode) {
    // The root's right child is a leaf that holds no character; its left
    // child has a left leaf only.
    TCodebaum baum;
    // Each node is count, character, left and right index, with -1 for none. Node 0 is the root,
    // node 3 the leaf without a character, and node 1 has a as its left child and nothing on the
    // right.
    baum.knoten = {{2, -1, 1, 3}, {2, -1, 2, -1}, {2, 'a', -1, -1}, {0, -1, -1, -1}};
    // 1 | 01 | 00 and three pad bits: the empty leaf, a missing child, a.
    const TDekodierung d = dekodierSchritte(baum,
                                            "\xA0"
                                            "3",
                                            "");
    // Only the third code reaches a character. The two broken codes add nothing, and after each of
    // them the walk starts again at the root.
    EXPECT_EQ(d.ausgabe, "a");
    std::vector<TDekodierSchritt> walk;
    for (const TDekodierSchritt& s : d.schritte)
        if (s.art == TDekodierSchritt::Art::Bit || s.art == TDekodierSchritt::Art::Zeichen)
            walk.push_back(s);
    // \xA0 is 10100000; without the three pad bits 10100 remains, one step for each bit.
    ASSERT_EQ(walk.size(), 5u);
    // Reaching a leaf ends the code and gives a Zeichen step even when the leaf is empty; only the
    // missing zeichen value tells the two apart.
    EXPECT_EQ(walk[0].art, TDekodierSchritt::Art::Zeichen);
    EXPECT_EQ(walk[0].knoten, 3);
    EXPECT_EQ(walk[0].zeichen, std::nullopt);
    EXPECT_EQ(walk[1].art, TDekodierSchritt::Art::Bit);
    EXPECT_EQ(walk[1].knoten, 1);
    EXPECT_FALSE(walk[1].zielIstBlatt);
    EXPECT_EQ(walk[1].ziel, (TKnotenAngabe{"a", 2}));
    EXPECT_TRUE(walk[2].fehlendesKind);
    EXPECT_EQ(walk[2].knoten, -1);
    // The path includes the bit that led to the missing child, so the step can still show the
    // whole dropped code.
    EXPECT_EQ(walk[2].pfad, "01");
    EXPECT_EQ(walk[4].art, TDekodierSchritt::Art::Zeichen);
    EXPECT_EQ(walk[4].zeichen, 'a');
    EXPECT_EQ(walk[4].pfad, "00");
}

TEST(Dekodieren, bitsEndingInsideACodeAreNamed) {
    Tkomprimierung coder;
    coder.baum->root = Tkomprimierung::textZuBaum(std::string("\x01") + "a\x01" + "cb");
    // 11 = b, then 1 alone.
    const TDekodierung d = dekodierSchritte(codebaumVon(coder.baum->root.get()),
                                            "\xE0"
                                            "5",
                                            "");
    // \xE0 is 11100000, and 5 pad bits leave 111. The first two bits give b, which stays in the
    // output; the single 1 after it is no error and shows only in the last step's path.
    EXPECT_EQ(d.ausgabe, "b");
    EXPECT_EQ(d.schritte.back().art, TDekodierSchritt::Art::Fertig);
    EXPECT_EQ(d.schritte.back().ende, TDekodierSchritt::Ende::AlleBitsGelesen);
    // The bits left over inside a code.
    EXPECT_EQ(d.schritte.back().pfad, "1");
}

} // namespace
