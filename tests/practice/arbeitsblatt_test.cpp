// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: task and solution pages carry the same codes, every solution
// is what the grader accepts, and the command line reads its options or
// names what is wrong in German.
#include "practice/Arbeitsblatt.h"
#include "practice/Art.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBefehl.h"
#include "practice/TexteBefund.h"
#include "practice/TexteBlatt.h"
#include "teaching/Texte.h"
#include "teaching/Zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Art = TBlattAbschnitt::Art;

// Collects the sections of one kind in sheet order. The pointers lead into b.abschnitte, so they
// hold only as long as the sheet lives and its vector is not changed; a test below also compares
// them to check the order of the pages.
std::vector<const TBlattAbschnitt*> abschnitte(const TArbeitsblatt& b, Art art) {
    std::vector<const TBlattAbschnitt*> s;
    for (const TBlattAbschnitt& a : b.abschnitte)
        if (a.art == art)
            s.push_back(&a);
    return s;
}

// Every text of a section, tables cell by cell.
std::vector<std::string> texte(const TBlattAbschnitt& s) {
    // Paragraphs and table cells give text, the cells row by row. Other building blocks, such as
    // the writing space in the head, add nothing.
    std::vector<std::string> t;
    for (const TBlattBaustein& b : s.bausteine) {
        if (const auto* p = std::get_if<TBlattAbsatz>(&b))
            t.push_back(p->text);
        if (const auto* tab = std::get_if<TBlattTabelle>(&b))
            for (const auto& zeile : tab->zeilen)
                t.insert(t.end(), zeile.begin(), zeile.end());
    }
    return t;
}

// Looks for a piece of text within one paragraph or one cell. A text spread over two cells is not
// found.
bool zeigt(const TBlattAbschnitt& s, const std::string& gesucht) {
    for (const std::string& t : texte(s))
        if (t.find(gesucht) != std::string::npos)
            return true;
    return false;
}

// Returns the last table of the section, or null if it has none, so callers check before they use
// it.
const TBlattTabelle* letzteTabelle(const TBlattAbschnitt& s) {
    const TBlattTabelle* t = nullptr;
    for (const TBlattBaustein& b : s.bausteine)
        if (const auto* tab = std::get_if<TBlattTabelle>(&b))
            t = tab;
    return t;
}

// One parameter set. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores. The field zufall is the number the sheet is drawn from.
struct BlattFall {
    const char* name;
    TStufe stufe;
    TGleichstand gleichstand;
    int anzahl;
    std::uint64_t zufall;
};

class BlattJeWahl : public ::testing::TestWithParam<BlattFall> {};

// Every kind comes in turn, so 11 or more tasks hold each of them.
TEST_P(BlattJeWahl, AufgabenUndLoesungenPassenZusammen) {
    const BlattFall& f = GetParam();
    TBlattWahl wahl;
    wahl.stufe = f.stufe;
    wahl.gleichstand = f.gleichstand;
    wahl.anzahl = f.anzahl;
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, f.zufall);
    // These sizes are asserted because the loop below uses one index for tasks, answers and both
    // lists of sections.
    ASSERT_EQ(blatt.aufgaben.size(), static_cast<std::size_t>(f.anzahl));
    ASSERT_EQ(blatt.antworten.size(), blatt.aufgaben.size());

    // Head first, then the tasks, then the solution pages in the same order.
    ASSERT_EQ(blatt.abschnitte.front().art, Art::Kopf);
    const auto aufgaben = abschnitte(blatt, Art::Aufgabe);
    const auto loesungen = abschnitte(blatt, Art::Loesung);
    ASSERT_EQ(aufgaben.size(), blatt.aufgaben.size());
    ASSERT_EQ(loesungen.size(), blatt.aufgaben.size());
    // Art::Loesungen is the section that opens the solution part, while Art::Loesung is the
    // solution of one task.
    const auto beginn =
        std::find_if(blatt.abschnitte.begin(), blatt.abschnitte.end(),
                     [](const TBlattAbschnitt& s) { return s.art == Art::Loesungen; });
    ASSERT_NE(beginn, blatt.abschnitte.end());
    // All these sections lie in one vector, so a lower address means an earlier place on the
    // sheet. It is enough to compare the last task and the first solution with the opening
    // section.
    EXPECT_LT(aufgaben.back(), &*beginn);
    EXPECT_GT(loesungen.front(), &*beginn);

    std::set<std::string> codes;
    for (std::size_t i = 0; i < blatt.aufgaben.size(); ++i) {
        const TAufgabe& a = blatt.aufgaben[i];
        // A failure names the task's code, from which aufgabeAusCode can build the same task
        // again.
        SCOPED_TRACE(a.code);
        EXPECT_EQ(aufgaben[i]->code, a.code);
        EXPECT_EQ(loesungen[i]->code, aufgaben[i]->code);
        EXPECT_EQ(loesungen[i]->nummer, aufgaben[i]->nummer);
        // No kinds are chosen here, so they come in the order of the enum and start again after
        // artenAnzahl() tasks.
        EXPECT_EQ(a.kopf.art, static_cast<TAufgabenArt>(i % artenAnzahl()));
        EXPECT_EQ(a.kopf.stufe, f.stufe);
        codes.insert(a.code);

        // The solution shown is the one the grader accepts.
        const TBefund befund = bewerte(a, blatt.antworten[i]);
        EXPECT_TRUE(befund.richtig()) << text(befund);
    }
    // A code that came twice would be held once in the set and make it smaller than the sheet.
    EXPECT_EQ(codes.size(), blatt.aufgaben.size()) << "a sheet asks no task twice";
}

// 11 tasks make one full round of the kinds and 22 make two, while 27 breaks off within the third
// round.
INSTANTIATE_TEST_SUITE_P(
    Wahlen, BlattJeWahl,
    ::testing::Values(
        BlattFall{"LeichtEindeutig", TStufe::Leicht, TGleichstand::Eindeutig, 11, 1},
        BlattFall{"MittelGleichstand", TStufe::Mittel, TGleichstand::MitGleichstaenden, 22, 2},
        BlattFall{"SchwerEindeutig", TStufe::Schwer, TGleichstand::Eindeutig, 11, 3},
        BlattFall{"SchwerGleichstand", TStufe::Schwer, TGleichstand::MitGleichstaenden, 27, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// What the solution page shows is the answer that was graded, piece by piece.
TEST(Arbeitsblatt, LoesungZeigtDieBewerteteAntwort) {
    TBlattWahl wahl;
    // Two rounds of the kinds, so each kind is looked at with two different tasks.
    wahl.anzahl = 22;
    wahl.gleichstand = TGleichstand::MitGleichstaenden;
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 7);
    const auto loesungen = abschnitte(blatt, Art::Loesung);
    for (std::size_t i = 0; i < blatt.aufgaben.size(); ++i) {
        const TAufgabe& a = blatt.aufgaben[i];
        const TBlattAbschnitt& s = *loesungen[i];
        SCOPED_TRACE(a.code);
        const TAntwort& antwort = blatt.antworten[i];
        if (const auto* c = std::get_if<TAntwortCodes>(&antwort)) {
            // The answer's words are read from the section's last table. Its rows must match the
            // answer one for one, so a row too many fails as well.
            const TBlattTabelle* t = letzteTabelle(s);
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(t->zeilen.size(), c->woerter.size());
            // Each character's row holds that character's word.
            for (const auto& w : c->woerter) {
                // The table's first column shows the character in its printed form, so the search
                // has to convert it in the same way.
                const std::string zeichen = sichtbaresZeichen(w.first);
                // The row is found by its character and not by its index, so the table may be in
                // another order than the answer.
                const auto zeile =
                    std::find_if(t->zeilen.begin(), t->zeilen.end(),
                                 [&](const auto& z) { return z.front() == zeichen; });
                ASSERT_NE(zeile, t->zeilen.end()) << zeichen;
                // The word stands in the last column; columns in between are not looked at.
                EXPECT_EQ(zeile->back(), w.second) << zeichen;
            }
        } else if (const auto* b = std::get_if<TAntwortBits>(&antwort)) {
            EXPECT_TRUE(zeigt(s, b->eingabe));
        } else if (const auto* k = std::get_if<TAntwortKennzahlen>(&antwort)) {
            // The fields are compared as the printed texts they are, not as numbers, so rounding
            // and decimal sign count too.
            for (const std::string& feld : k->felder) {
                EXPECT_TRUE(zeigt(s, feld)) << feld;
                EXPECT_EQ(feld.find('.'), std::string::npos) << "decimal comma: " << feld;
            }
        } else if (const auto* p = std::get_if<TAntwortPacken>(&antwort)) {
            EXPECT_TRUE(zeigt(s, p->gruppen));
            EXPECT_TRUE(zeigt(s, p->fuellziffer));
            EXPECT_TRUE(zeigt(s, p->positionen));
        } else if (const auto* v = std::get_if<TAntwortVergleich>(&antwort)) {
            // The text around the number keeps a short number from matching inside a longer one: "
            // = 12 Bit" is not found in " = 112 Bit", though "12" alone would be.
            EXPECT_TRUE(zeigt(s, " = " + v->fano + " Bit"));
            EXPECT_TRUE(zeigt(s, " = " + v->huffman + " Bit"));
        }
        // Merges of the tree kinds, in the order the grader replays.
        if (a.kopf.art == TAufgabenArt::BaumBauen) {
            // The solution is worked out anew from the task, and its merges are searched for as
            // numbered lines. The number rises before each use, so the first merge is number 1.
            const TLoesung l = loesung(a);
            int nummer = 0;
            for (const TVerbindung& v : l.ausarbeitung.verbindungen)
                EXPECT_TRUE(zeigt(s, blattVerbindung(++nummer, v.gewichtA, v.gewichtB, v.summe)));
        }
    }
}

// Keys say what else is right, with words a teacher can check on a small
// fixture: "abbcc" (1, 2, 2) has a tie that changes the tree's shape,
// "aaaabbc" (4, 2, 1) has none.
TEST(Arbeitsblatt, SchluesselSagenWasNochRichtigIst) {
    // Pieces of the German sentences a key may contain. Each case lists which of them must appear
    // and which must not, since a sentence that allows too much would mislead a teacher as much as
    // a missing one.
    const std::string seiten = "0 und 1 vertauscht";
    const std::string anderer = "Auch ein anderer Baum ist richtig";
    const std::string huffman = "Richtig ist jeder Huffman-Code";
    const std::string praefixfrei = "Richtig ist jeder präfixfreie Code";
    struct Fall {
        const char* name;
        TAufgabenArt art;
        const char* text;
        bool huffmanVerlangt;
        std::vector<std::string> steht, stehtNicht;
    };
    // In "abbcc" the 1 can join either 2, which leaves 3 and 2 to be merged, so either b or c may
    // get the short word. In "aaaabbc" 1 + 2 = 3 and then 3 + 4 = 7 leave no choice. What the task
    // demands matters as well: with any optimal code accepted the key speaks of prefix-free codes,
    // and reading from a given tree allows no other answer.
    const Fall faelle[] = {
        {"Baum ohne Gleichstand", TAufgabenArt::BaumBauen, "aaaabbc", false, {seiten}, {anderer}},
        {"Baum mit Gleichstand", TAufgabenArt::BaumBauen, "abbcc", false, {seiten, anderer}, {}},
        {"Huffman-Code verlangt",
         TAufgabenArt::CodetabelleAngeben,
         "abbcc",
         true,
         {seiten, anderer, huffman},
         {praefixfrei}},
        {"optimaler Code verlangt",
         TAufgabenArt::CodetabelleAngeben,
         "abbcc",
         false,
         {seiten, praefixfrei},
         {huffman, anderer}},
        {"Ablesen am gegebenen Baum",
         TAufgabenArt::CodewoerterAblesen,
         "abbcc",
         false,
         {},
         {seiten, anderer}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAufgabe a = aufgabeAusText(f.art, TStufe::Schwer, {f.text});
        // Set by hand after the task is built, so that the same text serves both demands. It has
        // to happen before the key is made, because the key's wording depends on it.
        a.huffmanVerlangt = f.huffmanVerlangt;
        const TBlattAbschnitt s = loesungsAbschnitt(a, musterAntwort(a));
        for (const std::string& t : f.steht)
            EXPECT_TRUE(zeigt(s, t)) << t;
        for (const std::string& t : f.stehtNicht)
            EXPECT_FALSE(zeigt(s, t)) << t;
    }
}

// A key of "Kennzahlen" gives the figures from the rounded L and H too,
// where that route gives others, and the task says both count.
TEST(Arbeitsblatt, KennzahlenSchluesselNenntBeideWege) {
    // Counts the tasks whose key names the second route, so that the test cannot pass without
    // having checked some.
    int mitZweitemWeg = 0;
    for (std::uint16_t saat = 0; saat < 200; ++saat) {
        const TAufgabe a = erzeugeAufgabe({TAufgabenArt::Kennzahlen, TStufe::Mittel,
                                           TGleichstand::Eindeutig, TQuelle::Zufall, saat});
        // The task text must say that both routes count for each of the 200 tasks, even where the
        // two give the same figures.
        EXPECT_NE(artVon(a.kopf.art).stellung(a).find("beides zählt"), std::string::npos);
        const TAntwort muster = musterAntwort(a);
        const TBlattAbschnitt s = loesungsAbschnitt(a, muster);
        // Tasks whose key does not name the second route have nothing more to check here.
        if (!zeigt(s, "Aus den gerundeten Werten von L und H"))
            continue;
        ++mitZweitemWeg;
        // The figures it names are right by the grader too.
        const auto gedruckt = gedruckteKennzahlen(a.kennwerte, a.stellen);
        // Starts from the model answer and replaces only efficiency and redundancy with the
        // figures from the second route; the other fields stay as they were.
        TAntwortKennzahlen k = std::get<TAntwortKennzahlen>(muster);
        // The enum's value is the index of the field, in felder as well as in gedruckt, so the
        // order of TKennwert and of the fields must stay the same.
        for (const TKennwert w : {TKennwert::Effizienz, TKennwert::Redundanz})
            k.felder[static_cast<std::size_t>(w)] =
                kennzahlText(w, gedruckt[static_cast<std::size_t>(w)], a.stellen);
        EXPECT_TRUE(bewerte(a, k).richtig()) << a.code << ": " << text(bewerte(a, k));
    }
    // More than 20 of the 200 tasks must take the second route, otherwise the loop would have
    // shown too little.
    EXPECT_GT(mitZweitemWeg, 20);
}

// A code from the sheet, typed into "Üben", brings back the same task.
TEST(Arbeitsblatt, CodeBringtDieselbeAufgabe) {
    TBlattWahl wahl;
    wahl.anzahl = 11;
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 5);
    for (const TAufgabe& a : blatt.aufgaben) {
        SCOPED_TRACE(a.code);
        // The code alone is enough for a task drawn at random. Not just the header but the counts,
        // the tree, the text, the bits and the worked steps must be the same, since a printed
        // solution has to fit the task brought back.
        const TAufgabe b = aufgabeAusCode(a.code);
        EXPECT_EQ(b.kopf, a.kopf);
        EXPECT_EQ(b.haeufigkeit, a.haeufigkeit);
        EXPECT_EQ(b.baum, a.baum);
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.bits, a.bits);
        EXPECT_EQ(b.praefixCode, a.praefixCode);
        EXPECT_EQ(b.ausarbeitung.verbindungen, a.ausarbeitung.verbindungen);
        EXPECT_EQ(b.ausarbeitung.codes, a.ausarbeitung.codes);
    }
}

TEST(Arbeitsblatt, GegebeneCodesInIhrerReihenfolge) {
    TBlattWahl wahl;
    wahl.anzahl = 3;
    const TArbeitsblatt zuerst = erstelleArbeitsblatt(wahl, 99);
    // Only codes are filled in and no number of tasks, so the three codes alone decide how many
    // tasks the sheet gets.
    TBlattWahl nachCode;
    // The codes are handed over backwards and in lower case. The sheet must keep the order given
    // and still recognise each code.
    for (auto it = zuerst.aufgaben.rbegin(); it != zuerst.aufgaben.rend(); ++it) {
        std::string klein = it->code;
        for (char& c : klein)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        nachCode.codes.push_back(klein);
    }
    // The number 0 differs from the 99 used above, yet the tasks are the same, because the codes
    // fix them.
    const TArbeitsblatt blatt = erstelleArbeitsblatt(nachCode, 0);
    ASSERT_EQ(blatt.aufgaben.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(blatt.aufgaben[i].code, zuerst.aufgaben[2 - i].code);
    // The same number draws the same sheet.
    const TArbeitsblatt nochmal = erstelleArbeitsblatt(wahl, 99);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(nochmal.aufgaben[i].code, zuerst.aufgaben[i].code);
}

TEST(Arbeitsblatt, GewaehlteArtenReihum) {
    TBlattWahl wahl;
    wahl.arten = {TAufgabenArt::Packen, TAufgabenArt::Kennzahlen};
    wahl.anzahl = 5;
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 3);
    // Five tasks from two kinds: the turn starts with the first kind named and ends in the middle
    // of the third round.
    const std::vector<TAufgabenArt> erwartet = {TAufgabenArt::Packen, TAufgabenArt::Kennzahlen,
                                                TAufgabenArt::Packen, TAufgabenArt::Kennzahlen,
                                                TAufgabenArt::Packen};
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(blatt.aufgaben[i].kopf.art, erwartet[i]);
}

TEST(Arbeitsblatt, KopfHatNameUndDatum) {
    const TArbeitsblatt blatt = erstelleArbeitsblatt(TBlattWahl{}, 1);
    const TBlattAbschnitt& kopf = blatt.abschnitte.front();
    std::vector<std::string> zeilen;
    // Only the writing spaces are picked out of the head; their number and order are compared
    // along with the labels.
    for (const TBlattBaustein& b : kopf.bausteine)
        if (const auto* r = std::get_if<TBlattSchreibraum>(&b))
            zeilen.push_back(r->beschriftung);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Name:", "Datum:"}));
}

// ------------------------------------------------------------- command line

std::vector<std::string> args(std::initializer_list<const char*> a) {
    // The iterators are pointers to const char*, from which no string can be made, so the braces
    // choose the constructor that copies a range.
    return {a.begin(), a.end()};
}

TEST(BlattAuftrag, LiestAlleOptionen) {
    // The list of kinds mixes upper and lower case and has a blank after a comma; both must be
    // accepted, and the order typed must be kept.
    const TBlattAuftrag auftrag = leseBlattAuftrag(
        args({"--arbeitsblatt", "blatt.pdf", "--aufgaben", "6", "--art", "baum,Codieren, packen",
              "--stufe", "schwer", "--gleichstand", "gleichstaende"}));
    EXPECT_EQ(auftrag.datei, "blatt.pdf");
    EXPECT_EQ(auftrag.wahl.anzahl, 6);
    EXPECT_EQ(auftrag.wahl.arten,
              (std::vector<TAufgabenArt>{TAufgabenArt::BaumBauen, TAufgabenArt::Codieren,
                                         TAufgabenArt::Packen}));
    EXPECT_EQ(auftrag.wahl.stufe, TStufe::Schwer);
    EXPECT_EQ(auftrag.wahl.gleichstand, TGleichstand::MitGleichstaenden);
    // Upper case beyond ASCII is read as the lower case it stands for.
    const TBlattAuftrag gross = leseBlattAuftrag(
        args({"--arbeitsblatt", "b.pdf", "--gleichstand", "GLEICHSTÄNDE", "--stufe", "LEICHT"}));
    EXPECT_EQ(gross.wahl.gleichstand, TGleichstand::MitGleichstaenden);
    EXPECT_EQ(gross.wahl.stufe, TStufe::Leicht);
    // The option is recognised behind other options too, while a plain file name does not ask for
    // a worksheet.
    EXPECT_TRUE(verlangtArbeitsblatt(args({"--stufe", "leicht", "--arbeitsblatt", "x.pdf"})));
    EXPECT_FALSE(verlangtArbeitsblatt(args({"datei.hfm"})));

    const TArbeitsblatt blatt = erstelleArbeitsblatt(TBlattWahl{}, 1);
    // The codes are taken from a real sheet because made-up ones might be refused. This time
    // --code stands before --arbeitsblatt, so the order of the options must not matter.
    const std::string code = blatt.aufgaben[0].code + "," + blatt.aufgaben[1].code;
    const TBlattAuftrag mitCodes =
        leseBlattAuftrag(args({"--code", code.c_str(), "--arbeitsblatt", "a.pdf"}));
    EXPECT_EQ(mitCodes.wahl.codes,
              (std::vector<std::string>{blatt.aufgaben[0].code, blatt.aufgaben[1].code}));
}

struct FalscherAuftrag {
    // The arguments as the command line would pass them, already split at blanks.
    std::vector<std::string> argumente;
    const char* meldung; // a piece of the German message
};

TEST(BlattAuftrag, FalscheArgumenteNennenDenGrund) {
    // Counted before any code is read.
    std::string dreissigCodes;
    // With 30 as the limit this makes 30 codes, and the case below adds two in a second --code,
    // which gives the 32 in its message. The comma at the end counts as no further code.
    for (int i = 0; i < kMaxBlattAufgaben; ++i)
        dreissigCodes += "AAAAAA,";
    // Values just outside a range stand beside values that are no number at all, because each gets
    // its own message. 0 and 31 frame the 1 to 30 tasks, and 99999999999, too large for 32 bits,
    // must still end in the message about the range. An option that follows --arbeitsblatt
    // directly is not taken as the file name.
    const std::vector<FalscherAuftrag> faelle = {
        {{"--arbeitsblatt"}, "fehlt der Name der PDF-Datei"},
        {{"--aufgaben", "4"}, "fehlt der Name der PDF-Datei"},
        {{"--arbeitsblatt", "--aufgaben", "4"}, "fehlt der Name der PDF-Datei"},
        {{"--arbeitsblatt", "a.pdf", "--aufgaben"}, "Nach --aufgaben fehlt ein Wert"},
        {{"--arbeitsblatt", "a.pdf", "--aufgaben", "vier"}, "„vier“ ist keine Anzahl"},
        {{"--arbeitsblatt", "a.pdf", "--aufgaben", "4x"}, "„4x“ ist keine Anzahl"},
        {{"--arbeitsblatt", "a.pdf", "--aufgaben", "0"}, "1 bis 30 Aufgaben, nicht 0"},
        {{"--arbeitsblatt", "a.pdf", "--aufgaben", "31"}, "1 bis 30 Aufgaben, nicht 31"},
        {{"--arbeitsblatt", "a.pdf", "--aufgaben", "99999999999"}, "1 bis 30 Aufgaben"},
        {{"--arbeitsblatt", "a.pdf", "--art", "baum,malen"}, "Aufgabenart „malen“ gibt es nicht"},
        {{"--arbeitsblatt", "a.pdf", "--art", ","}, "mindestens eine Aufgabenart"},
        {{"--arbeitsblatt", "a.pdf", "--stufe", "extrem"}, "Stufe „extrem“ gibt es nicht"},
        {{"--arbeitsblatt", "a.pdf", "--gleichstand", "oft"}, "„oft“ ist keine Art"},
        {{"--arbeitsblatt", "a.pdf", "--farbe", "rot"}, "Option „--farbe“ gibt es"},
        {{"--arbeitsblatt", "a.pdf", "--code", "ABC"}, "ist kein Aufgabencode"},
        {{"--arbeitsblatt", "a.pdf", "--code", "IIIIII"}, "ist kein Aufgabencode"},
        {{"--arbeitsblatt", "a.pdf", "--code", ","}, "Nach --code fehlt ein Wert"},
        {{"--arbeitsblatt", "a.pdf", "--arbeitsblatt", "b.pdf"}, "„--arbeitsblatt“ steht mehr"},
        {{"--arbeitsblatt", "a.pdf", "--stufe", "leicht", "--stufe", "schwer"},
         "„--stufe“ steht mehr als einmal"},
        {{"--arbeitsblatt", "a.pdf", "--code", "L2VAX6", "--aufgaben", "10"},
         "„--aufgaben“ hätte keine Wirkung"},
        {{"--art", "packen", "--arbeitsblatt", "a.pdf", "--code", "L2VAX6"},
         "„--art“ hätte keine Wirkung"},
        {{"--arbeitsblatt", "a.pdf", "--code", dreissigCodes, "--code", "AAAAAA,BBBBBB"},
         "--code nennt aber 32"},
        {{"--arbeitsblatt", "a.pdf", "--loesungen", "hinten"}, "„hinten“ ist keine Ablage"},
        {{"--arbeitsblatt", "a.pdf", "--loesungen"}, "Nach --loesungen fehlt ein Wert"},
        {{"--arbeitsblatt", "a.pdf", "--gruppen", "0"}, "1 bis 4 Gruppen, nicht „0“"},
        {{"--arbeitsblatt", "a.pdf", "--gruppen", "5"}, "1 bis 4 Gruppen, nicht „5“"},
        {{"--arbeitsblatt", "a.pdf", "--gruppen", "zwei"}, "1 bis 4 Gruppen, nicht „zwei“"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a5,b:3"}, "„a5“ ist keine Häufigkeit"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "ab:5"}, "„ab:5“ ist keine Häufigkeit"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:5;b:3"}, "Anzahl in „a:5;b:3“"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:0,b:3"}, "Anzahl in „a:0“"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:x,b:3"}, "Anzahl in „a:x“"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:1000001,b:3"}, "1 bis 1000000"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:99999999999,b:3"}, "1 bis 1000000"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:1,b:2,a:3"}, "„a“ hat zwei"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "ā:1,b:2"}, "„ā“ kommt im Zeichensatz"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:7"}, "mindestens zwei verschiedene"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:1,b:1", "--text", "x.txt"},
         "gehen nicht zusammen"},
        {{"--arbeitsblatt", "a.pdf", "--haeufigkeiten", "a:1,b:1", "--gruppen", "2"},
         "nur eine Gruppe"},
        {{"--arbeitsblatt", "a.pdf", "--text", "/gibt/es/nicht.txt"},
         "Die Textdatei „/gibt/es/nicht.txt“ konnte nicht gelesen werden"},
    };
    for (const FalscherAuftrag& f : faelle) {
        std::string gelesen;
        for (const std::string& a : f.argumente)
            gelesen += a + " ";
        SCOPED_TRACE(gelesen);
        // EXPECT_THROW would check only the type, but the message matters here. ADD_FAILURE does
        // not end the test, so the remaining cases still run.
        try {
            leseBlattAuftrag(f.argumente);
            ADD_FAILURE() << "accepted";
        } catch (const EUebung& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
        }
    }
}

TEST(BlattAuftrag, AnzahlAusserhalbWirdAuchImModellAbgelehnt) {
    // Here the choice goes to the sheet directly, without the command line, so the limit has to be
    // checked there as well: one below the range and one above it.
    TBlattWahl wahl;
    wahl.anzahl = 0;
    EXPECT_THROW(erstelleArbeitsblatt(wahl, 1), EUebung);
    wahl.anzahl = kMaxBlattAufgaben + 1;
    EXPECT_THROW(erstelleArbeitsblatt(wahl, 1), EUebung);
}

// ------------------------------------------------------------- key, groups

TEST(BlattAuftrag, LiestAblageGruppenUndDaten) {
    const TBlattAuftrag auftrag = leseBlattAuftrag(args(
        {"--arbeitsblatt", "b.pdf", "--loesungen", "Getrennt", "--haeufigkeiten", "a:5, b:3"}));
    EXPECT_EQ(auftrag.wahl.loesungen, TLoesungsAblage::Getrennt);
    // Asserted because the next lines dereference the optional.
    ASSERT_TRUE(auftrag.wahl.haeufigkeiten);
    // Counts are indexed by the character's code in Windows-1252, so a letter can serve as the
    // index.
    EXPECT_EQ((*auftrag.wahl.haeufigkeiten)['a'], 5u);
    EXPECT_EQ((*auftrag.wahl.haeufigkeiten)['b'], 3u);
    // Without --text the field stays unset, which is not the same as an empty text.
    EXPECT_FALSE(auftrag.wahl.text);
    EXPECT_EQ(leseBlattAuftrag(args({"--gruppen", "4", "--arbeitsblatt", "b.pdf"})).wahl.gruppen,
              4);
}

TEST(BlattAuftrag, AblageUndVorgabe) {
    struct Fall {
        const char* wert;
        TLoesungsAblage ablage;
    };
    // The values are read without regard to case, as "KEINE" shows.
    for (const Fall& f :
         {Fall{"anhang", TLoesungsAblage::Anhang}, Fall{"getrennt", TLoesungsAblage::Getrennt},
          Fall{"KEINE", TLoesungsAblage::Keine}}) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(leseBlattAuftrag(args({"--arbeitsblatt", "b.pdf", "--loesungen", f.wert}))
                      .wahl.loesungen,
                  f.ablage);
    }
    // Without the options the solutions go into the appendix and there is a single group.
    EXPECT_EQ(leseBlattAuftrag(args({"--arbeitsblatt", "b.pdf"})).wahl.loesungen,
              TLoesungsAblage::Anhang);
    EXPECT_EQ(leseBlattAuftrag(args({"--arbeitsblatt", "b.pdf"})).wahl.gruppen, 1);
}

TEST(BlattAuftrag, LoesungsDateiStehtDaneben) {
    // The addition goes before the extension of the file name. A dot in a folder, as in a.b,
    // starts no extension, and neither does a dot at the very start of the name, so ".pdf" gets
    // the addition at its end.
    const std::pair<const char*, const char*> faelle[] = {
        {"blatt.pdf", "blatt-loesungen.pdf"},
        {"/tmp/a.b/blatt.pdf", "/tmp/a.b/blatt-loesungen.pdf"},
        {"/tmp/a.b/blatt", "/tmp/a.b/blatt-loesungen"},
        {".pdf", ".pdf-loesungen"},
        {"ordner/.versteckt", "ordner/.versteckt-loesungen"},
    };
    for (const auto& [datei, loesung] : faelle)
        EXPECT_EQ(loesungsDatei(datei), loesung) << datei;
}

TEST(Arbeitsblatt, GruppenHabenDieselbenArtenUndAndereAufgaben) {
    // Runs once with tasks drawn freely and once with given codes. Both times the groups must
    // match in kind but not in their tasks.
    for (const bool mitCodes : {false, true}) {
        SCOPED_TRACE(mitCodes);
        TBlattWahl wahl;
        wahl.anzahl = 9;
        wahl.stufe = TStufe::Schwer;
        wahl.gleichstand = TGleichstand::MitGleichstaenden;
        wahl.gruppen = 4;
        if (mitCodes) {
            TBlattWahl vorlage;
            vorlage.anzahl = 5;
            // The loop runs over a member of a temporary sheet; the loop's own reference keeps
            // that sheet alive until the end.
            for (const TAufgabe& a : erstelleArbeitsblatt(vorlage, 17).aufgaben)
                wahl.codes.push_back(a.code);
        }
        const std::vector<TArbeitsblatt> gruppen = erstelleArbeitsblaetter(wahl, 8);
        ASSERT_EQ(gruppen.size(), 4u);
        // One set for all four groups, so a code that comes twice is noticed within a group as
        // well as between two groups.
        std::set<std::string> codes;
        const std::vector<TAufgabe>& erste = gruppen[0].aufgaben;
        for (std::size_t g = 0; g < gruppen.size(); ++g) {
            // Index 0 to 3 becomes the letter A to D.
            const std::string name(1, static_cast<char>('A' + g));
            EXPECT_EQ(gruppen[g].gruppe, name);
            EXPECT_EQ(gruppen[g].abschnitte.front().titel,
                      "Arbeitsblatt: Huffman-Codierung – Gruppe " + name);
            const auto loesungen = abschnitte(gruppen[g], Art::Loesungen);
            ASSERT_EQ(loesungen.size(), 1u);
            EXPECT_EQ(loesungen[0]->titel, "Lösungen – Gruppe " + name);
            // Compared with the first group and not with 9, because in the second run the five
            // codes decide the number.
            ASSERT_EQ(gruppen[g].aufgaben.size(), erste.size());
            ASSERT_EQ(gruppen[g].antworten.size(), erste.size());
            for (std::size_t i = 0; i < erste.size(); ++i) {
                const TAufgabe& a = gruppen[g].aufgaben[i];
                // At the same place, kind, level and ties are those of the first group, so the
                // groups get comparable work.
                EXPECT_EQ(a.kopf.art, erste[i].kopf.art);
                EXPECT_EQ(a.kopf.stufe, erste[i].kopf.stufe);
                EXPECT_EQ(a.kopf.gleichstand, erste[i].kopf.gleichstand);
                EXPECT_TRUE(codes.insert(a.code).second) << a.code << " twice";
                // Each group's key answers its own tasks.
                EXPECT_TRUE(bewerte(a, gruppen[g].antworten[i]).richtig()) << a.code;
            }
        }
    }
    // One group is a sheet without a group.
    const std::vector<TArbeitsblatt> eine = erstelleArbeitsblaetter(TBlattWahl{}, 8);
    // Without groups the field stays empty and the title gets no addition.
    ASSERT_EQ(eine.size(), 1u);
    EXPECT_EQ(eine[0].gruppe, "");
    EXPECT_EQ(eine[0].abschnitte.front().titel, "Arbeitsblatt: Huffman-Codierung");
}

// ------------------------------------------------------------- own data

TEST(EigeneDaten, HaeufigkeitenLesenUndSchreiben) {
    THaeufigkeiten h{};
    h['a'] = 5;
    h['b'] = 3;
    h[' '] = 2;
    // Comma and colon are also the signs that separate the entries, so they are the characters
    // most easily misread when counted themselves.
    h[','] = 1;
    h[':'] = 4;
    // The cast is needed where char is signed: '\xE4' would be negative and index before the
    // start.
    h[static_cast<unsigned char>('\xE4')] = 7; // ä
    h['\t'] = 1;
    h[static_cast<unsigned char>('\x80')] = 1000000; // €
    // What the sheet prints reads back as the same counts.
    EXPECT_EQ(leseHaeufigkeiten(haeufigkeitsAngabe(h)), h) << haeufigkeitsAngabe(h);
    // As a teacher types them, with blanks after the commas.
    THaeufigkeiten getippt{};
    getippt['a'] = 5;
    getippt['b'] = 3;
    getippt[' '] = 2;
    getippt[','] = 1;
    getippt[':'] = 4;
    // One blank after a comma only separates, and a second one is the counted character: "  :2"
    // means two blanks, of which the last has the count 2. In the same way ",:1" counts the comma
    // and "::4" the colon.
    EXPECT_EQ(leseHaeufigkeiten("a:5, b:3,  :2, ,:1, ::4"), getippt);
    // The sign ␣ stands for a blank as well, and without blanks after the commas ",,:1" is a
    // separator followed by the counted comma.
    EXPECT_EQ(leseHaeufigkeiten("a:5,b:3,␣:2,,:1,::4"), getippt);
    // Empty input gives all counts zero and no error here.
    EXPECT_EQ(leseHaeufigkeiten(""), THaeufigkeiten{});
}

TEST(EigeneDaten, TextWieBeimCodierenGezaehlt) {
    struct Fall {
        std::string bytes;
        std::vector<std::string> zeilen;
    };
    // LF, CR LF and CR each end a line. One line end at the very end of the text adds no line, but
    // a second one does, as the case with two of them shows. Empty input still gives one empty
    // line.
    const std::vector<Fall> faelle = {
        {"ab\nc", {"ab", "c"}},
        {"ab\r\nc\r\n", {"ab", "c"}},
        {"ab\rc", {"ab", "c"}},
        {"\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC\n\n", {"\xE4\x80", ""}}, // BOM, ä, €, an empty line
        {"\xE4\xF6", {"\xE4\xF6"}}, // not UTF-8: code page 1252, byte for byte
        {"", {""}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(textZeilen(f.bytes), f.zeilen) << f.bytes;
    try {
        // These bytes are valid UTF-8 for ā, which code page 1252 does not have. It has to be
        // refused with a message that names the character, not replaced in silence.
        textZeilen("a\xC4\x81");
        ADD_FAILURE() << "ā accepted";
    } catch (const EUebung& e) {
        EXPECT_NE(std::string(e.what()).find("„ā“ kommt im Zeichensatz Windows-1252 nicht vor"),
                  std::string::npos)
            << e.what();
    }
}

TEST(EigeneDaten, JeArtEineAufgabeMitCodeDerDieDatenVerlangt) {
    THaeufigkeiten h{};
    h['e'] = 9;
    h['n'] = 6;
    h['r'] = 4;
    h['s'] = 3;
    h['t'] = 2;
    h['x'] = 1;
    TBlattWahl wahl;
    // Asks for 30 tasks, but the same counts give only one task of each kind, so the sheet ends up
    // with artenAnzahl() of them.
    wahl.anzahl = 30;
    wahl.haeufigkeiten = h;
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 4);
    ASSERT_EQ(blatt.aufgaben.size(), static_cast<std::size_t>(artenAnzahl()));
    // The counts as the sheet prints them, in the form that --haeufigkeiten reads. The head and
    // the solution part both show them, since a code from this sheet needs them again.
    const std::string angabe = "e:9, n:6, r:4, s:3, t:2, x:1";
    EXPECT_TRUE(zeigt(blatt.abschnitte.front(), angabe)) << "the head prints the data";
    EXPECT_TRUE(zeigt(*abschnitte(blatt, Art::Loesungen).front(), angabe));
    // Differs from h in a single count, x with 2 instead of 1.
    THaeufigkeiten andere = h;
    andere['x'] = 2;
    for (std::size_t i = 0; i < blatt.aufgaben.size(); ++i) {
        const TAufgabe& a = blatt.aufgaben[i];
        SCOPED_TRACE(a.code);
        EXPECT_EQ(a.kopf.art, static_cast<TAufgabenArt>(i));
        EXPECT_EQ(a.kopf.quelle, TQuelle::EigeneHaeufigkeiten);
        EXPECT_EQ(a.haeufigkeit, h);
        EXPECT_TRUE(bewerte(a, blatt.antworten[i]).richtig());
        // The code says it needs the same counts, and brings the task back with them.
        try {
            aufgabeAusCode(a.code);
            ADD_FAILURE() << "a code without its counts";
        } catch (const EUebung& e) {
            EXPECT_NE(std::string(e.what()).find("aus eigenen Häufigkeiten"), std::string::npos);
        }
        // Given the same counts as a second argument, the code brings back the header, the text
        // and the bits.
        const TAufgabe b = aufgabeAusCode(a.code, h);
        EXPECT_EQ(b.kopf, a.kopf);
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.bits, a.bits);
        // Counts that do not belong to the code must be refused; otherwise it would bring back a
        // task other than the printed one.
        EXPECT_THROW(aufgabeAusCode(a.code, andere), EUebung);
    }
    // On a sheet of codes, the same counts bring the same tasks back.
    TBlattWahl nachCode;
    // Taken out of order, the fourth task before the first, to see that the sheet follows the
    // order of the codes.
    nachCode.codes = {blatt.aufgaben[3].code, blatt.aufgaben[0].code};
    try {
        erstelleArbeitsblatt(nachCode, 1);
        ADD_FAILURE() << "a code without its counts";
    } catch (const EUebung& e) {
        // On a sheet the message also names the option with which the counts can be given.
        EXPECT_NE(std::string(e.what()).find("mit --haeufigkeiten angeben"), std::string::npos)
            << e.what();
    }
    nachCode.haeufigkeiten = h;
    const TArbeitsblatt wieder = erstelleArbeitsblatt(nachCode, 1);
    ASSERT_EQ(wieder.aufgaben.size(), 2u);
    EXPECT_EQ(wieder.aufgaben[0].code, blatt.aufgaben[3].code);
    EXPECT_EQ(wieder.aufgaben[1].code, blatt.aufgaben[0].code);
}

TEST(EigeneDaten, TextGibtAufgabenWieImFensterUebenAusMeinemText) {
    const std::vector<std::string> text = {"abrakadabra", "simsalabim"};
    TBlattWahl wahl;
    wahl.arten = {TAufgabenArt::Codieren, TAufgabenArt::Kennzahlen};
    // Five tasks are asked for, but the text gives one for each of the two kinds chosen.
    wahl.anzahl = 5;
    wahl.text = text;
    wahl.textName = "zauber.txt";
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 4);
    ASSERT_EQ(blatt.aufgaben.size(), 2u);
    for (const TAufgabe& a : blatt.aufgaben) {
        EXPECT_EQ(a.kopf.quelle, TQuelle::EigenerText);
        // The level was not set in wahl, so comparing with a task of level Mittel also pins down
        // the default.
        EXPECT_EQ(a.code, aufgabeAusText(a.kopf.art, TStufe::Mittel, text).code);
    }
    EXPECT_TRUE(zeigt(blatt.abschnitte.front(), "„zauber.txt“"));
    // Both lines are counted together: five a in "abrakadabra" and two in "simsalabim" make 7.
    EXPECT_TRUE(zeigt(blatt.abschnitte.front(), "a:7"));
    // Several groups from the same data would be the same.
    wahl.gruppen = 2;
    EXPECT_THROW(erstelleArbeitsblaetter(wahl, 4), EUebung);
}

} // namespace

// The command line takes every kind of the table by its name, and its
// help and its message about an unknown kind name them all, in table order.
TEST(BlattAuftrag, NenntUndNimmtJedeArtDerTabelle) {
    // Joins the short names with a comma and a blank. The same string is then used as the value of
    // --art, as the list in the message and as the end of the help line, so a kind added to the
    // table is covered without a change here.
    std::string namen;
    for (const TArt* art : alleArten())
        namen += (namen.empty() ? "" : ", ") + std::string(art->kurzname());
    // Pins two neighbours by name, because the string built from the table would otherwise only be
    // compared with itself.
    EXPECT_NE(namen.find("kanonisch, shannonfano"), std::string::npos) << namen;
    const TBlattAuftrag auftrag =
        leseBlattAuftrag(args({"--arbeitsblatt", "a.pdf", "--art", namen.c_str()}));
    // Asserted first, because the loop uses the index for both lists.
    ASSERT_EQ(auftrag.wahl.arten.size(), alleArten().size());
    for (std::size_t i = 0; i < alleArten().size(); ++i)
        EXPECT_EQ(auftrag.wahl.arten[i], alleArten()[i]->art());
    try {
        leseBlattAuftrag(args({"--arbeitsblatt", "a.pdf", "--art", "malen"}));
        ADD_FAILURE() << "accepted";
    } catch (const EUebung& e) {
        // The full stop after the names shows that the list ends there and names no kind beyond
        // the table.
        EXPECT_NE(std::string(e.what()).find("Möglich sind: " + namen + "."), std::string::npos)
            << e.what();
    }
    const std::vector<std::string> hilfe = blattHilfe();
    // Option and names must stand in the same line of the help, with the names at its end.
    EXPECT_TRUE(std::any_of(hilfe.begin(), hilfe.end(), [&](const std::string& zeile) {
        return zeile.find("--art") != std::string::npos && zeile.ends_with(namen);
    }));
}
