// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Schritt für Schritt" and its command, worked as a user does:
// the command follows the encoding's state, the buttons step through each
// page and the player plays them. The pages' HTML, built from the models
// alone, is checked without a window.
#include "teaching/Zahlen.h"
#include "tests/ui/UiTestUmgebung.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/schritte/FormSchritte.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {

class SchritteTest : public FensterTest {
  protected:
    FormSchritte* oeffne(const QString& text) {
        codieren(text);
        EXPECT_TRUE(waehle("Schritte"));
        FormSchritte* fenster = programm->Schritte.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster));
        return fenster;
    }
    // The page as the tab of that name, with its buttons found within it.
    static TSchrittSeite* seite(FormSchritte* fenster, const char* name) {
        auto* s = fenster->Seiten->findChild<TSchrittSeite*>(QString::fromLatin1(name));
        EXPECT_NE(s, nullptr) << name;
        fenster->Seiten->setCurrentWidget(s);
        return s;
    }
    static QPushButton* knopf(QWidget* s, const char* name) {
        auto* k = s->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    // The title of the page it is given: each page has its own.
    static QString titel(TSchrittSeite* s) {
        const auto titel = s->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Titel")));
        EXPECT_EQ(titel.size(), 1) << s->objectName().toStdString();
        return titel.isEmpty() ? QString() : titel.front()->text();
    }
    static void erwarteRand(TSchrittSeite* s, bool anfang, bool ende) {
        EXPECT_EQ(knopf(s, "BtnErster")->isEnabled(), !anfang);
        EXPECT_EQ(knopf(s, "BtnZurueck")->isEnabled(), !anfang);
        EXPECT_EQ(knopf(s, "BtnVor")->isEnabled(), !ende);
        EXPECT_EQ(knopf(s, "BtnLetzter")->isEnabled(), !ende);
    }
};

TEST_F(SchritteTest, commandIsEnabledOnlyAfterAnEncodingThatWentThrough) {
    EXPECT_FALSE(f1->Schritte->isEnabled());
    EXPECT_EQ(f1->Schritte->text(), QStringLiteral("&Schritte"));
    // Among the teaching windows' commands, behind the comparison of
    // methods and before "Üb&en", "&Info" and "&Beenden".
    const QList<QAction*> befehle = f1->MainMenu->actions();
    EXPECT_EQ(befehle.indexOf(f1->Schritte), befehle.indexOf(f1->Vergleich) + 1);
    EXPECT_EQ(befehle.indexOf(f1->Ueben), befehle.indexOf(f1->Schritte) + 1);
    EXPECT_GT(befehle.indexOf(f1->Info), befehle.indexOf(f1->Ueben));
    EXPECT_EQ(befehle.back(), f1->Beenden);
    codieren("abc");
    EXPECT_TRUE(f1->Schritte->isEnabled());
    codieren("aaaa"); // fewer than two characters
    EXPECT_FALSE(f1->Schritte->isEnabled());
    codieren("abc");
    ASSERT_TRUE(waehle("Schritte"));
    EXPECT_TRUE(programm->Schritte->isVisible());
    codieren(QString(256, QLatin1Char('x')) + QStringLiteral("y")); // a line too long
    EXPECT_FALSE(f1->Schritte->isEnabled());
    EXPECT_FALSE(programm->Schritte->isVisible()) << "the window follows its command";

    // A code file holds no counts and no input lines.
    QTemporaryDir ordner;
    desktop->speicherAntwort = ordner.filePath("abc.hfm");
    desktop->ladeAntwort = desktop->speicherAntwort;
    codieren("abc");
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    ASSERT_TRUE(waehle("Schritte"));
    ASSERT_TRUE(druecke("BitBtnLaden"));
    EXPECT_FALSE(f1->Schritte->isEnabled());
    EXPECT_FALSE(programm->Schritte->isVisible());
    EXPECT_TRUE(desktop->fehler.empty());
}

TEST_F(SchritteTest, windowHasThreePagesEachWithItsButtons) {
    FormSchritte* fenster = oeffne("aabbccdd");
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Schritt für Schritt"));
    EXPECT_EQ(fenster->objectName(), QStringLiteral("FormSchritte"));
    const std::vector<std::pair<const char*, QString>> seiten = {
        {"SeiteAufbau", QStringLiteral("Aufbau")},
        {"SeitePacken", QStringLiteral("Packen")},
        {"SeiteDekodieren", QStringLiteral("Decodieren")}};
    ASSERT_EQ(fenster->Seiten->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fenster->Seiten->widget(i)->objectName(), QString::fromLatin1(seiten[i].first));
        // Its caption, with the page's Alt letter.
        EXPECT_EQ(fenster->Seiten->tabText(i).remove(QLatin1Char('&')), seiten[i].second);
        TSchrittSeite* s = seite(fenster, seiten[i].first);
        const std::vector<std::pair<const char*, QString>> knoepfe = {
            {"BtnErster", QStringLiteral("|<")},
            {"BtnZurueck", QStringLiteral("<")},
            {"BtnVor", QStringLiteral(">")},
            {"BtnLetzter", QStringLiteral(">|")},
            {"BtnAbspielen", QStringLiteral("Abspielen")}};
        for (const auto& [name, text] : knoepfe)
            EXPECT_EQ(knopf(s, name)->text(), text) << name;
        erwarteRand(s, true, false);
    }
}

TEST_F(SchritteTest, buttonsStepForwardAndBackThroughTheSameSnapshots) {
    FormSchritte* fenster = oeffne("aabbccdd");
    TSchrittSeite* s = seite(fenster, "SeiteAufbau");
    // Four characters: the leaf list, three merges, the finished tree.
    ASSERT_EQ(s->anzahl(), 5u);
    QStringList vorwaerts{titel(s)};
    erwarteRand(s, true, false);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(druecke(s, "BtnVor"));
        vorwaerts << titel(s);
    }
    erwarteRand(s, false, true);
    EXPECT_EQ(s->LabelSchritt->text(), QStringLiteral("Schritt 5 von 5"));
    EXPECT_EQ(vorwaerts.front(), QStringLiteral("Die Blattliste"));
    EXPECT_EQ(vorwaerts[1], QStringLiteral("Verbinden 1: „d“ (2) und „c“ (2)"));
    EXPECT_EQ(vorwaerts.back(), QStringLiteral("Fertig: der Codebaum"));
    for (int i = 3; i >= 0; --i) {
        ASSERT_TRUE(druecke(s, "BtnZurueck"));
        EXPECT_EQ(titel(s), vorwaerts[i]);
    }
    erwarteRand(s, true, false);
    ASSERT_TRUE(druecke(s, "BtnLetzter"));
    EXPECT_EQ(titel(s), vorwaerts.back());
    ASSERT_TRUE(druecke(s, "BtnErster"));
    EXPECT_EQ(titel(s), vorwaerts.front());
    // The pseudocode marks the line of the current step.
    auto* code = s->findChild<QListWidget*>(QStringLiteral("PseudocodeAufbau"));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->item(1)->text().startsWith(QStringLiteral("▶")));
    ASSERT_TRUE(druecke(s, "BtnVor"));
    EXPECT_FALSE(code->item(1)->text().startsWith(QStringLiteral("▶")));
    EXPECT_TRUE(code->item(5)->text().startsWith(QStringLiteral("▶")));
}

TEST_F(SchritteTest, playingStepsToTheEndAndStops) {
    FormSchritte* fenster = oeffne("abcdef");
    TSchrittSeite* s = seite(fenster, "SeiteAufbau");
    s->Tempo->setValue(s->Tempo->maximum());
    ASSERT_TRUE(druecke(s, "BtnAbspielen"));
    EXPECT_EQ(knopf(s, "BtnAbspielen")->text(), QStringLiteral("Anhalten"));
    EXPECT_TRUE(s->Zeitgeber->isActive());
    // Stopping keeps the step.
    QTRY_VERIFY(s->index() >= 1);
    ASSERT_TRUE(druecke(s, "BtnAbspielen"));
    EXPECT_FALSE(s->Zeitgeber->isActive());
    EXPECT_EQ(knopf(s, "BtnAbspielen")->text(), QStringLiteral("Abspielen"));
    const std::size_t gehalten = s->index();
    QTest::qWait(250);
    EXPECT_EQ(s->index(), gehalten);
    ASSERT_TRUE(druecke(s, "BtnAbspielen"));
    QTRY_VERIFY_WITH_TIMEOUT(!s->Zeitgeber->isActive(), 5000);
    EXPECT_EQ(s->index() + 1, s->anzahl());
    EXPECT_EQ(knopf(s, "BtnAbspielen")->text(), QStringLiteral("Abspielen"));
    erwarteRand(s, false, true);
    // From the end it plays again from the first step.
    ASSERT_TRUE(druecke(s, "BtnAbspielen"));
    EXPECT_EQ(s->index(), 0u);
    QTRY_VERIFY(s->index() >= 1);
    ASSERT_TRUE(druecke(s, "BtnErster"));
    EXPECT_FALSE(s->Zeitgeber->isActive()) << "a step button stops the player";
}

// Opened for the first time, the window shows its first picture fitted to
// the view as it is then, not to the size the view had before it was shown.
TEST_F(SchritteTest, firstPictureFillsTheViewWhenTheWindowFirstOpens) {
    FormSchritte* fenster = oeffne(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    seite(fenster, "SeiteAufbau");
    auto* ansicht = fenster->findChild<QGraphicsView*>(QStringLiteral("BildAufbau"));
    ASSERT_NE(ansicht, nullptr);
    QTRY_VERIFY(ansicht->isVisible());
    const QRect bild = ansicht->mapFromScene(ansicht->sceneRect()).boundingRect();
    const QSize flaeche = ansicht->viewport()->size();
    // A row of 26 leaves is wider than high: it takes the view's width.
    EXPECT_GE(bild.width(), flaeche.width() * 9 / 10) << bild.width() << " of " << flaeche.width();
}

// The window shows the lines that were encoded: at once while it is open,
// and when it is opened after an encoding, also if the memo changed since.
TEST_F(SchritteTest, windowShowsTheLinesOfTheLastEncoding) {
    FormSchritte* fenster = oeffne(QStringLiteral("abc"));
    EXPECT_EQ(fenster->AuswahlZeile->itemText(0), QStringLiteral("Zeile 1: abc"));
    codieren(QStringLiteral("de"));
    EXPECT_EQ(fenster->AuswahlZeile->itemText(0), QStringLiteral("Zeile 1: de"));

    fenster->close();
    codieren(QStringLiteral("xyz\nzy"));
    ersetzeDurchEinfuegen(f1->MemoEingabe, QStringLiteral("geändert"));
    ASSERT_TRUE(waehle("Schritte"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    ASSERT_EQ(fenster->AuswahlZeile->count(), 2);
    EXPECT_EQ(fenster->AuswahlZeile->itemText(0), QStringLiteral("Zeile 1: xyz"));
    EXPECT_EQ(fenster->AuswahlPaar->itemText(1), QStringLiteral("Paar zu Zeile 2: zy"));
    // A long line shows its first 40 characters.
    codieren(QString(60, QLatin1Char('a')) + QLatin1Char('b'));
    EXPECT_EQ(fenster->AuswahlZeile->itemText(0),
              QStringLiteral("Zeile 1: ") + QString(40, QLatin1Char('a')) + QStringLiteral(" …"));
}

TEST_F(SchritteTest, packingPageShowsGroupsAndThePairAsCodierenWritesIt) {
    // Only t and e: t gets 1, e gets 0, as in "tttttttte" alone.
    FormSchritte* fenster = oeffne(QStringLiteral("teet\ntttttttte"));
    TSchrittSeite* s = seite(fenster, "SeitePacken");
    QComboBox* wahl = fenster->AuswahlZeile;
    ASSERT_EQ(wahl->count(), 2);
    wahl->setFocus();
    QTest::keyClick(wahl, Qt::Key_Down);
    ASSERT_EQ(wahl->currentIndex(), 1);
    // Bit string, groups, two groups, result.
    ASSERT_EQ(s->anzahl(), 5u);
    erwarteRand(s, true, false);
    EXPECT_EQ(fenster->packen().gepackt, f1->MemoASCIICode->Lines()[2]);
    EXPECT_EQ(fenster->packen().positionen, f1->MemoASCIICode->Lines()[3]);
    auto* bild = s->findChild<QTextBrowser*>(QStringLiteral("BildPacken"));
    ASSERT_NE(bild, nullptr);
    ASSERT_TRUE(druecke(s, "BtnLetzter"));
    const QString text = bild->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("11111111"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FF")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nummer 2 → Zeichen mit dem Zeichencode 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gepackte Zeile: ÿ7")));
}

// Characters of the input in a title stay as they are: the third merge of
// "<bb>>>xxxxxxx" names the node „<b>“, which markup would swallow.
TEST_F(SchritteTest, titlesShowInputCharactersAsTheyAre) {
    FormSchritte* fenster = oeffne(QStringLiteral("<bb>>>xxxxxxx"));
    TSchrittSeite* s = seite(fenster, "SeiteAufbau");
    auto* titel = s->findChild<QLabel*>(QStringLiteral("TitelAufbau"));
    ASSERT_NE(titel, nullptr);
    while (!titel->text().startsWith(QStringLiteral("Verbinden 3")) &&
           knopf(s, "BtnVor")->isEnabled())
        ASSERT_TRUE(druecke(s, "BtnVor"));
    ASSERT_TRUE(titel->text().startsWith(QStringLiteral("Verbinden 3")))
        << titel->text().toStdString();
    EXPECT_TRUE(titel->text().contains(QStringLiteral("„<b>“"))) << titel->text().toStdString();
    // Every title is plain text, and the label takes the room of the whole
    // text: read as markup, "<b>" would be gone and the rest narrower.
    for (const char* name : {"TitelAufbau", "TitelPacken", "TitelDekodieren"})
        EXPECT_EQ(fenster->findChild<QLabel*>(QString::fromLatin1(name))->textFormat(),
                  Qt::PlainText)
            << name;
    EXPECT_GE(titel->sizeHint().width(), titel->fontMetrics().horizontalAdvance(titel->text()));
}

TEST_F(SchritteTest, decodingPageWalksTheTreeToTheLine) {
    // a, b and c twice each: a 0, c 10, b 11, as in "abc" alone.
    FormSchritte* fenster = oeffne(QStringLiteral("abc\nbca"));
    TSchrittSeite* s = seite(fenster, "SeiteDekodieren");
    ASSERT_EQ(fenster->AuswahlPaar->count(), 2);
    auto* bits = s->findChild<QTextBrowser*>(QStringLiteral("BitsDekodieren"));
    ASSERT_NE(bits, nullptr);
    // Pad, bytes to bits, zero groups, pad removed; then a, b, c in 5 bits.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(druecke(s, "BtnVor"));
    EXPECT_TRUE(bits->toPlainText().contains(QStringLiteral("Ausgabe: a")));
    ASSERT_TRUE(druecke(s, "BtnLetzter"));
    EXPECT_TRUE(bits->toPlainText().contains(QStringLiteral("Ausgabe: abc")));
    EXPECT_EQ(fenster->dekodierung().ausgabe, "abc");
    fenster->AuswahlPaar->setFocus();
    QTest::keyClick(fenster->AuswahlPaar, Qt::Key_Down);
    erwarteRand(s, true, false);
    ASSERT_TRUE(druecke(s, "BtnLetzter"));
    EXPECT_TRUE(bits->toPlainText().contains(QStringLiteral("Ausgabe: bca")));
    EXPECT_TRUE(desktop->fehler.empty());
}

} // namespace

namespace {

// What a page's HTML shows, as the text browser renders it.
QString gezeigt(const QString& html) {
    QTextDocument dokument;
    dokument.setHtml(html);
    return dokument.toPlainText();
}

// The coder of a text, with the lines it encoded.
struct Codiert {
    std::unique_ptr<Tkomprimierung> coder;
    TZeilen zeilen;
};

Codiert codiereText(std::initializer_list<std::string_view> text) {
    Codiert c{std::make_unique<Tkomprimierung>(), TZeilen(text)};
    TZeilen binaer, ascii;
    c.coder->codieren(c.zeilen, binaer, ascii);
    return c;
}

} // namespace

// The pages' HTML comes from the model alone, so a worksheet can print it.
// Characters of the input that mean something in HTML come out as they are.
TEST(SchrittHtml, packingShowsTheLineItsGroupsAndThePairAsTheyAre) {
    testAnwendung();
    const Codiert c = codiereText({"<b>&<b>&&", "xy"});
    const TPacken p = packSchritte(c.coder->codierTabelle, c.zeilen[0]);
    ASSERT_GE(p.schritte.size(), 3u);
    const QString bitfolge = gezeigt(bitfolgeHtml(p));
    for (const QString& zeichen : {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("&")})
        EXPECT_TRUE(bitfolge.contains(zeichen)) << zeichen.toStdString();
    EXPECT_TRUE(bitfolge.contains(QString::fromStdString(p.codes[0])));

    // The table of numbers grows group by group and is whole at the end.
    std::size_t gruppen = 0;
    for (std::size_t i = 0; i < p.schritte.size(); ++i) {
        const TPackSchritt& s = p.schritte[i];
        const std::size_t sichtbar = sichtbareGruppen(p, s);
        if (s.art == TPackSchritt::Art::Gruppe)
            EXPECT_EQ(sichtbar, ++gruppen);
        else if (s.art == TPackSchritt::Art::Ergebnis)
            EXPECT_EQ(sichtbar, p.gruppen.size());
        else
            EXPECT_EQ(sichtbar, 0u);
        // A header row, then one row per group shown.
        if (sichtbar > 0) {
            EXPECT_EQ(gruppenTabelleHtml(p, s).count(QStringLiteral("<tr")),
                      static_cast<qsizetype>(sichtbar + 1));
        }
        EXPECT_EQ(gezeigt(packenHtml(p, i)).contains(QStringLiteral("So schreibt das Programm")),
                  s.art == TPackSchritt::Art::Ergebnis);
    }
    EXPECT_EQ(gruppen, p.gruppen.size());
    // The packed line in its visible form, its pad digit last.
    QString gepackt;
    for (const char z : p.gepackt)
        gepackt += QString::fromStdString(sichtbaresZeichen(static_cast<unsigned char>(z)));
    const QString paar = gezeigt(paarHtml(p));
    EXPECT_TRUE(paar.contains(QStringLiteral("Gepackte Zeile: ") + gepackt)) << paar.toStdString();
    EXPECT_TRUE(gepackt.endsWith(QString::number(p.pad)));
}

// The pad digit: red, and bold or underlined as the page asks.
TEST(SchrittHtml, thePadDigitIsMarkedAsAsked) {
    struct Fall {
        schritte::TPadMarke marke;
        const char* auf;
    };
    const Fall faelle[] = {{schritte::TPadMarke::Keine, ">7</span>"},
                           {schritte::TPadMarke::Fett, "><b>7</b></span>"},
                           {schritte::TPadMarke::FettUnterstrichen, "><b><u>7</u></b></span>"}};
    for (const Fall& f : faelle) {
        const QString html = schritte::gepackteZeileHtml("\xff<7", f.marke);
        EXPECT_TRUE(html.startsWith(
            QStringLiteral("ÿ&lt;<span style='color:%1'").arg(farben::kFehlt.name())))
            << html.toStdString();
        EXPECT_TRUE(html.endsWith(QString::fromLatin1(f.auf))) << html.toStdString();
    }
    EXPECT_TRUE(schritte::gepackteZeileHtml("", schritte::TPadMarke::Fett).isEmpty());
}

// Decoding shows at each step what it does to the bits, and the output so
// far once the walk has begun.
TEST(SchrittHtml, decodingShowsEachStepsBitsAndTheOutputSoFar) {
    testAnwendung();
    const Codiert c = codiereText({"abc", "bca"});
    const TPacken p = packSchritte(c.coder->codierTabelle, c.zeilen[0]);
    Tkomprimierung decoder;
    decoder.baum->root = c.coder->baum->root->copyNode();
    const TDekodierung d =
        dekodierSchritte(codebaumVon(decoder.baum->root.get()), p.gepackt, p.positionen);
    ASSERT_EQ(d.ausgabe, "abc");
    using Art = TDekodierSchritt::Art;
    int gelaufen = 0;
    for (const TDekodierSchritt& s : d.schritte) {
        const QString text = gezeigt(dekodierBitsHtml(d, s));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Gepackte Zeile: "))) << text.toStdString();
        const bool lauf = s.art == Art::Bit || s.art == Art::Zeichen || s.art == Art::Fertig;
        EXPECT_EQ(text.contains(QStringLiteral("Ausgabe: ")), lauf) << text.toStdString();
        if (lauf) {
            ++gelaufen;
            EXPECT_TRUE(text.endsWith(QStringLiteral("Ausgabe: ") +
                                      QString::fromStdString(d.ausgabe.substr(0, s.ausgabeLaenge))))
                << text.toStdString();
        }
    }
    EXPECT_GT(gelaufen, 3);
    // Runs of one style share one span; groups of eight are set apart.
    const QString bits = bitGruppenHtml("0000000011", [](std::size_t i) {
        return i < 4 ? QStringLiteral("color:red") : QString();
    });
    EXPECT_EQ(bits, QStringLiteral("<span style='color:red'>0000</span>0000 11"));
}
