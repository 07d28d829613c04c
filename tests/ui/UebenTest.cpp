// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window, driven through its controls as a student does: by
// typing a task code, answering in the fields, clicking the pictures and
// pressing "Prüfen", with the mouse and with the keyboard.
#include "tests/ui/UiTestUmgebung.h"

#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Loesung.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBefund.h"
#include "teaching/Texte.h"
#include "teaching/Zahlen.h"
#include "teaching/Zeichen.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/uebung/AntwortSeite.h"
#include "ui/uebung/FormUeben.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <set>

namespace {

// The field of a figure, by its place among the six.
QLineEdit* kennzahlFeld(QWidget* fenster, std::size_t i) {
    static const char* const kNamen[] = {"EditMittlereLaenge", "EditEntropie",   "EditEffizienz",
                                         "EditRedundanz",      "EditGesamtBits", "EditBitsFest"};
    return bauteil<QLineEdit>(fenster, kNamen[i]);
}

// A fixed code per kind of task, drawn once from the engine: the same seed
// gives the same code in every run.
std::string codeFuer(TAufgabenArt art, TStufe stufe = TStufe::Leicht,
                     TGleichstand gleichstand = TGleichstand::Eindeutig,
                     std::uint64_t zufall = 0x5eed) {
    return aufgabenCode(neuerKopf(art, stufe, gleichstand, TQuelle::Zufall, zufall));
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

class UebenTest : public FensterTest {
  protected:
    void oeffne() {
        ASSERT_TRUE(waehle("Ueben"));
        u = programm->Ueben.get();
        ASSERT_TRUE(u->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(u));
    }
    // Types the code and Enter, as a student brings a task back.
    void ladeCode(const std::string& code) {
        klickeIn(bauteil<QLineEdit>(u, "EditAufgabencode"));
        ersetze(bauteil<QLineEdit>(u, "EditAufgabencode"), qs(code) + "\n");
    }
    QString rueckmeldung() const { return bauteil<QLabel>(u, "LabelRueckmeldung")->text(); }
    bool richtig() const { return rueckmeldung().startsWith("Richtig"); }

    // The code word in the answer table's row of that character, typed
    // with F2 and Enter as a keyboard user does.
    void tippeCodewort(unsigned char zeichen, const std::string& wort) {
        QTableWidget* t = bauteil<QTableWidget>(u, "TabelleAntwort");
        for (int z = 0; z < t->rowCount(); ++z) {
            if (t->item(z, 0)->data(Qt::UserRole).toInt() != zeichen)
                continue;
            t->setFocus();
            t->setCurrentCell(z, 1);
            QTest::keyClick(t, Qt::Key_F2);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, t);
            ersetze(editor, qs(wort) + "\n");
            return;
        }
        ADD_FAILURE() << "no row " << int(zeichen);
    }
    void klickeWurzel(int platz) {
        QGraphicsView* ansicht = bauteil<QGraphicsView>(u, "AnsichtBild");
        ansicht->centerOn(u->wurzelPosition(platz));
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {},
                          ansicht->mapFromScene(u->wurzelPosition(platz)));
    }
    // Enters the answer through the page of the task's kind. Trees are
    // built by typing the places and Enter.
    void beantworte(const TAntwort& antwort) {
        std::visit([this](const auto& a) { gib(a); }, antwort);
    }
    void gib(const TAntwortBaum& a) {
        for (const auto& [x, y] : a.verbindungen) {
            klickeIn(bauteil<QLineEdit>(u, "EditVerbinden"));
            ersetze(bauteil<QLineEdit>(u, "EditVerbinden"),
                    QStringLiteral("%1 %2\n").arg(x).arg(y));
        }
    }
    void gib(const TAntwortCodes& a) {
        for (const auto& [zeichen, wort] : a.woerter)
            tippeCodewort(zeichen, wort);
    }
    void gib(const TAntwortBits& a) { ersetze(bauteil<QLineEdit>(u, "EditBits"), qs(a.eingabe)); }
    void gib(const TAntwortText& a) { ersetze(bauteil<QLineEdit>(u, "EditText"), qs(a.eingabe)); }
    void gib(const TAntwortKennzahlen& a) {
        for (std::size_t i = 0; i < a.felder.size(); ++i)
            ersetze(kennzahlFeld(u, i), qs(a.felder[i]));
    }
    void gib(const TAntwortPraefix& a) {
        QTest::mouseClick(*a.praefixfrei ? bauteil<QRadioButton>(u, "RadioPraefixfrei")
                                         : bauteil<QRadioButton>(u, "RadioNichtPraefixfrei"),
                          Qt::LeftButton);
        ersetze(bauteil<QLineEdit>(u, "EditZeuge"), qs(a.zeuge));
    }
    void gib(const TAntwortFehler& a) {
        const std::vector<TElement> e = u->aufgabe().ausarbeitung.elemente();
        const auto zeile = std::find(e.begin(), e.end(), *a.auswahl) - e.begin();
        // By keyboard: to the end and the top, which selects there, then
        // down to the element.
        bauteil<QListWidget>(u, "ListeElemente")->setFocus();
        QTest::keyClick(bauteil<QListWidget>(u, "ListeElemente"), Qt::Key_End);
        QTest::keyClick(bauteil<QListWidget>(u, "ListeElemente"), Qt::Key_Home);
        for (auto i = 0; i < zeile; ++i)
            QTest::keyClick(bauteil<QListWidget>(u, "ListeElemente"), Qt::Key_Down);
    }
    void gib(const TAntwortPacken& a) {
        ersetze(bauteil<QLineEdit>(u, "EditGruppen"), qs(a.gruppen));
        ersetze(bauteil<QLineEdit>(u, "EditFuellziffer"), qs(a.fuellziffer));
        ersetze(bauteil<QLineEdit>(u, "EditPositionen"), qs(a.positionen));
    }
    void gib(const TAntwortVergleich& a) {
        ersetze(bauteil<QLineEdit>(u, "EditFano"), qs(a.fano));
        ersetze(bauteil<QLineEdit>(u, "EditHuffman"), qs(a.huffman));
        if (!a.kuerzer)
            return;
        const char* knopf = *a.kuerzer == TKuerzer::ShannonFano ? "RadioFanoKuerzer"
                            : *a.kuerzer == TKuerzer::Huffman   ? "RadioHuffmanKuerzer"
                                                                : "RadioGleichLang";
        QTest::mouseClick(bauteil<QRadioButton>(u, knopf), Qt::LeftButton);
    }

    FormUeben* u = nullptr;
};

} // namespace

TEST_F(UebenTest, menuCommandOpensTheWindowWithItsChoosers) {
    EXPECT_TRUE(f1->Ueben->isEnabled());
    EXPECT_EQ(f1->Ueben->text(), "Üb&en");
    oeffne();
    EXPECT_EQ(u->objectName(), "FormUeben");
    EXPECT_EQ(u->windowTitle(), "Üben");
    const auto eintraege = [](const QComboBox* box) {
        QStringList liste;
        for (int i = 0; i < box->count(); ++i)
            liste << box->itemText(i);
        return liste;
    };
    EXPECT_EQ(eintraege(bauteil<QComboBox>(u, "AuswahlAufgabe")),
              QStringList({"Baum bauen", "Codewörter ablesen", "Codetabelle angeben", "Codieren",
                           "Decodieren", "Kennzahlen", "Präfixfrei?", "Fehler finden", "Packen",
                           "Kanonischer Code", "Shannon-Fano und Huffman"}));
    EXPECT_EQ(eintraege(bauteil<QComboBox>(u, "AuswahlStufe")),
              QStringList({"leicht", "mittel", "schwer"}));
    EXPECT_EQ(eintraege(bauteil<QComboBox>(u, "AuswahlGleichstand")),
              QStringList({"Baumform eindeutig", "mit Gleichständen"}));
    EXPECT_EQ(eintraege(bauteil<QComboBox>(u, "AuswahlQuelle")).last(), "aus meinem Text");
    EXPECT_EQ(bauteil<QPushButton>(u, "BtnNeueAufgabe")->text(), "Neue Aufgabe");
    EXPECT_EQ(bauteil<QPushButton>(u, "BtnPruefen")->text(), "Prüfen");
    EXPECT_EQ(bauteil<QPushButton>(u, "BtnLoesung")->text(), "Lösung zeigen");
    // A task is on show from the start, with its code.
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditAufgabencode")->text().size(), 6);
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditAufgabencode")->text(), qs(u->aufgabe().code));
}

// The independent check's way in: a typed code, and the counts read from
// the task table by its column captions.
TEST_F(UebenTest, typedCodeBringsBackTheExactTask) {
    oeffne();
    for (const TArt* beschreibung : alleArten()) {
        const TAufgabenArt art = beschreibung->art();
        for (const TStufe stufe : {TStufe::Leicht, TStufe::Schwer}) {
            const std::string code = codeFuer(art, stufe);
            SCOPED_TRACE(code);
            ladeCode(code);
            const TAufgabe erwartet = aufgabeAusCode(code);
            ASSERT_EQ(u->aufgabe().code, code);
            EXPECT_EQ(bauteil<QComboBox>(u, "AuswahlAufgabe")->currentIndex(),
                      static_cast<int>(art));
            EXPECT_EQ(bauteil<QComboBox>(u, "AuswahlStufe")->currentIndex(),
                      static_cast<int>(stufe));
            QTableWidget* t = bauteil<QTableWidget>(u, "TabelleAufgabe");
            ASSERT_GE(t->columnCount(), 2);
            EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "Zeichen");
            EXPECT_EQ(t->horizontalHeaderItem(1)->text(), "Häufigkeit");
            std::map<std::string, std::uint32_t> gelesen, gezaehlt;
            for (int z = 0; z < t->rowCount(); ++z)
                gelesen[t->item(z, 0)->text().toStdString()] = t->item(z, 1)->text().toUInt();
            const std::vector<unsigned char>& zeichenListe =
                art == TAufgabenArt::Praefixfrei ? std::vector<unsigned char>{} : erwartet.zeichen;
            for (const unsigned char c : zeichenListe)
                gezaehlt[zeichen::sichtbar(c)] = erwartet.haeufigkeit[c];
            if (art != TAufgabenArt::Praefixfrei)
                EXPECT_EQ(gelesen, gezaehlt);
            else
                EXPECT_EQ(t->rowCount(), static_cast<int>(erwartet.praefixCode.size()));
        }
    }
}

TEST_F(UebenTest, nonexistentCodeGetsTheGermanMessageAndKeepsTheTask) {
    oeffne();
    const std::string code = codeFuer(TAufgabenArt::Codieren);
    ladeCode(code);
    for (const char* falsch : {"ABC", "AAAAA1", "ZZZZZZ"}) {
        SCOPED_TRACE(falsch);
        desktop->fehler.clear();
        std::string meldung;
        try {
            aufgabeAusCode(falsch);
        } catch (const EUebung& e) {
            meldung = e.what();
        }
        ASSERT_FALSE(meldung.empty());
        ladeCode(falsch);
        EXPECT_EQ(desktop->fehler, std::vector<std::string>{meldung});
        EXPECT_EQ(u->aufgabe().code, code);
    }
}

// Every kind: the right answer typed into the window is "Richtig", and a
// typical wrong one is named with the grader's sentence.
TEST_F(UebenTest, rightAnswerIsRichtigAndTypicalMistakeIsNamed) {
    oeffne();
    struct Fall {
        TAufgabenArt art;
        // A typical mistake made from the right answer.
        std::function<TAntwort(const TAufgabe&, TAntwort)> falsch;
        const char* wort; // a word of the sentence naming the failure
    };
    const auto tausche = [](std::string bits) {
        for (char& b : bits)
            b = b == '0' ? '1' : b == '1' ? '0' : b;
        return bits;
    };
    const Fall faelle[] = {
        {TAufgabenArt::CodewoerterAblesen,
         [&](const TAufgabe&, TAntwort a) {
             auto& c = std::get<TAntwortCodes>(a);
             c.woerter.front().second = tausche(c.woerter.front().second);
             return a;
         },
         "Das Codewort von"},
        {TAufgabenArt::CodetabelleAngeben,
         [](const TAufgabe&, TAntwort a) {
             auto& c = std::get<TAntwortCodes>(a);
             c.woerter[0].second = "0";
             c.woerter[1].second = "01";
             return a;
         },
         "Anfang von"},
        {TAufgabenArt::Codieren,
         [](const TAufgabe&, TAntwort a) {
             std::get<TAntwortBits>(a).eingabe.pop_back();
             return a;
         },
         "Es fehlt ein Bit"},
        {TAufgabenArt::Decodieren,
         [](const TAufgabe&, TAntwort a) {
             std::string& t = std::get<TAntwortText>(a).eingabe;
             t = t.substr(0, t.size() - 1);
             return a;
         },
         "Es fehlen Zeichen"},
        {TAufgabenArt::Kennzahlen,
         [](const TAufgabe& aufgabe, TAntwort a) {
             // The entropy computed with ln instead of log₂.
             std::get<TAntwortKennzahlen>(a).felder[1] =
                 dezimal(aufgabe.kennwerte.entropie * std::log(2.0), aufgabe.stellen);
             return a;
         },
         "ln"},
        {TAufgabenArt::Praefixfrei,
         [](const TAufgabe&, TAntwort a) {
             auto& p = std::get<TAntwortPraefix>(a);
             p.praefixfrei = !*p.praefixfrei;
             p.zeuge.clear();
             return a;
         },
         "präfixfrei"},
        {TAufgabenArt::FehlerFinden,
         [](const TAufgabe& aufgabe, TAntwort a) {
             const std::vector<TElement> e = aufgabe.ausarbeitung.elemente();
             auto& f = std::get<TAntwortFehler>(a);
             f.auswahl = *f.auswahl == e.front() ? e.back() : e.front();
             return a;
         },
         "Das stimmt. Der Fehler steckt an einer anderen Stelle."},
        {TAufgabenArt::Packen,
         [](const TAufgabe&, TAntwort a) {
             auto& p = std::get<TAntwortPacken>(a);
             p.fuellziffer = p.fuellziffer == "1" ? "2" : "1";
             return a;
         },
         "Die Füllziffer ist"},
        {TAufgabenArt::KanonischerCode,
         [&](const TAufgabe&, TAntwort a) {
             for (auto& [zeichen, wort] : std::get<TAntwortCodes>(a).woerter)
                 wort = tausche(wort);
             return a;
         },
         "Alle Nullen und Einsen sind vertauscht"},
        {TAufgabenArt::ShannonFano,
         [](const TAufgabe&, TAntwort a) {
             std::get<TAntwortVergleich>(a).kuerzer = TKuerzer::ShannonFano;
             return a;
         },
         "Shannon-Fano ist nie kürzer"},
    };
    for (const Fall& fall : faelle) {
        for (const TStufe stufe : {TStufe::Leicht, TStufe::Mittel}) {
            const std::string code = codeFuer(fall.art, stufe);
            SCOPED_TRACE(code);
            ladeCode(code);
            const TAufgabe aufgabe = u->aufgabe();
            const TAntwort muster = musterAntwort(aufgabe);
            beantworte(muster);
            ASSERT_TRUE(druecke(u, "BtnPruefen"));
            EXPECT_TRUE(richtig()) << rueckmeldung().toStdString();

            ladeCode(code);
            const TAntwort falsch = fall.falsch(aufgabe, muster);
            beantworte(falsch);
            ASSERT_TRUE(druecke(u, "BtnPruefen"));
            EXPECT_FALSE(richtig()) << rueckmeldung().toStdString();
            EXPECT_EQ(rueckmeldung(), qs(text(bewerte(aufgabe, falsch))));
            EXPECT_TRUE(rueckmeldung().contains(QString::fromUtf8(fall.wort)))
                << rueckmeldung().toStdString();
        }
    }
}

TEST_F(UebenTest, treeIsBuiltByKeyboardAndByMouseAndAWrongMergeIsRefused) {
    oeffne();
    for (const TGleichstand g : {TGleichstand::Eindeutig, TGleichstand::MitGleichstaenden}) {
        const std::string code = codeFuer(TAufgabenArt::BaumBauen, TStufe::Mittel, g);
        SCOPED_TRACE(code);
        ladeCode(code);
        const TAufgabe aufgabe = u->aufgabe();
        const auto merges = std::get<TAntwortBaum>(musterAntwort(aufgabe)).verbindungen;
        EXPECT_FALSE(bauteil<QPushButton>(u, "BtnRueckgaengig")->isEnabled());
        const unsigned versuche = u->bilanz().versuche(TAufgabenArt::BaumBauen);
        const unsigned richtige = u->bilanz().richtig(TAufgabenArt::BaumBauen);

        // The largest weight stands last; with the first it is no minimal pair.
        const int n = static_cast<int>(aufgabe.zeichen.size());
        klickeIn(bauteil<QLineEdit>(u, "EditVerbinden"));
        ersetze(bauteil<QLineEdit>(u, "EditVerbinden"), QStringLiteral("1,%1\n").arg(n));
        EXPECT_TRUE(rueckmeldung().contains("nicht minimal")) << rueckmeldung().toStdString();
        // A refused merge is a wrong first check, as in every other kind.
        EXPECT_EQ(u->bilanz().versuche(TAufgabenArt::BaumBauen), versuche + 1);
        EXPECT_EQ(u->bilanz().richtig(TAufgabenArt::BaumBauen), richtige);

        // "Prüfen" before the end says it is not done, and counts no more.
        ASSERT_TRUE(druecke(u, "BtnPruefen"));
        EXPECT_FALSE(richtig());
        EXPECT_EQ(u->bilanz().versuche(TAufgabenArt::BaumBauen), versuche + 1);

        // By mouse: one root, then the other.
        for (std::size_t i = 0; i + 1 < merges.size(); ++i) {
            klickeWurzel(merges[i].first);
            klickeWurzel(merges[i].second);
            EXPECT_TRUE(bauteil<QPushButton>(u, "BtnRueckgaengig")->isEnabled());
        }
        // The undo takes the last merge back; it is made again by keyboard.
        ASSERT_TRUE(druecke(u, "BtnRueckgaengig"));
        const auto [a, b] = merges[merges.size() - 2];
        klickeIn(bauteil<QLineEdit>(u, "EditVerbinden"));
        ersetze(bauteil<QLineEdit>(u, "EditVerbinden"), QStringLiteral("%1 %2\n").arg(a).arg(b));
        ersetze(bauteil<QLineEdit>(u, "EditVerbinden"),
                QStringLiteral("%1 %2").arg(merges.back().first).arg(merges.back().second));
        ASSERT_TRUE(druecke(u, "BtnVerbinden"));
        // The last merge itself says "Richtig", with the bits.
        EXPECT_TRUE(richtig()) << rueckmeldung().toStdString();
        ASSERT_TRUE(druecke(u, "BtnPruefen"));
        EXPECT_TRUE(richtig());
        // The task counted once, with its first, wrong check.
        EXPECT_EQ(u->bilanz().versuche(TAufgabenArt::BaumBauen), versuche + 1);
        EXPECT_EQ(u->bilanz().richtig(TAufgabenArt::BaumBauen), richtige);
    }
}

// Another choice at a tie is right too; the program's own tree is drawn
// beside the student's, with its bits.
TEST_F(UebenTest, anotherTreeAtATieIsRightAndTheProgramsTreeStandsBeside) {
    oeffne();
    std::optional<std::pair<std::string, std::vector<std::pair<int, int>>>> fall;
    for (std::uint64_t saat = 1; saat < 200 && !fall; ++saat) {
        const std::string code = codeFuer(TAufgabenArt::BaumBauen, TStufe::Mittel,
                                          TGleichstand::MitGleichstaenden, saat);
        const TAufgabe aufgabe = aufgabeAusCode(code);
        // Always the accepted pair furthest right: at a tie, other nodes
        // than the program's.
        TBaumBau bau(aufgabe.haeufigkeit);
        std::vector<std::pair<int, int>> zuege;
        while (!bau.fertig()) {
            const int n = static_cast<int>(bau.liste().size());
            bool verbunden = false;
            for (int a = n; a >= 1 && !verbunden; --a)
                for (int b = a - 1; b >= 1 && !verbunden; --b)
                    if (bau.verbinde(a, b).richtig()) {
                        zuege.emplace_back(a, b);
                        verbunden = true;
                    }
            ASSERT_TRUE(verbunden);
        }
        if (!std::get<TBefundVerbinden>(bau.stand(aufgabe.baum).fakten).wieProgramm)
            fall = std::pair(code, zuege);
    }
    ASSERT_TRUE(fall);
    SCOPED_TRACE(fall->first);
    ladeCode(fall->first);
    for (const auto& [a, b] : fall->second) {
        klickeWurzel(a);
        klickeWurzel(b);
    }
    EXPECT_TRUE(richtig()) << rueckmeldung().toStdString();
    QStringList titel;
    for (QGraphicsItem* item : bauteil<QGraphicsView>(u, "AnsichtBild")->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            if (t->text().contains("Bit"))
                titel << t->text();
    titel.sort();
    const std::uint64_t bits = gesamtBits(u->aufgabe().baum);
    EXPECT_EQ(titel, QStringList({QStringLiteral("Baum des Programms: %1 Bit").arg(bits),
                                  QStringLiteral("Ihr Baum: %1 Bit").arg(bits)}));
}

// The place of a mistake is marked where the task shows it.
TEST_F(UebenTest, mistakesAreMarkedInTheGivenLineAndTheTypedBits) {
    oeffne();
    ladeCode(codeFuer(TAufgabenArt::Codieren));
    std::string bits = std::get<TAntwortBits>(musterAntwort(u->aufgabe())).eingabe;
    bits[0] = bits[0] == '0' ? '1' : '0';
    ersetze(bauteil<QLineEdit>(u, "EditBits"), qs(bits));
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_FALSE(richtig());
    // The first character of the text, and the bits typed in its place.
    EXPECT_TRUE(bauteil<QLabel>(u, "LabelGegeben")->text().contains("<span"))
        << bauteil<QLabel>(u, "LabelGegeben")->text().toStdString();
    EXPECT_TRUE(bauteil<QLineEdit>(u, "EditBits")->hasSelectedText());
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditBits")->selectionStart(), 0);

    // L2VAX6, "dabasb" as the student grouped it, a bit lost in "b": the
    // third character and exactly its typed group are marked.
    ladeCode("L2VAX6");
    ersetze(bauteil<QLineEdit>(u, "EditBits"), "000 11 0 11 10 01");
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_TRUE(
        rueckmeldung().startsWith(QStringLiteral("Zeichen 3 („b“): erwartet 01, getippt 0.")))
        << rueckmeldung().toStdString();
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditBits")->selectedText(), "0");
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditBits")->selectionStart(), 7);
    EXPECT_TRUE(bauteil<QLabel>(u, "LabelGegeben")->text().contains(">b</span>"))
        << bauteil<QLabel>(u, "LabelGegeben")->text().toStdString();

    ladeCode(codeFuer(TAufgabenArt::Packen));
    EXPECT_FALSE(bauteil<QLabel>(u, "LabelGegeben")->text().contains("<span"));
    const auto packen = std::get<TAntwortPacken>(musterAntwort(u->aufgabe()));
    ersetze(bauteil<QLineEdit>(u, "EditGruppen"), qs(packen.gruppen) + " 7");
    ersetze(bauteil<QLineEdit>(u, "EditFuellziffer"), qs(packen.fuellziffer));
    ersetze(bauteil<QLineEdit>(u, "EditPositionen"), qs(packen.positionen));
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_FALSE(richtig());
}

TEST_F(UebenTest, undoRestoresTheWorkList) {
    oeffne();
    ladeCode(codeFuer(TAufgabenArt::BaumBauen));
    const auto merges = std::get<TAntwortBaum>(musterAntwort(u->aufgabe())).verbindungen;
    const std::size_t wurzeln = u->aufgabe().zeichen.size();
    const auto zahlDerWurzeln = [this] {
        for (int p = 1;; ++p) {
            try {
                u->wurzelPosition(p);
            } catch (const std::out_of_range&) {
                return p - 1;
            }
        }
    };
    EXPECT_EQ(zahlDerWurzeln(), static_cast<int>(wurzeln));
    klickeIn(bauteil<QLineEdit>(u, "EditVerbinden"));
    ersetze(bauteil<QLineEdit>(u, "EditVerbinden"),
            QStringLiteral("%1 %2\n").arg(merges[0].first).arg(merges[0].second));
    EXPECT_EQ(zahlDerWurzeln(), static_cast<int>(wurzeln) - 1);
    ASSERT_TRUE(druecke(u, "BtnRueckgaengig"));
    EXPECT_EQ(zahlDerWurzeln(), static_cast<int>(wurzeln));
    EXPECT_FALSE(bauteil<QPushButton>(u, "BtnRueckgaengig")->isEnabled());
}

TEST_F(UebenTest, tallyCountsEachTaskOnceWithItsFirstCheck) {
    oeffne();
    const std::string code = codeFuer(TAufgabenArt::Codieren);
    ladeCode(code);
    EXPECT_EQ(bauteil<QLabel>(u, "LabelBilanz")->text(), "Richtig: 0 von 0");
    beantworte(musterAntwort(u->aufgabe()));
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_EQ(bauteil<QLabel>(u, "LabelBilanz")->text(), "Richtig: 1 von 1");
    ladeCode(codeFuer(TAufgabenArt::Codieren, TStufe::Mittel));
    ersetze(bauteil<QLineEdit>(u, "EditBits"), "0");
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_EQ(bauteil<QLabel>(u, "LabelBilanz")->text(), "Richtig: 1 von 2");
    // A solution looked at before checking counts as not solved.
    ladeCode(codeFuer(TAufgabenArt::Codieren, TStufe::Schwer));
    ASSERT_TRUE(druecke(u, "BtnLoesung"));
    EXPECT_EQ(bauteil<QLabel>(u, "LabelBilanz")->text(), "Richtig: 1 von 3");
    // Each kind has its own tally.
    ladeCode(codeFuer(TAufgabenArt::Decodieren));
    EXPECT_EQ(bauteil<QLabel>(u, "LabelBilanz")->text(), "Richtig: 0 von 0");
}

// The window shows the worksheet's own solution section: every paragraph
// and every table row of it, in its order, and the tree in the picture.
TEST_F(UebenTest, solutionShowsTheWorksheetsSolutionSection) {
    oeffne();
    for (const TArt* art : alleArten()) {
        ladeCode(codeFuer(art->art()));
        SCOPED_TRACE(u->aufgabe().code);
        QTextBrowser* loesung = bauteil<QTextBrowser>(u, "TextLoesung");
        EXPECT_FALSE(loesung->isVisible());
        ASSERT_TRUE(druecke(u, "BtnLoesung"));
        EXPECT_TRUE(loesung->isVisible());
        const TBlattAbschnitt abschnitt =
            loesungsAbschnitt(u->aufgabe(), musterAntwort(u->aufgabe()));
        const QString text = loesung->toPlainText();
        qsizetype ab = 0;
        int teile = 0;
        const auto folgt = [&](const std::string& stueck) {
            const qsizetype i = text.indexOf(qs(stueck), ab);
            EXPECT_GE(i, 0) << stueck << " not after " << ab << " in\n" << text.toStdString();
            if (i >= 0)
                ab = i + static_cast<qsizetype>(qs(stueck).size());
            ++teile;
        };
        for (const TBlattBaustein& b : abschnitt.bausteine) {
            if (const auto* absatz = std::get_if<TBlattAbsatz>(&b))
                folgt(absatz->text);
            if (const auto* tabelle = std::get_if<TBlattTabelle>(&b))
                for (const std::vector<std::string>& zeile : tabelle->zeilen)
                    for (const std::string& zelle : zeile)
                        folgt(zelle);
        }
        EXPECT_GT(teile, 0);
    }
}

TEST_F(UebenTest, enterChecksAndEscapeCloses) {
    oeffne();
    ladeCode(codeFuer(TAufgabenArt::Codieren));
    klickeIn(bauteil<QLineEdit>(u, "EditBits"));
    tippe(bauteil<QLineEdit>(u, "EditBits"),
          qs(std::get<TAntwortBits>(musterAntwort(u->aufgabe())).eingabe) + "\n");
    EXPECT_TRUE(richtig());
    // Enter in the code field loads, and does not check.
    ladeCode(codeFuer(TAufgabenArt::Decodieren));
    EXPECT_TRUE(rueckmeldung().isEmpty());
    QTest::keyClick(bauteil<QLineEdit>(u, "EditText"), Qt::Key_Escape);
    EXPECT_FALSE(u->isVisible());
}

TEST_F(UebenTest, tabReachesEveryControlOfEachKind) {
    oeffne();
    const std::vector<const char*> kopf{"AuswahlAufgabe", "AuswahlStufe",   "AuswahlGleichstand",
                                        "AuswahlQuelle",  "BtnNeueAufgabe", "EditAufgabencode",
                                        "TabelleAufgabe"};
    const std::vector<std::pair<TAufgabenArt, std::vector<const char*>>> seiten{
        {TAufgabenArt::BaumBauen, {"EditVerbinden", "BtnVerbinden"}},
        {TAufgabenArt::CodetabelleAngeben, {"TabelleAntwort"}},
        {TAufgabenArt::Codieren, {"EditBits"}},
        {TAufgabenArt::Decodieren, {"EditText"}},
        {TAufgabenArt::Kennzahlen,
         {"EditMittlereLaenge", "EditEntropie", "EditEffizienz", "EditRedundanz", "EditGesamtBits",
          "EditBitsFest"}},
        {TAufgabenArt::Praefixfrei, {"RadioPraefixfrei", "EditZeuge"}},
        {TAufgabenArt::FehlerFinden, {"ListeElemente"}},
        {TAufgabenArt::Packen, {"EditGruppen", "EditFuellziffer", "EditPositionen"}},
        {TAufgabenArt::KanonischerCode, {"TabelleAntwort"}},
        {TAufgabenArt::ShannonFano, {"EditFano", "EditHuffman", "RadioFanoKuerzer"}}};
    for (const auto& [art, felder] : seiten) {
        ladeCode(codeFuer(art));
        std::vector<const char*> erwartet = kopf;
        erwartet.insert(erwartet.end(), felder.begin(), felder.end());
        // "Bilanz speichern …" and "Bilanz zurücksetzen" wait for a first check.
        erwartet.insert(erwartet.end(),
                        {"BtnPruefen", "BtnLoesung", "BtnArbeitsblatt", "EditName"});
        bauteil<QComboBox>(u, "AuswahlAufgabe")->setFocus();
        QStringList reihe{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == bauteil<QComboBox>(u, "AuswahlAufgabe"))
                break;
            reihe << QApplication::focusWidget()->objectName();
        }
        QStringList soll;
        for (const char* name : erwartet)
            soll << QString::fromLatin1(name);
        EXPECT_EQ(reihe, soll) << name(art);
    }
}

// After "Codieren", a task from the input memo: its code brings it back
// only with the same text, and says so.
TEST_F(UebenTest, ownTextTaskAfterCodieren) {
    codieren("abracadabra");
    oeffne();
    bauteil<QComboBox>(u, "AuswahlAufgabe")
        ->setCurrentIndex(static_cast<int>(TAufgabenArt::CodetabelleAngeben));
    bauteil<QComboBox>(u, "AuswahlQuelle")->setFocus();
    QTest::keyClick(bauteil<QComboBox>(u, "AuswahlQuelle"), Qt::Key_End);
    ASSERT_EQ(bauteil<QComboBox>(u, "AuswahlQuelle")->currentText(), "aus meinem Text");
    // The text brings its own ties: the choice would do nothing.
    EXPECT_FALSE(bauteil<QComboBox>(u, "AuswahlGleichstand")->isEnabled());
    ASSERT_TRUE(druecke(u, "BtnNeueAufgabe"));
    ASSERT_TRUE(desktop->fehler.empty());
    const TAufgabe aufgabe = u->aufgabe();
    EXPECT_EQ(aufgabe.kopf.quelle, TQuelle::EigenerText);
    EXPECT_EQ(aufgabe.haeufigkeit['a'], 5u);
    EXPECT_EQ(bauteil<QTableWidget>(u, "TabelleAufgabe")->rowCount(), 5);
    EXPECT_TRUE(bauteil<QLabel>(u, "LabelCodeHinweis")->text().contains("Code allein"))
        << bauteil<QLabel>(u, "LabelCodeHinweis")->text().toStdString();
    beantworte(musterAntwort(aufgabe));
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_TRUE(richtig());

    // The same text brings the task back; another text is refused.
    ladeCode(aufgabe.code);
    EXPECT_TRUE(desktop->fehler.empty());
    EXPECT_EQ(u->aufgabe().haeufigkeit, aufgabe.haeufigkeit);
    eingeben("Hallo Welt");
    ladeCode(aufgabe.code);
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_EQ(desktop->fehler.front(), text(TUebungsFehler::AndererText, aufgabe.code));
}

// A character that code page 1252 lacks would cut the text short: the
// task is refused with the character named.
TEST_F(UebenTest, ownTextWithACharacterOutsideTheCodePageIsRefused) {
    oeffne();
    const std::string vorher = u->aufgabe().code;
    eingeben(QStringLiteral("abc\u03A9"));
    bauteil<QComboBox>(u, "AuswahlQuelle")->setCurrentIndex(static_cast<int>(TQuelle::EigenerText));
    ASSERT_TRUE(druecke(u, "BtnNeueAufgabe"));
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_NE(desktop->fehler.front().find("„Ω“"), std::string::npos) << desktop->fehler.front();
    EXPECT_EQ(u->aufgabe().code, vorher);
}

// A mark that turns text round is named visibly, and turns nothing round.
TEST_F(UebenTest, anInvisibleMarkInAnOwnTextIsQuotedVisibly) {
    oeffne();
    eingeben(QStringLiteral("ab\u202Ecd"));
    bauteil<QComboBox>(u, "AuswahlQuelle")->setCurrentIndex(static_cast<int>(TQuelle::EigenerText));
    ASSERT_TRUE(druecke(u, "BtnNeueAufgabe"));
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_NE(desktop->fehler.front().find("„⟨U+202E⟩“"), std::string::npos)
        << desktop->fehler.front();
    EXPECT_EQ(desktop->fehler.front().find("\u202E"), std::string::npos);
}

// "Fehler finden" by mouse: a click on the wrong element in the list.
TEST_F(UebenTest, errorIsFoundByClickingItsElement) {
    oeffne();
    for (const TStufe stufe : {TStufe::Leicht, TStufe::Schwer}) {
        ladeCode(codeFuer(TAufgabenArt::FehlerFinden, stufe));
        const TAufgabe& aufgabe = u->aufgabe();
        const std::vector<TElement> e = aufgabe.ausarbeitung.elemente();
        const auto zeile =
            static_cast<int>(std::find(e.begin(), e.end(), aufgabe.fehler.element) - e.begin());
        ASSERT_LT(zeile, bauteil<QListWidget>(u, "ListeElemente")->count());
        // Nothing chosen yet is no answer, and no attempt.
        const unsigned versuche = u->bilanz().versuche(TAufgabenArt::FehlerFinden);
        ASSERT_TRUE(druecke(u, "BtnPruefen"));
        EXPECT_FALSE(richtig());
        EXPECT_EQ(u->bilanz().versuche(TAufgabenArt::FehlerFinden), versuche);
        QListWidgetItem* item = bauteil<QListWidget>(u, "ListeElemente")->item(zeile);
        bauteil<QListWidget>(u, "ListeElemente")->scrollToItem(item);
        QTest::mouseClick(bauteil<QListWidget>(u, "ListeElemente")->viewport(), Qt::LeftButton, {},
                          bauteil<QListWidget>(u, "ListeElemente")->visualItemRect(item).center());
        ASSERT_TRUE(druecke(u, "BtnPruefen"));
        EXPECT_TRUE(richtig()) << rueckmeldung().toStdString();
        EXPECT_EQ(rueckmeldung(), qs(text(*loesung(aufgabe).erklaerung)));
        EXPECT_EQ(u->bilanz().versuche(TAufgabenArt::FehlerFinden), versuche + 1);
    }
}

// A refused code changes nothing: not the verdict, not the tally, not the
// task, and the field shows the task's own code again. Enter in the code
// field never checks the answer, even while the message box is open.
TEST_F(UebenTest, aRefusedCodeChangesNothing) {
    oeffne();
    ladeCode(codeFuer(TAufgabenArt::Codieren, TStufe::Mittel));
    const std::string code = u->aufgabe().code;
    const unsigned versuche = u->bilanz().versuche(TAufgabenArt::Codieren);
    ersetze(bauteil<QLineEdit>(u, "EditBits"), "0");
    desktop->fehler.clear();
    ladeCode("FD49CF");
    ASSERT_EQ(desktop->fehler.size(), 1u);
    EXPECT_TRUE(rueckmeldung().isEmpty()) << rueckmeldung().toStdString();
    EXPECT_EQ(u->bilanz().versuche(TAufgabenArt::Codieren), versuche);
    EXPECT_EQ(u->aufgabe().code, code);
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditAufgabencode")->text(), qs(code));
    EXPECT_EQ(bauteil<QLineEdit>(u, "EditBits")->text(), "0");
}

// A long answer is quoted short, and the window never grows for it.
TEST_F(UebenTest, aLongAnswerNeitherWidensTheWindowNorFillsTheVerdict) {
    oeffne();
    const QString lang(5000, QLatin1Char('1'));
    ladeCode(codeFuer(TAufgabenArt::BaumBauen));
    const int breite = u->width();
    klickeIn(bauteil<QLineEdit>(u, "EditVerbinden"));
    ersetzeDurchEinfuegen(bauteil<QLineEdit>(u, "EditVerbinden"), lang);
    QTest::keyClick(bauteil<QLineEdit>(u, "EditVerbinden"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(rueckmeldung().contains("nicht zwei Nummern")) << rueckmeldung().toStdString();
    EXPECT_LT(rueckmeldung().size(), 200);
    EXPECT_LE(u->width(), breite);
    EXPECT_TRUE(bauteil<QPushButton>(u, "BtnVerbinden")->isVisible());

    ladeCode(codeFuer(TAufgabenArt::CodewoerterAblesen));
    tippeCodewort(u->aufgabe().zeichen.front(), lang.toStdString());
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    QApplication::processEvents();
    EXPECT_FALSE(richtig());
    EXPECT_LT(rueckmeldung().size(), 300) << rueckmeldung().toStdString();
    EXPECT_LE(u->width(), breite);
}

// "Kanonischer Code" shows the lengths in a column beside the counts; a
// word typed wrong marks its row in the answer table.
TEST_F(UebenTest, canonicalCodeShowsTheLengthsAndMarksTheWrongWord) {
    oeffne();
    ladeCode(codeFuer(TAufgabenArt::KanonischerCode, TStufe::Mittel));
    const TAufgabe aufgabe = u->aufgabe();
    QTableWidget* tabelle = bauteil<QTableWidget>(u, "TabelleAufgabe");
    ASSERT_EQ(tabelle->columnCount(), 3);
    EXPECT_EQ(tabelle->horizontalHeaderItem(2)->text(), QStringLiteral("Länge"));
    const std::vector<std::uint32_t> laengen = artVon(aufgabe.kopf.art).gezeigteLaengen(aufgabe);
    ASSERT_EQ(tabelle->rowCount(), static_cast<int>(laengen.size()));
    for (int z = 0; z < tabelle->rowCount(); ++z)
        EXPECT_EQ(tabelle->item(z, 2)->text(),
                  QString::number(laengen[static_cast<std::size_t>(z)]));

    // The right answer, with the last word one bit too short.
    TAntwortCodes antwort = std::get<TAntwortCodes>(musterAntwort(aufgabe));
    antwort.woerter.back().second.pop_back();
    gib(antwort);
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_EQ(rueckmeldung(), qs(text(bewerte(aufgabe, antwort))));
    EXPECT_TRUE(rueckmeldung().contains(QStringLiteral("gegeben ist die Länge")))
        << rueckmeldung().toStdString();
    QTableWidget* antworten = bauteil<QTableWidget>(u, "TabelleAntwort");
    const int letzte = antworten->rowCount() - 1;
    EXPECT_EQ(antworten->item(letzte, 1)->background().color(), markenFarbe());
    EXPECT_NE(antworten->item(0, 1)->background().color(), markenFarbe());
}

// "Shannon-Fano und Huffman": two fields and a choice, pressed with the
// mouse; the field a verdict names is marked, and only that one.
TEST_F(UebenTest, fanoAndHuffmanAreAnsweredInTheirFieldsAndTheWrongOneIsMarked) {
    oeffne();
    ladeCode(codeFuer(TAufgabenArt::ShannonFano, TStufe::Schwer));
    const TAufgabe aufgabe = u->aufgabe();
    QLineEdit* fano = bauteil<QLineEdit>(u, "EditFano");
    QLineEdit* huffman = bauteil<QLineEdit>(u, "EditHuffman");
    EXPECT_TRUE(fano->isVisible());
    EXPECT_EQ(bauteil<QTableWidget>(u, "TabelleAufgabe")->horizontalHeaderItem(1)->text(),
              QStringLiteral("Häufigkeit"));

    TAntwortVergleich antwort = std::get<TAntwortVergleich>(musterAntwort(aufgabe));
    const std::string richtigHuffman = antwort.huffman;
    antwort.huffman = "8" + antwort.huffman;
    gib(antwort);
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_EQ(rueckmeldung(), qs(text(bewerte(aufgabe, antwort))));
    EXPECT_TRUE(rueckmeldung().startsWith(QStringLiteral("Bits mit Huffman:")))
        << rueckmeldung().toStdString();
    EXPECT_TRUE(huffman->styleSheet().contains(markenFarbe().name()));
    EXPECT_FALSE(fano->styleSheet().contains(markenFarbe().name()));

    // Mended, and the choice left out: then the choice is named.
    ersetze(huffman, qs(richtigHuffman));
    for (const char* name : {"RadioFanoKuerzer", "RadioHuffmanKuerzer", "RadioGleichLang"})
        EXPECT_TRUE(bauteil<QRadioButton>(u, name)->isChecked() ==
                    (qs(name) == (*antwort.kuerzer == TKuerzer::Huffman
                                      ? QStringLiteral("RadioHuffmanKuerzer")
                                      : QStringLiteral("RadioGleichLang"))));
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_TRUE(richtig()) << rueckmeldung().toStdString();
    EXPECT_FALSE(huffman->styleSheet().contains(markenFarbe().name()));
    ladeCode(aufgabe.code);
    EXPECT_TRUE(fano->text().isEmpty());
    EXPECT_FALSE(bauteil<QRadioButton>(u, "RadioHuffmanKuerzer")->isChecked());
    EXPECT_FALSE(bauteil<QRadioButton>(u, "RadioGleichLang")->isChecked());
    gib(TAntwortVergleich{antwort.fano, richtigHuffman, std::nullopt});
    ASSERT_TRUE(druecke(u, "BtnPruefen"));
    EXPECT_EQ(rueckmeldung(), QStringLiteral("Bitte noch wählen, welcher Code kürzer ist."));
}
