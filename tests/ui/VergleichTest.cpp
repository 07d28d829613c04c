// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Verfahren vergleichen", opened by its menu command and worked
// through its controls: the figures it shows are the model's, a selected
// row shows its words, the length limit recomputes its row, and a loaded
// tree says that its counts are unknown.
#include "tests/ui/UiTestUmgebung.h"

#include "teaching/TexteVergleich.h"
#include "ui/lehre/vergleich/Balkendiagramm.h"
#include "ui/lehre/vergleich/FormVergleich.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

namespace {

class VergleichTest : public FensterTest {
  protected:
    FormVergleich* oeffne() {
        EXPECT_TRUE(waehle("Vergleich"));
        FormVergleich* v = programm->Vergleich.get();
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v));
        return v;
    }
    static int zeileVon(TVerfahren verfahren) {
        return static_cast<int>(std::find(kAlleVerfahren.begin(), kAlleVerfahren.end(), verfahren) -
                                kAlleVerfahren.begin());
    }
    // Clicks the row's name, as a user selects it.
    static void klickeZeile(FormVergleich* v, TVerfahren verfahren) {
        QTableWidget* t = v->TabelleVerfahren;
        QTableWidgetItem* zelle = t->item(zeileVon(verfahren), 0);
        ASSERT_NE(zelle, nullptr);
        t->scrollToItem(zelle);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(zelle).center());
        ASSERT_EQ(v->gewaehlt(), verfahren);
    }
    static QString text(QTableWidget* t, int zeile, int spalte) {
        const QTableWidgetItem* zelle = t->item(zeile, spalte);
        return zelle ? zelle->text() : QString();
    }
    // The model computed apart from the window, from what the main window holds.
    TVergleich erwartet(std::optional<std::uint32_t> grenze = {}) const {
        return vergleiche(*f1->komprimierung, f1->codierteEingabe, grenze);
    }
    // Every row's cells and bar against the model.
    void pruefeTabelle(FormVergleich* v, const TVergleich& m) {
        ASSERT_EQ(v->TabelleVerfahren->rowCount(), static_cast<int>(kAlleVerfahren.size()));
        const std::vector<TBalkendiagramm::Balken>& balken = v->DiagrammBits->balken();
        ASSERT_EQ(balken.size(), kAlleVerfahren.size());
        for (int z = 0; z < v->TabelleVerfahren->rowCount(); ++z) {
            const TVerfahrensZeile& e = m.zeilen[static_cast<std::size_t>(z)];
            SCOPED_TRACE(verfahrensName(e.verfahren, m.grenze));
            const QTableWidget* t = v->TabelleVerfahren;
            EXPECT_EQ(text(v->TabelleVerfahren, z, 0),
                      QString::fromStdString(verfahrensName(e.verfahren, m.grenze)));
            EXPECT_EQ(text(v->TabelleVerfahren, z, 1), QString::fromStdString(anzeigeBits(e)));
            EXPECT_EQ(text(v->TabelleVerfahren, z, 2),
                      QString::fromStdString(anzeigeBitsJeZeichen(e)));
            EXPECT_EQ(text(v->TabelleVerfahren, z, 3), QString::fromStdString(anzeigeEffizienz(e)));
            EXPECT_EQ(text(v->TabelleVerfahren, z, 4), QString::fromStdString(anzeigeSpeicher(e)));
            EXPECT_FALSE(t->item(z, 0)->toolTip().isEmpty());
            EXPECT_EQ(balken[static_cast<std::size_t>(z)].wert, e.bits);
        }
    }
};

TEST_F(VergleichTest, commandStandsBesideTheCodeTableAndFollowsItsRule) {
    const QList<QAction*> befehle = f1->MainMenu->actions();
    EXPECT_EQ(befehle.indexOf(f1->Vergleich), befehle.indexOf(f1->Codetabelle) + 1);
    EXPECT_EQ(f1->Vergleich->text(), QStringLiteral("&Verfahren vergleichen"));
    EXPECT_FALSE(f1->Vergleich->isEnabled());
    codieren("abc");
    EXPECT_TRUE(f1->Vergleich->isEnabled());
    oeffne();
    // Fewer than two characters: no tree, and the window goes.
    codieren("aaaa");
    EXPECT_FALSE(f1->Vergleich->isEnabled());
    EXPECT_EQ(f1->Vergleich->isEnabled(), f1->Codetabelle->isEnabled());
    EXPECT_FALSE(programm->Vergleich->isVisible());
    EXPECT_FALSE(waehle("Vergleich"));
}

// "ABRAKADABRA": the window's cells are the model's, Huffman's row is
// selected first with the coder's words, and 23 bits stand against 88.
TEST_F(VergleichTest, afterCodierenItShowsTheFiguresOfTheModel) {
    codieren("ABRAKADABRA");
    FormVergleich* v = oeffne();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Verfahren vergleichen"));
    const TVergleich m = erwartet();
    pruefeTabelle(v, m);
    EXPECT_EQ(text(v->TabelleVerfahren, zeileVon(TVerfahren::Huffman), 1), "23");
    EXPECT_EQ(text(v->TabelleVerfahren, zeileVon(TVerfahren::AchtBit), 1), "88");
    EXPECT_EQ(v->gewaehlt(), TVerfahren::Huffman);
    EXPECT_FALSE(v->LabelHinweis->isVisible());
    // The coder's own words: A 0, B 10, R 111, K 1100, D 1101, by count.
    QStringList woerter;
    for (int z = 0; z < v->TabelleWoerter->rowCount(); ++z)
        woerter << text(v->TabelleWoerter, z, 0) + "=" + text(v->TabelleWoerter, z, 2);
    EXPECT_EQ(woerter, QStringList({"A=0", "B=10", "R=111", "D=1101", "K=1100"}));
    EXPECT_EQ(v->DiagrammBits->markiert(), zeileVon(TVerfahren::Huffman));
}

TEST_F(VergleichTest, selectingARowShowsItsWordsOrWhatEachCharacterIsWorth) {
    codieren("ABRAKADABRA");
    FormVergleich* v = oeffne();
    const TVergleich m = erwartet();
    for (const TVerfahren verfahren : {TVerfahren::ShannonFano, TVerfahren::Shannon,
                                       TVerfahren::FesteLaenge, TVerfahren::HuffmanKanonisch}) {
        SCOPED_TRACE(static_cast<int>(verfahren));
        klickeZeile(v, verfahren);
        EXPECT_TRUE(v->LabelWoerter->text().contains(
            QString::fromStdString(verfahrensName(verfahren, m.grenze))));
        ASSERT_EQ(v->TabelleWoerter->rowCount(), 5);
        for (int z = 0; z < 5; ++z) {
            const std::string zeichen = text(v->TabelleWoerter, z, 0).toStdString();
            ASSERT_EQ(zeichen.size(), 1u);
            const auto c = static_cast<unsigned char>(zeichen[0]);
            EXPECT_EQ(text(v->TabelleWoerter, z, 1), QString::number(m.haeufigkeit[c]));
            EXPECT_EQ(text(v->TabelleWoerter, z, 2),
                      QString::fromStdString(m.zeile(verfahren).woerter[c]));
            EXPECT_EQ(text(v->TabelleWoerter, z, 3),
                      QString::number(m.zeile(verfahren).woerter[c].size()));
        }
        EXPECT_EQ(v->DiagrammBits->markiert(), zeileVon(verfahren));
    }
    // Fano's split of ABRAKADABRA, by hand: A 0, B 10, R 110, D 1110, K 1111.
    klickeZeile(v, TVerfahren::ShannonFano);
    EXPECT_EQ(text(v->TabelleWoerter, 4, 2), "1111");
    // Arithmetic coding has no words: each character is worth −log₂ p.
    klickeZeile(v, TVerfahren::Arithmetisch);
    ASSERT_EQ(v->TabelleWoerter->rowCount(), 5);
    EXPECT_EQ(v->TabelleWoerter->horizontalHeaderItem(3)->text(), "−log₂ p (Bit)");
    EXPECT_EQ(text(v->TabelleWoerter, 0, 2), "0,4545"); // A: 5/11
    EXPECT_EQ(text(v->TabelleWoerter, 0, 3), "1,138");  // log₂ 11/5
    // A click on a bar selects its row.
    TBalkendiagramm* bild = v->DiagrammBits;
    const int zeile = zeileVon(TVerfahren::Entropie);
    const int hoehe = bild->fontMetrics().height();
    QTest::mouseClick(bild, Qt::LeftButton, {},
                      QPoint(bild->width() / 2, 2 * hoehe + zeile * 2 * hoehe + hoehe));
    EXPECT_EQ(v->gewaehlt(), TVerfahren::Entropie);
}

// Counts 1, 1, 2, 4, 8: the limit ranges over 3 … 4, and 3 costs 2 bits.
TEST_F(VergleichTest, changingTheLimitRecomputesItsRow) {
    codieren("abccddddeeeeeeee");
    FormVergleich* v = oeffne();
    QSpinBox* grenze = v->AuswahlGrenze;
    EXPECT_TRUE(grenze->isEnabled());
    EXPECT_EQ(grenze->minimum(), 3);
    EXPECT_EQ(grenze->maximum(), 4);
    EXPECT_EQ(grenze->value(), 4);
    const int zeile = zeileVon(TVerfahren::HuffmanBegrenzt);
    EXPECT_EQ(text(v->TabelleVerfahren, zeile, 1), "30");
    klickeZeile(v, TVerfahren::HuffmanBegrenzt);
    klickeIn(grenze);
    QTest::keyClick(grenze, Qt::Key_Down);
    EXPECT_EQ(grenze->value(), 3);
    EXPECT_EQ(v->vergleich().grenze, 3u);
    EXPECT_EQ(text(v->TabelleVerfahren, zeile, 0), "Huffman, höchstens 3 Bit");
    EXPECT_EQ(text(v->TabelleVerfahren, zeile, 1), "32");
    pruefeTabelle(v, erwartet(3));
    // Its words are the canonical ones of its lengths, and the steps show them.
    EXPECT_TRUE(v->LabelWoerter->text().contains("höchstens 3 Bit"));
    EXPECT_TRUE(v->BrowserKanonisch->toPlainText().contains("höchstens 3 Bit"));
    QTest::keyClick(grenze, Qt::Key_Down); // below the least limit: stays
    EXPECT_EQ(grenze->value(), 3);
    QTest::keyClick(grenze, Qt::Key_Up);
    EXPECT_EQ(text(v->TabelleVerfahren, zeile, 1), "30");
}

// The canonical steps of the RFC 1951 example, and their stored form.
TEST_F(VergleichTest, canonicalPageShowsTheStepsAndTheStoredForm) {
    codieren("AAABBBCCCDDDEEEFFFFFFGH");
    FormVergleich* v = oeffne();
    v->Seiten->setCurrentWidget(v->BrowserKanonisch);
    const QString seite = v->BrowserKanonisch->toPlainText();
    for (const char* teil : {"010", "1110", "1111", "Zusammen 83 Bit", "136 Bit"})
        EXPECT_TRUE(seite.contains(QString::fromUtf8(teil))) << teil;
}

// Up to 20 characters the interval narrows step by step, and the bits
// written end the page; a longer text shows its figures only.
TEST_F(VergleichTest, arithmeticPageShowsTheIntervalForShortTextsOnly) {
    codieren("ABRAKADABRA");
    FormVergleich* v = oeffne();
    const TVergleich m = erwartet();
    ASSERT_TRUE(m.arithmetisch);
    const QString kurz = v->BrowserArithmetisch->toPlainText();
    EXPECT_TRUE(kurz.contains(QString::fromStdString(m.arithmetisch->bits.alsText())));
    EXPECT_TRUE(kurz.contains("0/11 bis 5/11")); // A's share
    EXPECT_TRUE(kurz.contains("5/11 bis 7/11")); // B's

    codieren(QString(30, QLatin1Char('a')) + "b");
    const QString lang = v->BrowserArithmetisch->toPlainText();
    EXPECT_FALSE(lang.contains("0/31"));
    EXPECT_TRUE(lang.contains("31 Zeichen"));
}

// A code file holds no counts: the window says so, and shows what the tree
// gives: its words, its size, and the canonical code.
TEST_F(VergleichTest, aLoadedTreeShowsWhatTheTreeGives) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("abra.hfm");
    codieren("ABRAKADABRA");
    desktop->speicherAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    FormVergleich* v = oeffne();
    desktop->ladeAntwort = datei;
    ASSERT_TRUE(druecke("BitBtnLaden"));
    EXPECT_TRUE(f1->Vergleich->isEnabled());
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(v->LabelHinweis->isVisible());
    EXPECT_TRUE(v->LabelHinweis->text().contains("keine Häufigkeiten"));
    EXPECT_FALSE(v->vergleich().haeufigkeitenBekannt);
    EXPECT_FALSE(v->AuswahlGrenze->isEnabled());
    const int huffman = zeileVon(TVerfahren::Huffman);
    EXPECT_EQ(text(v->TabelleVerfahren, huffman, 1), "–");
    EXPECT_EQ(text(v->TabelleVerfahren, huffman, 4), "88");
    EXPECT_EQ(v->TabelleWoerter->rowCount(), 5);
    EXPECT_EQ(text(v->TabelleWoerter, 0, 1), "–");
    klickeZeile(v, TVerfahren::Shannon);
    EXPECT_EQ(v->TabelleWoerter->rowCount(), 0);
    EXPECT_TRUE(v->BrowserArithmetisch->toPlainText().contains(
        QString::fromStdString(arithmetischUnbekannt())));
}

TEST_F(VergleichTest, followsEveryCodierenWhileOpenAndEscapeClosesIt) {
    codieren("abc");
    FormVergleich* v = oeffne();
    EXPECT_EQ(v->vergleich().anzahl, 3u);
    codieren("abracadabra");
    EXPECT_EQ(v->vergleich().anzahl, 11u);
    pruefeTabelle(v, erwartet());
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    QTest::keyClick(v->TabelleVerfahren, Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
}

} // namespace
