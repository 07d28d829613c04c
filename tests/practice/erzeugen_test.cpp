// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"
#include "practice/Arbeitsblatt.h"
#include "practice/Art.h"
#include "practice/Loesung.h"
#include "practice/Wortliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Generated tasks are checked from their settings to their printed text. Large loops build tasks
// from random counts, list words and own texts, and let bewerte grade the answer that
// musterAntwort gives for the same task, so generator, solution and grader have to agree. Other
// tests look at how often variants occur and at what is refused. The tables of pinned codes then
// fix the way from a task's settings to its code and back, with the exact tree, text and sheet
// that belong to it.
int verschiedene(const THaeufigkeiten& h) {
    int n = 0;
    for (const std::uint32_t x : h)
        n += x != 0;
    return n;
}

// The code goes into the message, so that a failing task can be built again from it. A failed
// ASSERT leaves only this helper, and the loop that called it goes on with the next task.
void istLoesbar(const TAufgabe& a) {
    const TBefund b = bewerte(a, musterAntwort(a));
    ASSERT_TRUE(b.richtig()) << a.code << ": " << text(b);
    ASSERT_EQ(text(b).rfind("Richtig", 0), 0u) << a.code << ": " << text(b);
}

} // namespace

// Over many seeds of every kind, level and tie mode: the counts fit the
// level, the tie mode holds, and the engine's own solution passes its own
// grader.
TEST(Erzeugen, everyTaskFitsItsSettingsAndIsSolvedByItsSolution) {
    // The step of 1021 takes 65 seeds, from 0 to 65344, spread over the whole 16 bit range, which
    // makes 390 tasks for each kind. The counter has to be wider than the seed: a 16 bit counter
    // would wrap round before it reached 65536 and the loop would not end.
    for (int art = 0; art < artenAnzahl(); ++art)
        for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
            for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
                for (std::uint32_t saat = 0; saat < 65536; saat += 1021) {
                    const TAufgabe a =
                        erzeugeAufgabe({static_cast<TAufgabenArt>(art), stufe, g, TQuelle::Zufall,
                                        static_cast<std::uint16_t>(saat)});
                    const int n = verschiedene(a.haeufigkeit);
                    // What is limited is the number of different characters, that is the leaves of
                    // the tree, not the length of the text.
                    ASSERT_GE(n, minZeichen(stufe)) << a.code;
                    ASSERT_LE(n, maxZeichen(stufe)) << a.code;
                    // Characters that do not occur have the count 0 and pass as well, so the whole
                    // table can be walked without a filter.
                    for (const std::uint32_t h : a.haeufigkeit)
                        ASSERT_LE(h, 20u);
                    // The comparison works both ways: a tie in a task that promises none fails,
                    // and so does a task that promises ties and has none.
                    ASSERT_EQ(hatGleichstand(a.haeufigkeit), g == TGleichstand::MitGleichstaenden)
                        << a.code;
                    istLoesbar(a);
                }
}

// Every entry of the word list, as a task of every kind.
TEST(Erzeugen, everyWordMakesSolvableTasks) {
    int benutzt = 0;
    for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden})
            for (const int index : passendeWoerter(stufe, g)) {
                // Counted once for each word and setting, outside the loop over the kinds, so that
                // the sum can be compared with the size of the list.
                ++benutzt;
                for (int art = 0; art < artenAnzahl(); ++art) {
                    // For the word list the last field of the head carries the index of the word,
                    // where a random task carries its seed.
                    const TAufgabe a =
                        erzeugeAufgabe({static_cast<TAufgabenArt>(art), stufe, g,
                                        TQuelle::Wortliste, static_cast<std::uint16_t>(index)});
                    ASSERT_EQ(a.wort, wortliste()[static_cast<std::size_t>(index)]);
                    // The counts have to be those of the word itself, so that the tree belongs to
                    // the text the student sees.
                    ASSERT_EQ(a.haeufigkeit, zaehle(a.wort));
                    istLoesbar(a);
                }
            }
    // Each entry fits exactly one level and tie mode, or none.
    EXPECT_LE(benutzt, static_cast<int>(wortliste().size()));
    // As long as no entry is counted twice, this leaves room for five entries that fit no setting.
    // A change to the list or to the limits of a level that drops more words fails here.
    EXPECT_GE(benutzt, static_cast<int>(wortliste().size()) - 5);
}

// German words always have ties once they have six characters or more;
// the list says so instead of handing out a tie.
TEST(Erzeugen, theWordListCoversWhatGermanAllows) {
    EXPECT_GE(passendeWoerter(TStufe::Leicht, TGleichstand::Eindeutig).size(), 5u);
    // With ties every level needs a choice of at least 20 words; without ties only the easy level
    // is asked for any, and the middle one is expected to have none.
    for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        EXPECT_GE(passendeWoerter(stufe, TGleichstand::MitGleichstaenden).size(), 20u);
    EXPECT_FALSE(wortVerfuegbar(TStufe::Mittel, TGleichstand::Eindeutig));
    try {
        // The refusal has to come while the head is made, before a task exists. If nothing is
        // thrown, the FAIL below reports it, and an exception of another type is not caught here
        // and fails the test as well.
        neuerKopf(TAufgabenArt::BaumBauen, TStufe::Schwer, TGleichstand::Eindeutig,
                  TQuelle::Wortliste, 1);
        FAIL();
    } catch (const EUebung& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Wortliste hat für „schwer“ kein Wort ohne Gleichstand. Bitte „mit "
                  "Gleichständen“ oder zufällige Häufigkeiten wählen.");
    }
    // The blank counts as a character and upper and lower case are apart.
    const THaeufigkeiten h = zaehle("Otto tanzt");
    EXPECT_EQ(h['O'], 1u);
    // "Otto" gives two small t and "tanzt" two more. The capital O is counted apart from the small
    // o.
    EXPECT_EQ(h['t'], 4u);
    EXPECT_EQ(h[' '], 1u);
}

// Own texts of every kind are solvable too.
TEST(Erzeugen, ownTextsMakeSolvableTasks) {
    // The texts are lists of lines. They cover the smallest case with two characters, an empty
    // first line, a tab, and the byte E4 twice, which is not valid UTF-8 and so shows that single
    // bytes are taken as characters.
    for (const std::vector<std::string>& text :
         std::vector<std::vector<std::string>>{{"ab"},
                                               {"Mississippi"},
                                               {"", "a\tb c\xE4\xE4"},
                                               {"Fischers Fritz fischt frische Fische"}}) {
        for (int art = 0; art < artenAnzahl(); ++art)
            for (const TStufe stufe : {TStufe::Leicht, TStufe::Schwer})
                istLoesbar(aufgabeAusText(static_cast<TAufgabenArt>(art), stufe, text));
    }
}

// An own text takes up to 26 different characters, as many as a task can
// show and let click; one more is refused with the count and the reason.
TEST(Erzeugen, ownTextsHaveAtMostTwentySixCharacters) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_NO_THROW(aufgabeAusText(TAufgabenArt::BaumBauen, TStufe::Schwer, {alphabet}));
    try {
        // The exclamation mark is the 27th character. Only the start of the message is compared,
        // so the count is fixed while the explanation after it may be reworded.
        aufgabeAusText(TAufgabenArt::BaumBauen, TStufe::Schwer, {alphabet + "!"});
        ADD_FAILURE() << "27 characters taken";
    } catch (const EUebung& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Ihr Text hat 27 verschiedene Zeichen.", 0), 0u)
            << e.what();
    }
}

// Both answers to "Präfixfrei?" occur, and some decoding tasks end with a
// tail that is no complete word.
TEST(Erzeugen, variantsOccurAndTailsAreIncomplete) {
    std::map<bool, int> praefixfrei;
    int mitRest = 0;
    // The seeds are fixed, so the numbers counted below are the same on each run and the limits of
    // 50 cannot fail by chance.
    for (std::uint16_t saat = 0; saat < 300; ++saat) {
        const TAufgabe p = erzeugeAufgabe({TAufgabenArt::Praefixfrei, TStufe::Mittel,
                                           TGleichstand::Eindeutig, TQuelle::Zufall, saat});
        // praefixPaar looks for two words of which one begins the other, so finding no such pair
        // means the code is prefix-free and counts under true.
        ++praefixfrei[!praefixPaar(p.praefixCode)];
        const TAufgabe d = erzeugeAufgabe({TAufgabenArt::Decodieren, TStufe::Schwer,
                                           TGleichstand::MitGleichstaenden, TQuelle::Zufall, saat});
        if (d.rest.empty())
            continue;
        ++mitRest;
        // No word begins the tail, and it begins some word.
        for (const unsigned char c : d.zeichen)
            ASSERT_NE(d.rest.compare(0, d.codes[c].size(), d.codes[c]), 0) << d.code;
        // A tail such as 10 passes if a word such as 101 exists: the word has to be longer than
        // the tail and start with it. Together with the loop above this means that decoding gets
        // stuck inside a word and yields no character.
        ASSERT_TRUE(std::any_of(d.zeichen.begin(), d.zeichen.end(), [&](unsigned char c) {
            return d.codes[c].size() > d.rest.size() &&
                   d.codes[c].compare(0, d.rest.size(), d.rest) == 0;
        }));
    }
    EXPECT_GT(praefixfrei[true], 50);
    EXPECT_GT(praefixfrei[false], 50);
    // Without this the checks on the tail could pass unseen, since tasks without a tail are
    // skipped.
    EXPECT_GT(mitRest, 50);
}

// These codes must bring back exactly these tasks in every later version:
// a change to the generator, its order of draws or the word list fails here.
TEST(Erzeugen, pinnedCodesGiveTheirTasks) {
    struct Pin {
        std::string code;
        TAufgabenKopf kopf;
        std::string baum, text, bits;
    };
    // A tree is written with its left branch first, a leaf as character and count, an inner node
    // with its sum. In the Mississippi tree i is 0, M 100, p 101 and s 11, so the text takes 3 + 1
    // + 4 + 1 + 4 + 1 + 6 + 1 = 21 bits. These are all the pinned bits, so that task has no tail.
    const std::vector<Pin> pins = {
        {"93PYHQ",
         {TAufgabenArt::BaumBauen, TStufe::Leicht, TGleichstand::Eindeutig, TQuelle::Zufall, 1},
         "('e':19 ('u':17 (('j':1 'l':2):3 'p':15):18):35):54",
         "jujpel",
         ""},
        {"3EGQ9F",
         {TAufgabenArt::Codieren, TStufe::Mittel, TGleichstand::MitGleichstaenden, TQuelle::Zufall,
          2024},
         "((('a':8 ('n':2 'h':7):9):17 'i':19):36 ('g':19 ('o':10 'm':10):20):39):75",
         "amimhhah",
         ""},
        {"9FPZA4",
         {TAufgabenArt::Decodieren, TStufe::Leicht, TGleichstand::MitGleichstaenden,
          TQuelle::Wortliste, 8 + (5u << 9)},
         "('i':4 (('M':1 'p':2):3 's':4):7):11",
         "Mississippi",
         "100011110111101011010"},
        {"WEMMZR",
         {TAufgabenArt::Packen, TStufe::Leicht, TGleichstand::Eindeutig, TQuelle::Wortliste, 0},
         "('a':3 (('b':1 'B':1):2 'r':2):4):7",
         "Barbara",
         "1010111000110"},
        {"RASUUU",
         {TAufgabenArt::FehlerFinden, TStufe::Mittel, TGleichstand::Eindeutig, TQuelle::Zufall,
          777},
         "(((('g':2 'h':4):6 'm':6):12 'p':12):24 ('v':14 'd':15):29):53",
         "vghpvmpv",
         ""},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.code);
        // Both directions are checked: the head has to give this code, and the code has to give
        // the head back. A change to the coding that was consistent in itself would still fail
        // against the fixed string.
        EXPECT_EQ(aufgabenCode(p.kopf), p.code);
        const TAufgabe a = aufgabeAusCode(p.code);
        EXPECT_EQ(a.kopf, p.kopf);
        EXPECT_EQ(alsText(a.baum), p.baum);
        EXPECT_EQ(a.text, p.text);
        // An empty string is pinned too: kinds that show no bit string have to leave bits empty.
        EXPECT_EQ(a.bits, p.bits);
    }
    // The planted error of the last one: a code word made a prefix of another.
    const TAufgabe f = aufgabeAusCode("RASUUU");
    EXPECT_EQ(f.fehler.art, TFehlerArt::NichtPraefixfrei);
    // In the pinned tree d is reached by right, right and so would be 11. The sheet for the same
    // code further down prints 0 for d, which begins the 01 of p.
    EXPECT_EQ(f.fehler.element, (TElement{TElementArt::Codewort, 'd'}));
}

namespace {

// The task section of a one-task sheet for this code, every text in order
// and table cells row by row, joined with " | ".
std::string aufgabenText(const std::string& code) {
    TBlattWahl wahl;
    wahl.codes = {code};
    const TArbeitsblatt blatt = erstelleArbeitsblatt(wahl, 0);
    std::string t;
    // Nothing is put before the first text. An empty cell still gets its separator, so a column
    // left free for writing shows up as two bars with only blanks between them, and losing such a
    // column changes the result.
    const auto haenge = [&t](const std::string& s) { t += (t.empty() ? "" : " | ") + s; };
    for (const TBlattAbschnitt& s : blatt.abschnitte) {
        // Other sections of the sheet are left out, so a change to them does not break the pinned
        // texts.
        if (s.art != TBlattAbschnitt::Art::Aufgabe)
            continue;
        haenge(s.titel);
        haenge(s.code);
        // get_if gives a null pointer for a block of another type, so each block enters at most
        // one branch. Blocks of types not named here add nothing, which means a change to them
        // goes unnoticed by this comparison.
        for (const TBlattBaustein& b : s.bausteine) {
            if (const auto* p = std::get_if<TBlattAbsatz>(&b))
                haenge(p->text);
            else if (const auto* tab = std::get_if<TBlattTabelle>(&b))
                for (const auto& zeile : tab->zeilen)
                    for (const std::string& zelle : zeile)
                        haenge(zelle);
            else if (const auto* r = std::get_if<TBlattSchreibraum>(&b))
                haenge(r->beschriftung);
        }
    }
    return t;
}

} // namespace

// Kinds are only ever appended: a code made before a kind was added still
// asks exactly the task it asked, on paper word for word.
TEST(Erzeugen, oldCodesKeepTheirTaskText) {
    struct Pin {
        TAufgabenKopf kopf;
        std::string code;
        std::string text;
    };
    // The texts hold the wording of the question as well as its values, so rewording a question
    // fails just as a changed draw does. In the sheet for RASUUU the five sums 6, 12, 24, 29 and
    // 53 add up to the 124 bits printed at its end; divided by 53 characters that is the 2,340
    // shown as mean length, and 53 * 3 gives the 159 bits of the fixed length.
    const std::vector<Pin> pins = {
        {{TAufgabenArt::BaumBauen, TStufe::Leicht, TGleichstand::Eindeutig, TQuelle::Zufall, 11},
         "ECT8V9",
         "Aufgabe 1: Baum bauen | ECT8V9 | Bauen Sie den Huffman-Baum: Verbinden Sie immer zwei "
         "Knoten mit den kleinsten Häufigkeiten, bis nur noch einer übrig ist. | f | 9 | k | 8 | r "
         "| 15 | u | 1"},
        {{TAufgabenArt::CodewoerterAblesen, TStufe::Mittel, TGleichstand::MitGleichstaenden,
          TQuelle::Zufall, 222},
         "RTEX3S",
         "Aufgabe 1: Codewörter ablesen | RTEX3S | Lesen Sie am Baum das Codewort jedes Zeichens "
         "ab: nach links 0, nach rechts 1. | d |  | g |  | h |  | i |  | j |  | y |  | z | "},
        {{TAufgabenArt::CodetabelleAngeben, TStufe::Schwer, TGleichstand::Eindeutig,
          TQuelle::Zufall, 3333},
         "3J2BZ7",
         "Aufgabe 1: Codetabelle angeben | 3J2BZ7 | Geben Sie für diese Häufigkeiten einen "
         "Huffman-Code an. | a | 6 |  | c | 13 |  | d | 18 |  | g | 9 |  | h | 1 |  | m | 16 |  | "
         "n | 16 |  | q | 5 |  | v | 10 |  | w | 18 | "},
        {{TAufgabenArt::Codieren, TStufe::Leicht, TGleichstand::MitGleichstaenden, TQuelle::Zufall,
          4444},
         "NZ9RVV",
         "Aufgabe 1: Codieren | NZ9RVV | Codieren Sie den Text mit der Codetabelle. Leerzeichen "
         "zwischen den Bits sind erlaubt. | Text: mmmmxr | m | 110 | r | 10 | x | 0 | y | 111 | "
         "Bits"},
        {{TAufgabenArt::Decodieren, TStufe::Leicht, TGleichstand::MitGleichstaenden,
          TQuelle::Wortliste, 8 + (5u << 9)},
         "9FPZA4",
         "Aufgabe 1: Decodieren | 9FPZA4 | Decodieren Sie die Bitfolge mit dem Baum. Am Ende kann "
         "ein Rest stehen, der kein vollständiges Codewort ist; er ergibt kein Zeichen. | "
         "Bitfolge: 100011110111101011010 | Zeichen"},
        {{TAufgabenArt::Kennzahlen, TStufe::Schwer, TGleichstand::MitGleichstaenden,
          TQuelle::Zufall, 5555},
         "R8MWCY",
         "Aufgabe 1: Kennzahlen | R8MWCY | Berechnen Sie die mittlere Codewortlänge L, die "
         "Entropie H und die Redundanz, gerundet auf 2 Nachkommastellen, die Effizienz in Prozent "
         "auf 1 Nachkommastelle, die Bits mit dem Huffman-Code und die Bits bei fester Länge. "
         "Effizienz und Redundanz dürfen Sie aus Ihren gerundeten Werten von L und H berechnen "
         "oder aus den ungerundeten; beides zählt. | c | 15 | 110 | g | 15 | 101 | i | 18 | 00 | q "
         "| 15 | 100 | s | 3 | 11110 | u | 6 | 11111 | v | 7 | 1110 | y | 11 | 010 | z | 13 | 011 "
         "| Mittlere Codewortlänge in Bit je Zeichen: | Entropie in Bit je Zeichen: | Effizienz in "
         "%: | Redundanz in Bit je Zeichen: | Bits mit dem Huffman-Code: | Bits bei fester Länge:"},
        {{TAufgabenArt::Praefixfrei, TStufe::Leicht, TGleichstand::Eindeutig, TQuelle::Zufall, 66},
         "TL6AAT",
         "Aufgabe 1: Präfixfrei? | TL6AAT | Ist dieser Code präfixfrei? Wenn nicht, geben Sie zwei "
         "Zeichen an, bei denen ein Codewort Anfang (Präfix) des anderen ist, oder eine Bitfolge "
         "mit zwei Lesarten. | p | 11 | s | 10 | d | 01 | m | 0 | g | 000 | Präfixfrei (ja/nein), "
         "und wenn nicht, warum:"},
        {{TAufgabenArt::FehlerFinden, TStufe::Mittel, TGleichstand::Eindeutig, TQuelle::Zufall,
          777},
         "RASUUU",
         "Aufgabe 1: Fehler finden | RASUUU | In dieser Lösung steckt genau ein Fehler. Kreisen "
         "Sie das falsche Element ein und schreiben Sie daneben, was richtig wäre. | Verbindungen "
         "in dieser Reihenfolge: | 1. 2 + 4 = 6 | 2. 6 + 6 = 12 | 3. 12 + 12 = 24 | 4. 14 + 15 = "
         "29 | 5. 24 + 29 = 53 | d | 0 | v | 10 | p | 01 | m | 001 | h | 0001 | g | 0000 | "
         "Probetext, Zeichen für Zeichen codiert: | v | 10 | g | 0000 | h | 0001 | p | 01 | v | 10 "
         "| m | 001 | p | 01 | v | 10 | Kennzahlen: | Mittlere Codewortlänge in Bit je Zeichen: "
         "2,340 | Entropie in Bit je Zeichen: 2,323 | Effizienz in %: 99,3 % | Redundanz in Bit je "
         "Zeichen: 0,017 | Bits mit dem Huffman-Code: 124 | Bits bei fester Länge: 159"},
        {{TAufgabenArt::Packen, TStufe::Schwer, TGleichstand::Eindeutig, TQuelle::Zufall, 8888},
         "T65FVT",
         "Aufgabe 1: Packen | T65FVT | Packen Sie die Bitfolge: die Werte der Gruppen zu 8 Bit "
         "(mit Füllbits) als Dezimalzahlen, die Füllziffer und die Nummern der Nullgruppen. Die "
         "Füllziffer zählt die Nullen, die an die letzte Gruppe angehängt werden, bis sie 8 Bit "
         "hat: Aus 101 wird 10100000, Füllziffer 5. Eine Nullgruppe besteht nur aus Nullen (Wert "
         "0); ihre Nummer, ab 1 gezählt, wird eigens angegeben, weil das Zeichen 0 nicht in einer "
         "gepackten Zeile stehen darf. | Bitfolge: 101000010010101010100010100110001000 | Gruppen "
         "als Dezimalzahlen: | Füllziffer: | Nummern der Nullgruppen:"},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.code);
        EXPECT_EQ(aufgabenCode(p.kopf), p.code);
        // The sheet is made from the code alone, not from the head, so this follows the way of
        // someone who types in an old code.
        EXPECT_EQ(aufgabenText(p.code), p.text);
    }
}
