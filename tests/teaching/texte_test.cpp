// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the steps: made from the facts alone, every template
// through the one translation function, no byte of the input shown
// invisibly, and the forms for one and for none.
#include "teaching/Texte.h"

#include "teaching/Schritte.h"
#include "teaching/Zeichen.h"
#include "tests/coder/Zufallstext.h"
#include "tests/teaching/Sichtbarkeit.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

// ------------------------------------------------------- the step lists

// Every kind of step with every kind of sentence: seeded random texts of
// each shape, every byte, a zero group beyond 255, and damaged pairs and
// trees for decoding.
struct TAlleSchritte {
    // One entry for each text that was counted: the steps that join the leaves into the tree.
    std::vector<TAufbau> aufbau;
    // Lines packed with a code table. Two entries use a table made by hand, so this list is not
    // parallel to dekodierung.
    std::vector<TPacken> packen;
    // Decodings of the packed lines above, followed by pairs of tree and input that no coder run
    // produced.
    std::vector<TDekodierung> dekodierung;
};

// The tree has a on the left and an inner node with c and b on the right, so a is 0, c is 10 and b
// is 11. The literals are split because a hex escape takes in all hex digits that follow: "\x01a"
// would be the one byte 1A. The tree behind get() lives only until the end of this statement, so
// the result must not point into it.
TCodebaum abcBaum() {
    return codebaumVon(Tkomprimierung::textZuBaum(std::string("\x01") + "a\x01" + "cb").get());
}

// The lists are built at the first call and then shared by the tests as constants, so no test may
// depend on being the one that builds them.
const TAlleSchritte& alleSchritte() {
    static const TAlleSchritte alle = [] {
        TAlleSchritte a;
        // The fixed seed makes a failure repeatable. All rounds draw from this one generator, so
        // an added draw or a changed loop order changes the later texts and possibly the kinds of
        // step they reach; theStepListsReachEverySentence notices a lost kind.
        std::mt19937 rng(1717);
        for (const auto art : {Textform::Zeichen::gleichverteilt, Textform::Zeichen::schief,
                               Textform::Zeichen::deutsch}) {
            for (int runde = 0; runde < 4; ++runde) {
                Textform form;
                form.zeichen = art;
                form.maxZeilen = 12;
                form.randZeilen = true;
                // Only the first round of each shape asks for this.
                form.jedesZeichen = runde == 0;
                TZeilen text = zufallsText(rng, form);
                // The word joins the random lines before coding, so it gets the code words of the
                // whole text and not those of the worked example.
                if (runde == 1)
                    text.push_back("ABRAKADABRA");
                Tkomprimierung coder;
                TZeilen binaer, ascii;
                coder.codieren(text, binaer, ascii);
                // With fewer than two different characters there is no code to explain, and the
                // tree is used below without a further check. The text has already been drawn, so
                // skipping it leaves the later rounds as they were.
                if (coder.fehler == Tkomprimierung::kWenigerAlsZweiZeichen)
                    continue;
                a.aufbau.push_back(aufbauSchritte(coder.haeufigkeit));
                for (std::size_t i = 0; i < binaer.size(); ++i) {
                    a.packen.push_back(packSchritte(coder.codierTabelle, text[i]));
                    a.dekodierung.push_back(dekodierSchritte(codebaumVon(coder.baum->root.get()),
                                                             ascii[2 * i], ascii[2 * i + 1]));
                }
            }
        }
        // Two characters, and two of equal count.
        for (const char* text : {"aab", "ab"}) {
            // Counting is enough here, as the building steps need nothing but the frequencies.
            // With two leaves the first join is also the last, and no other node is left in the
            // list to compare the new one with.
            Tkomprimierung coder;
            coder.zaehleHaeufigkeiten(TZeilen{text});
            a.aufbau.push_back(aufbauSchritte(coder.haeufigkeit));
        }
        // Ten zero bits per character: the last zero groups lie beyond 255.
        TcodierTabelle zehnNullen;
        // 205 characters of ten bits give 2050 bits: 256 full groups and 2 bits more, which 6 pad
        // bits fill up to group 257. All of these groups are zero.
        zehnNullen['a'] = "0000000000";
        zehnNullen['b'] = "1";
        a.packen.push_back(packSchritte(zehnNullen, std::string(205, 'a')));
        // The same table with a short line: 0000000000 and 1 make 11 bits, so group 1 is zero and
        // group 2 is 00100000 after 5 pad bits. One line thus holds both a zero group and one that
        // is packed as a character.
        a.packen.push_back(packSchritte(zehnNullen, "ab"));

        // Input for one decoding, put together by hand so that tree, packed line and position line
        // need not fit each other.
        struct Paar {
            TCodebaum baum;
            std::string gepackt;
            std::string positionen;
        };
        TCodebaum ohneZeichen;
        // Each node is count, character, left, right, with -1 for none. Node 1 has a left child
        // only, and node 3 is a leaf without a character. From the root, bit 1 ends at node 3,
        // while the bits 01 run into the missing right child of node 1.
        ohneZeichen.knoten = {{2, -1, 1, 3}, {2, -1, 2, -1}, {2, 'a', -1, -1}, {0, -1, -1, -1}};
        // The pairs cover an empty tree, a tree of one leaf, an empty packed line, a pad digit
        // above 7, a last character that is no digit, positions in falling order and a position of
        // 0. "\xE0" with pad 5 leaves the bits 111: 11 ends at a leaf, and the third 1 stops at an
        // inner node. The literals are split before the pad digit, which the hex escape would
        // otherwise take in.
        const std::vector<Paar> paare = {
            {{}, "p3", ""},
            {codebaumVon(Tkomprimierung::textZuBaum("a").get()), "p3", ""},
            {abcBaum(),
             "\xC0"
             "0",
             ""},
            {abcBaum(), "", ""},
            {abcBaum(), "9", ""},
            {abcBaum(), "pq3", "\x05\x02\x01"},
            {abcBaum(), "p3", std::string(1, '\0')},
            {abcBaum(),
             "\xE0"
             "5",
             ""},
            {abcBaum(), "px", ""},
            {ohneZeichen,
             "\xA0"
             "3",
             ""},
        };
        for (const Paar& p : paare)
            a.dekodierung.push_back(dekodierSchritte(p.baum, p.gepackt, p.positionen));
        return a;
    }();
    return alle;
}

// Which sentences a step list reached, so that a list that lost its cases
// fails instead of proving nothing.
std::set<std::string> gesehen(const TAlleSchritte& alle) {
    // The labels come from the fields of the steps and not from their sentences, so a changed
    // wording or an installed translator does not affect them. A set keeps each label once,
    // however many steps reach it.
    std::set<std::string> art;
    for (const TAufbau& a : alle.aufbau) {
        for (const TAufbauSchritt& s : a.schritte) {
            if (s.gleichstand)
                art.insert("Gleichstand");
            // A join is labelled by the place its new node takes; a tie with the next node is a
            // label of its own, because it adds sentences to the explanation.
            if (s.art == TAufbauSchritt::Art::Verbinden) {
                art.insert("Einordnung " + std::to_string(static_cast<int>(s.einordnung)));
                if (s.naechsterGleichHaeufig)
                    art.insert("gleich häufig");
            }
        }
    }
    for (const TPacken& p : alle.packen) {
        for (const TPackSchritt& s : p.schritte) {
            if (s.art == TPackSchritt::Art::Auffuellen)
                art.insert(s.pad == 0 ? "ohne Füllbits" : "Füllbits");
            if (s.art == TPackSchritt::Art::Gruppe)
                art.insert("Ziel " + std::to_string(static_cast<int>(s.ziel)));
            // The flag for too many groups is asked first. Such a line has zero groups as well and
            // would otherwise count only as "Nullgruppen", leaving its own label out.
            if (s.art == TPackSchritt::Art::Ergebnis)
                art.insert(s.zuVieleGruppen     ? "zu viele Gruppen"
                           : s.nullgruppen == 0 ? "keine Nullgruppe"
                                                : "Nullgruppen");
        }
    }
    for (const TDekodierung& d : alle.dekodierung) {
        for (const TDekodierSchritt& s : d.schritte) {
            // Here nullgruppen is a list of positions, while in a packing step it is a number.
            if (s.art == TDekodierSchritt::Art::Nullgruppen)
                art.insert(s.nullgruppen.empty() ? "Positionszeile leer" : "Positionen");
            if (s.art == TDekodierSchritt::Art::PadEntfernen && s.kuerzerAlsPad)
                art.insert("kürzer als die Füllziffer");
            // A bit that reaches a leaf makes a Zeichen step.
            if (s.art == TDekodierSchritt::Art::Bit)
                art.insert(s.fehlendesKind ? "fehlendes Kind" : "weiter");
            if (s.art == TDekodierSchritt::Art::Zeichen)
                art.insert(s.zeichen ? "Zeichen" : "Blatt ohne Zeichen");
            if (s.art == TDekodierSchritt::Art::Fertig) {
                // How the decoding ended and whether bits were left over are separate labels: a
                // path that is not empty at the end holds bits read since the last leaf.
                art.insert("Ende " + std::to_string(static_cast<int>(s.ende)));
                if (!s.pfad.empty())
                    art.insert("Bits verworfen");
            }
            if (s.art == TDekodierSchritt::Art::Fehler)
                art.insert("Fehler");
        }
    }
    return art;
}

TEST(Texte, theStepListsReachEverySentence) {
    // The numbers are the values of the enumerators. Renumbering them, or reaching a new one,
    // changes the labels and has to be followed here.
    const std::set<std::string> erwartet = {
        "Gleichstand",      "Einordnung 0",
        "Einordnung 1",     "Einordnung 2",
        "gleich häufig",    "ohne Füllbits",
        "Füllbits",         "Ziel 0",
        "Ziel 1",           "Ziel 2",
        "zu viele Gruppen", "keine Nullgruppe",
        "Nullgruppen",      "Positionszeile leer",
        "Positionen",       "kürzer als die Füllziffer",
        "fehlendes Kind",   "weiter",
        "Zeichen",          "Blatt ohne Zeichen",
        "Ende 0",           "Ende 1",
        "Ende 2",           "Ende 3",
        "Bits verworfen",   "Fehler",
    };
    // Equality works in both directions: a label that is no longer reached fails, and so does a
    // new one that nobody has listed.
    EXPECT_EQ(gesehen(alleSchritte()), erwartet);
}

// ------------------------------------------------ the sentences as read

// The steps of one line, coded alone or among others.
struct TZeilenSchritte {
    TAufbau aufbau;
    TPacken packen;
    TDekodierung dekodierung;
};

// The code is made from the whole text, but only the given line is explained. That lets a line be
// shown that could not be coded alone, such as "" or "a" beside "ab". The text needs two different
// characters and zeile must be a valid index; neither is checked.
TZeilenSchritte schritteZu(const TZeilen& text, std::size_t zeile) {
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren(text, binaer, ascii);
    // The decoding gets the tree and the two ascii lines the coder produced, not the packing
    // steps, so the two explanations are made independently of each other.
    return {aufbauSchritte(coder.haeufigkeit), packSchritte(coder.codierTabelle, text[zeile]),
            dekodierSchritte(codebaumVon(coder.baum->root.get()), ascii[2 * zeile],
                             ascii[2 * zeile + 1])};
}

// Fits any step type with a nested Art and a field art. The reference points into the list passed
// in, so that list must outlive it.
template <class Schritt>
const Schritt& ersterDerArt(const std::vector<Schritt>& schritte, typename Schritt::Art art) {
    for (const Schritt& s : schritte)
        if (s.art == art)
            return s;
    // ADD_FAILURE marks the test as failed but does not leave the function. A reference still has
    // to be returned, so the first step stands in; the list must therefore not be empty.
    ADD_FAILURE() << "no step of kind " << static_cast<int>(art);
    return schritte.front();
}

// The worked example of the help, as the step window reads it.
TEST(Texte, abrakadabraReadsAsTheHelpWorksItOut) {
    // The counts are A 5, B 2, R 2, K 1 and D 1. The joins give A 0, B 10, R 111, K 1100 and D
    // 1101, hence 5 + 4 + 6 + 4 + 4 = 23 bits.
    const TZeilenSchritte z = schritteZu({"ABRAKADABRA"}, 0);
    using P = TPackSchritt::Art;
    using D = TDekodierSchritt::Art;
    EXPECT_EQ(erklaerung(z.aufbau.schritte.front()),
              "Für jedes Zeichen, das vorkommt, steht ein Blatt in der Liste: 5 Blätter, "
              "aufsteigend nach Häufigkeit. Bei gleicher Häufigkeit steht das Zeichen mit dem "
              "höheren Zeichencode vorn, denn die Zeichen werden nach aufsteigendem Zeichencode "
              "eingefügt, jedes vor den ersten Knoten, der nicht seltener ist. So steht „K“ "
              "(Zeichencode 75) vor „D“ (Zeichencode 68).");
    // Step 0 is the list of leaves, so step 1 is the first join. The new node K+D of count 2 ties
    // with R and B and goes before both.
    EXPECT_EQ(erklaerung(z.aufbau.schritte[1]),
              "Die beiden ersten Knoten der Liste, „K“ (1) und „D“ (1), werden herausgenommen: "
              "„K“ (1) wird das linke Kind (Bit 0), „D“ (1) das rechte (Bit 1). Der neue Knoten "
              "hat die Häufigkeit 1 + 1 = 2. Er kommt an Platz 1: vor den ersten Knoten, der "
              "nicht seltener ist, „R“ (2). Dieser Knoten ist gleich häufig. Bei gleicher "
              "Häufigkeit kommt der neue Knoten vor alle gleich häufigen Knoten, die schon in der "
              "Liste stehen.");
    EXPECT_EQ(erklaerung(ersterDerArt(z.packen.schritte, P::Bitfolge)),
              "Jedes Zeichen der Zeile wird durch sein Codewort ersetzt. Die 11 Zeichen ergeben "
              "23 Bit.");
    EXPECT_EQ(titel(ersterDerArt(z.packen.schritte, P::Auffuellen)), "8-Bit-Gruppen");
    EXPECT_EQ(erklaerung(ersterDerArt(z.packen.schritte, P::Auffuellen)),
              "Die Bitfolge wird in 8-Bit-Gruppen geteilt. Damit die letzte Gruppe voll wird, "
              "wird 1 Null angehängt: das Füllbit. Seine Anzahl 1 kommt als Füllziffer ans Ende "
              "der gepackten Zeile.");
    // The bit sequence, the padding and group 1 come first, so index 3 is group 2.
    EXPECT_EQ(erklaerung(z.packen.schritte[3]),
              "Gruppe 2: 10001101 (binär) = 141 (dezimal) = 8D (hexadezimal). In die gepackte "
              "Zeile kommt das Zeichen mit dem Zeichencode 141: „⟨8D⟩“.");
    EXPECT_EQ(erklaerung(z.packen.schritte.back()),
              "Die gepackte Zeile besteht aus 3 Zeichen (eines für jede Gruppe, die nicht 0 ist) "
              "und der Füllziffer 1. Die Positionszeile bleibt leer, weil es keine Nullgruppe "
              "gibt.");
    EXPECT_EQ(titel(ersterDerArt(z.dekodierung.schritte, D::Erweitern)), "Zeichen in Bits");
    // Three groups are 24 bits; without the one pad bit 23 remain.
    EXPECT_EQ(erklaerung(ersterDerArt(z.dekodierung.schritte, D::PadEntfernen)),
              "Das letzte Bit ist ein Füllbit und fällt weg. Es bleiben 23 Bit.");
    // Four steps before the walk, one per bit, one at the end.
    ASSERT_EQ(z.dekodierung.schritte.size(), 28u);
    // The sixth bit ends R's code word 111: its title names the bit's
    // number, its sentence the bit's value.
    EXPECT_EQ(titel(z.dekodierung.schritte[9]), "Bit 6 von 23: 1 → rechts");
    EXPECT_EQ(erklaerung(z.dekodierung.schritte[9]),
              "Gelesen wird eine 1: nach rechts zum Blatt „R“ (2). Ein Blatt: Das Codewort 111 "
              "steht für „R“. Das Zeichen „R“ kommt in die Ausgabe, und der Weg beginnt wieder an "
              "der Wurzel.");
    // Index 8 is the fifth bit: after 0 for A and 10 for B, the bits 11 have been read and the
    // walk stands one step above R.
    EXPECT_EQ(erklaerung(z.dekodierung.schritte[8]),
              "Gelesen wird eine 1: weiter nach rechts zum Knoten „KDR“ (4). Bisher gelesen: 11.");
}

// One character, one pad bit, no pad, an empty line: singular, and no
// sentence about zero things.
TEST(Texte, oneAndNoneReadAsGerman) {
    // Each case looks at one packing step and one decoding step of the same line, so the two
    // sentences can be compared side by side.
    struct Fall {
        TZeilen text;
        std::size_t zeile;
        TPackSchritt::Art pack;
        std::string packText;
        TDekodierSchritt::Art dekodier;
        std::string dekodierText;
    };
    using P = TPackSchritt::Art;
    using D = TDekodierSchritt::Art;
    // In {"ab", "a"} the rarer b is joined first and gets 0, so a is 1. The line "a" packs to
    // 10000000, which is one group that is not zero and 7 pad bits. With "aaaaaaab" the code words
    // are one bit long too, which makes exactly 8 bits.
    const std::vector<Fall> faelle = {
        {{"ab", "a"},
         1,
         P::Bitfolge,
         "Jedes Zeichen der Zeile wird durch sein Codewort ersetzt. Das 1 Zeichen ergibt 1 Bit.",
         D::Erweitern,
         "Das 1 Zeichen der gepackten Zeile wird wieder zu 8 Bit: seinem Zeichencode als "
         "Dualzahl."},
        {{"ab", "a"},
         1,
         P::Ergebnis,
         "Die gepackte Zeile besteht aus 1 Zeichen (eines für die Gruppe, die nicht 0 ist) und "
         "der Füllziffer 7. Die Positionszeile bleibt leer, weil es keine Nullgruppe gibt.",
         D::Pad,
         "Das letzte Zeichen der gepackten Zeile ist die Füllziffer 7: Beim Packen wurden 7 "
         "Nullen angehängt. Die Füllziffer wird abgetrennt."},
        // Eight bits: no pad.
        {{"aaaaaaab"},
         0,
         P::Auffuellen,
         "Die Bitfolge wird in 8-Bit-Gruppen geteilt. 8 ist durch 8 teilbar: Es werden keine "
         "Füllbits angehängt (Füllziffer 0).",
         D::PadEntfernen,
         "Die Füllziffer ist 0: Es gibt keine Füllbits. Es bleiben 8 Bit."},
        {{"ab", "a"},
         1,
         P::Auffuellen,
         "Die Bitfolge wird in 8-Bit-Gruppen geteilt. Damit die letzte Gruppe voll wird, werden 7 "
         "Nullen angehängt: die Füllbits. Ihre Anzahl 7 kommt als Füllziffer ans Ende der "
         "gepackten Zeile.",
         D::PadEntfernen,
         "Die letzten 7 Bit sind Füllbits und fallen weg. Es bleibt 1 Bit."},
        {{"ab", ""},
         1,
         P::Bitfolge,
         "Die Zeile ist leer. Sie ergibt keine Bits.",
         D::Fertig,
         "Es gibt keine Bits: Die decodierte Zeile ist leer."},
        {{"ab", ""},
         1,
         P::Auffuellen,
         "Die Bitfolge wird in 8-Bit-Gruppen geteilt. 0 ist durch 8 teilbar: Es werden keine "
         "Füllbits angehängt (Füllziffer 0).",
         D::PadEntfernen,
         "Die Füllziffer ist 0: Es gibt keine Füllbits. Es bleibt kein Bit."},
        {{"ab", ""},
         1,
         P::Ergebnis,
         "Die gepackte Zeile besteht nur aus der Füllziffer 0. Die Positionszeile bleibt leer, "
         "weil es keine Nullgruppe gibt.",
         D::Erweitern,
         "Vor der Füllziffer steht kein Zeichen: Es gibt keine Bits."},
        // t is 1 and e is 0: a zero group in second place.
        {{"tttttttte"},
         0,
         P::Ergebnis,
         "Die gepackte Zeile besteht aus 1 Zeichen (eines für die Gruppe, die nicht 0 ist) und "
         "der Füllziffer 7. Die Positionszeile enthält die Nummer der Nullgruppe.",
         D::Nullgruppen,
         "Für jedes Zeichen der Positionszeile kommen 8 Nullen an ihre Stelle zurück: "
         "Zeichencode 2 → Gruppe 2 ab Bit 9."},
    };
    for (const Fall& f : faelle) {
        // The trace names the case by its packing sentence, since the loop runs all cases in one
        // test.
        SCOPED_TRACE(f.packText);
        const TZeilenSchritte z = schritteZu(f.text, f.zeile);
        EXPECT_EQ(erklaerung(ersterDerArt(z.packen.schritte, f.pack)), f.packText);
        EXPECT_EQ(erklaerung(ersterDerArt(z.dekodierung.schritte, f.dekodier)), f.dekodierText);
    }
}

// ---------------------------------------------------- what a student sees

// Every text of every step, with where it came from.
std::vector<std::pair<std::string, std::string>> alleTexte(const TAlleSchritte& alle) {
    // Titles and explanations are made here, at the call, and not when the steps were built. The
    // same step lists therefore give other texts while a translator is installed.
    std::vector<std::pair<std::string, std::string>> texte;
    for (const TAufbau& a : alle.aufbau)
        for (const TAufbauSchritt& s : a.schritte)
            texte.insert(texte.end(), {{"Aufbau", titel(s)}, {"Aufbau", erklaerung(s)}});
    for (const TPacken& p : alle.packen)
        for (const TPackSchritt& s : p.schritte)
            texte.insert(texte.end(), {{"Packen", titel(s)}, {"Packen", erklaerung(s)}});
    for (const TDekodierung& d : alle.dekodierung)
        for (const TDekodierSchritt& s : d.schritte)
            texte.insert(texte.end(), {{"Dekodieren", titel(s)}, {"Dekodieren", erklaerung(s)}});
    // The pseudocode is shown beside the steps and passes the same checks, though it belongs to no
    // single step.
    for (const std::string& z : pseudocodeAufbau())
        texte.emplace_back("Pseudocode", z);
    for (const std::string& z : pseudocodeDekodieren())
        texte.emplace_back("Pseudocode", z);
    return texte;
}

TEST(Texte, noByteOfTheInputShowsInvisibly) {
    const TAlleSchritte& alle = alleSchritte();
    for (const auto& [woher, text] : alleTexte(alle)) {
        // The result is empty if nothing was found; otherwise it holds the first offending code
        // point, which the message prints in hexadecimal.
        const auto c = erstesUnsichtbares(text, true);
        ASSERT_FALSE(c) << woher << ": " << text << " holds U+" << std::hex
                        << static_cast<std::uint32_t>(*c);
    }
}

TEST(Texte, anUnassignedCodeInAGroupShowsItsNumber) {
    // The second group of ABRAKADABRA is 141, a code that code page 1252
    // leaves open.
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren({"ABRAKADABRA"}, binaer, ascii);
    const TPacken p = packSchritte(coder.codierTabelle, "ABRAKADABRA");
    // The checks below index the groups, so a wrong count has to end the test here.
    ASSERT_EQ(p.gruppen.size(), 3u);
    // The 23 bits and one pad bit are 01011101 10001101 01011100, that is 93, 141 and 92.
    EXPECT_EQ(p.gruppen[0].wert, 93);
    EXPECT_EQ(p.gruppen[1].wert, 141);
    EXPECT_EQ(p.gruppen[2].wert, 92);
    const TPackSchritt& s = p.schritte[3];
    ASSERT_EQ(s.art, TPackSchritt::Art::Gruppe);
    EXPECT_EQ(s.wert, 141);
    EXPECT_NE(erklaerung(s).find("„⟨8D⟩“"), std::string::npos) << erklaerung(s);
}

// -------------------------------------------------------- translation

// Installs a translator for one test and restores the German source.
class TMitUebersetzer {
  public:
    // The translator is global state: while this object lives, all sentences made anywhere go
    // through it.
    explicit TMitUebersetzer(TUebersetzer u) { setzeUebersetzer(u); }
    // The destructor also runs when a failed ASSERT leaves the test early, so later tests still
    // see German. It sets no translator rather than the previous one, so two of these objects must
    // not be nested.
    ~TMitUebersetzer() { setzeUebersetzer(nullptr); }
    // A copy would reset the translator on its own destruction, while the first object still
    // counts on it.
    TMitUebersetzer(const TMitUebersetzer&) = delete;
    TMitUebersetzer& operator=(const TMitUebersetzer&) = delete;
};

// Source strings asked for, by context. They are kept in a function's static because the recording
// lambda captures nothing and needs a place it can reach without a capture.
std::map<std::string, std::set<std::string>>& gefragt() {
    static std::map<std::string, std::set<std::string>> quellen;
    return quellen;
}

TEST(Texte, everyWordGoesThroughTheTranslator) {
    // The steps are fetched before the translator is installed. They hold values only, so the
    // blank translator still affects all their texts.
    const TAlleSchritte& alle = alleSchritte();
    {
        // A translator that drops every template leaves only what the
        // templates were filled with; since each value sits in a template,
        // nothing but the blanks between sentences remains.
        TMitUebersetzer leer([](const char*, const char*) { return std::string(); });
        // An empty text passes as well, because there too no character other than a blank is
        // found.
        for (const auto& [woher, text] : alleTexte(alle))
            ASSERT_EQ(text.find_first_not_of(' '), std::string::npos) << woher << ": " << text;
        // The number and the blank after it stand outside the template; only the name is
        // translated.
        EXPECT_EQ(zeichen::byteName(0x09), "09 ");
    }
    // And the German source comes back.
    EXPECT_EQ(titel(alle.aufbau.front().schritte.front()), "Die Blattliste");
    EXPECT_EQ(zeichen::byteName(0x09), "09 Tabulator (HT)");
}

TEST(Texte, theTranslatorGetsContextAndSource) {
    // The record outlives a test, so entries from an earlier run in the same process would satisfy
    // the checks below.
    gefragt().clear();
    {
        TMitUebersetzer markiert([](const char* kontext, const char* quelle) {
            gefragt()[kontext].insert(quelle);
            return std::string("<") + quelle + ">";
        });
        // The lambda is called at once and only fills the array: a 1, b 2, all other counts zero.
        // That gives one list step and one join.
        const TAufbau a = aufbauSchritte([] {
            std::array<std::uint32_t, 256> h{};
            h['a'] = 1;
            h['b'] = 2;
            return h;
        }());
        EXPECT_EQ(titel(a.schritte.front()), "<Die Blattliste>");
        // The brackets are nested because each node is filled into a template of its own first,
        // and the result then goes into the title as a value. Marking the template before it is
        // filled puts the brackets outside the values.
        EXPECT_EQ(titel(a.schritte[1]), "<Verbinden 1: <„a“ (1)> und <„b“ (2)>>");
        EXPECT_EQ(pseudocode(PseudoDekodieren::ZeileFertig), "<Ausgabe = decodierte Zeile>");
        EXPECT_EQ(zeichen::byteName(0xAD), "AD <Bedingter Trennstrich>");
    }
    // The sources are recorded with their places still open, not with values filled in. A context
    // that was never asked for yields an empty set here, so the check fails cleanly instead of
    // throwing.
    EXPECT_TRUE(gefragt()["Aufbau"].count("Verbinden %1: %2 und %3"));
    EXPECT_TRUE(gefragt()["Schritte"].count("„%1“ (%2)"));
    EXPECT_TRUE(gefragt()["Dekodieren"].count("Ausgabe = decodierte Zeile"));
    EXPECT_TRUE(gefragt()["Zeichen"].count("Bedingter Trennstrich"));
}

TEST(Texte, fillingReplacesEachPlaceOnce) {
    struct Fall {
        const char* muster;
        std::vector<std::string> werte;
        const char* ergebnis;
    };
    // Places count from 1 to 9. Filling in a second pass would turn "%1 %2" with the values "%2"
    // and "y" into "y y"; a single pass gives "%2 y".
    const std::vector<Fall> faelle = {
        {"%1 und %2", {"a", "b"}, "a und b"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1 = %1", {"7"}, "7 = 7"},
        // A value is never read again as a place.
        {"%1 %2", {"%2", "y"}, "%2 y"},
        {"„%1“", {"%1"}, "„%1“"},
        // Places without a value, and signs that are no place, stay.
        {"%3", {"a"}, "%3"},
        {"100 %", {"a"}, "100 %"},
        {"%0 %a %", {"x"}, "%0 %a %"},
        {"", {"a"}, ""},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "neun"}, "neun"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.muster);
        // The views point into the strings of f, which live through the whole round of the loop.
        std::vector<std::string_view> werte(f.werte.begin(), f.werte.end());
        std::string ergebnis;
        // fuelle is called with a braced list, so its length has to be written out. The last
        // branch reads nine values; a new case with a number other than 1, 2 or 9 needs its own
        // branch, or it would read past the end.
        switch (werte.size()) {
        case 1:
            ergebnis = fuelle(f.muster, {werte[0]});
            break;
        case 2:
            ergebnis = fuelle(f.muster, {werte[0], werte[1]});
            break;
        default:
            ergebnis = fuelle(f.muster, {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5],
                                         werte[6], werte[7], werte[8]});
        }
        EXPECT_EQ(ergebnis, f.ergebnis);
    }
}

TEST(Texte, singularForOnePluralOtherwise) {
    // 11 and 21 show that the whole number decides and not its last digit; 0 takes the plural.
    const std::vector<std::pair<std::uint64_t, const char*>> faelle = {
        {0, "0 Bits"}, {1, "1 Bit"}, {2, "2 Bits"}, {11, "11 Bits"}, {21, "21 Bits"}};
    for (const auto& [n, text] : faelle)
        EXPECT_EQ(einzahlOderMehrzahl(n, "%1 Bit", "%1 Bits"), text) << n;
    // The singular may leave out the place for the number, and the value is then simply not used.
    EXPECT_EQ(einzahlOderMehrzahl(1, "eine Nullgruppe", "%1 Nullgruppen"), "eine Nullgruppe");
    EXPECT_EQ(einzahlOderMehrzahl(3, "eine Nullgruppe", "%1 Nullgruppen"), "3 Nullgruppen");
}

} // namespace
