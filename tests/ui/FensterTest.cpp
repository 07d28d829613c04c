// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency table, the About box and the help command.
#include "tests/ui/UiTestUmgebung.h"

#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <optional>
#include <vector>

namespace {

// The line beside the missing file's message: the help opens all the same.
const std::string kStattdessen = "Bitwerk zeigt stattdessen die eingebaute Hilfe.";

// Runs the test body in another current folder and goes back afterwards.
class ImOrdner {
  public:
    explicit ImOrdner(const QString& ordner) : alt_(QDir::currentPath()) {
        QDir::setCurrent(ordner);
    }
    ~ImOrdner() { QDir::setCurrent(alt_); }

  private:
    QString alt_;
};

} // namespace

TEST_F(FensterTest, frequencyGridsAfterAbc) {
    codieren("abc abc\n\täöü");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    TForm2& f2 = *programm->Form2;
    ASSERT_TRUE(f2.isVisible());
    EXPECT_EQ(f2.windowTitle(), "Häufigkeitstabelle");

    struct Bereich {
        TStringGrid* grid;
        int erster, letzter, spalten;
    };
    const Bereich bereiche[] = {
        {f2.StringGrid1, 32, 64, 34}, {f2.StringGrid2, 65, 96, 33}, {f2.StringGrid3, 97, 127, 32}};
    // The labels keep their wording; the help says that they mean the codes.
    EXPECT_EQ(f2.Label1->text(), "ASCII-Zeichen von 32 bis 64");
    EXPECT_EQ(f2.Label2->text(), "ASCII-Zeichen von 65 bis 96");
    EXPECT_EQ(f2.Label3->text(), "ASCII-Zeichen von 97 bis 127");
    const Tkomprimierung& coder = *f1->komprimierung;
    for (const Bereich& b : bereiche) {
        SCOPED_TRACE(b.grid->objectName().toStdString());
        ASSERT_EQ(b.grid->ColCount(), b.spalten);
        ASSERT_EQ(b.grid->RowCount(), 3);
        EXPECT_EQ(b.grid->Cells(0, 0), "");
        EXPECT_EQ(b.grid->Cells(0, 1), "Häufigkeit");
        EXPECT_EQ(b.grid->Cells(0, 2), "Code");
        // One column per character of the range, the last one included.
        EXPECT_EQ(b.spalten - 1, b.letzter - b.erster + 1);
        for (int code = b.erster; code <= b.letzter; ++code) {
            const int spalte = code - b.erster + 1;
            EXPECT_EQ(b.grid->Cells(spalte, 1), QString::number(coder.haeufigkeit[code])) << code;
            EXPECT_EQ(b.grid->Cells(spalte, 2), QString::fromStdString(coder.codierTabelle[code]))
                << code;
        }
    }
    // The characters of "abc abc": a 2, b 2, c 2, blank 1.
    const std::pair<int, const char*> erwartet[] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    for (const auto& [spalte, kopf] : erwartet) {
        EXPECT_EQ(f2.StringGrid3->Cells(spalte, 0), kopf);
        EXPECT_EQ(f2.StringGrid3->Cells(spalte, 1), spalte < 4 ? "2" : "0");
        EXPECT_EQ(f2.StringGrid3->Cells(spalte, 2).isEmpty(), spalte == 4);
    }
    EXPECT_EQ(f2.StringGrid1->Cells(1, 0), "Leerzeichen");
    EXPECT_EQ(f2.StringGrid1->Cells(1, 1), "1");
    EXPECT_EQ(f2.StringGrid1->Cells(2, 0), "!");
    EXPECT_EQ(f2.StringGrid2->Cells(1, 0), "A");
    EXPECT_EQ(f2.StringGrid3->Cells(31, 0), QStringLiteral("␡"));
    // Tab and umlauts are coded but appear in no grid.
    EXPECT_FALSE(coder.codierTabelle['\t'].empty());
    EXPECT_FALSE(coder.codierTabelle[0xE4].empty());
}

TEST_F(FensterTest, frequencyGridsAreRefilledAtEveryShow) {
    codieren("abc");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    TForm2& f2 = *programm->Form2;
    ASSERT_TRUE(druecke(&f2, "BitBtnClose"));
    codieren("xxy");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    EXPECT_EQ(f2.StringGrid3->Cells(1, 1), "0");
    EXPECT_EQ(f2.StringGrid3->Cells(1, 2), "");
    EXPECT_EQ(f2.StringGrid3->Cells(24, 1), "2"); // x
    ASSERT_TRUE(druecke(&f2, "BitBtnClose"));

    // Clearing the code keeps the counts of the last encoding.
    codieren("xxy");
    ASSERT_TRUE(druecke("BitBtnMemoCodeLoeschen"));
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    EXPECT_EQ(f2.StringGrid3->Cells(24, 1), "2");
    EXPECT_EQ(f2.StringGrid3->Cells(1, 1), "0");
    EXPECT_TRUE(desktop->fehler.empty());
}

// A code file holds a tree but no counts: after "Laden" the counts of the
// text encoded before would belong to another tree, so the command is
// disabled and an open table hides, as the step window does. So it does
// after an encoding that failed.
TEST_F(FensterTest, frequencyTableFollowsItsCommandAfterLaden) {
    QTemporaryDir ordner;
    desktop->speicherAntwort = ordner.filePath("abc.hfm");
    desktop->ladeAntwort = desktop->speicherAntwort;
    codieren("aaaabbcc"); // a 0, b 10, c 11
    ASSERT_TRUE(druecke("BitBtnSpeichern"));
    codieren("Hallo Welt");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    TForm2& f2 = *programm->Form2;
    ASSERT_TRUE(f2.isVisible());
    ASSERT_EQ(f2.StringGrid2->Cells(8, 1), "1"); // H

    ASSERT_TRUE(druecke("BitBtnLaden"));
    EXPECT_FALSE(f1->Hufigkeitstabelle->isEnabled());
    EXPECT_FALSE(f2.isVisible());
    EXPECT_FALSE(waehle("Hufigkeitstabelle"));
    // The tree is the file's; the teaching windows show it.
    EXPECT_TRUE(f1->Codebaum->isEnabled());
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    EXPECT_EQ(f1->MemoDecodierung->Lines(), zeilen({"aaaabbcc"}));

    // The next encoding that goes through enables it again, one that fails
    // disables it.
    codieren("abc");
    EXPECT_TRUE(f1->Hufigkeitstabelle->isEnabled());
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    ASSERT_TRUE(f2.isVisible());
    codieren("aaaa");
    EXPECT_FALSE(f1->Hufigkeitstabelle->isEnabled());
    EXPECT_FALSE(f2.isVisible());
    EXPECT_TRUE(desktop->fehler.empty());
}

// Where the desktop leaves the table open while the menu is used, the
// command fills it again from the current coder.
TEST_F(FensterTest, frequencyTableCommandRefillsAVisibleTable) {
    codieren("abc");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    TForm2& f2 = *programm->Form2;
    codieren("xxy");
    ASSERT_TRUE(f2.isVisible());
    EXPECT_EQ(f2.StringGrid3->Cells(1, 1), "1"); // a, still the old coder's
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    EXPECT_EQ(f2.StringGrid3->Cells(1, 1), "0");
    EXPECT_EQ(f2.StringGrid3->Cells(24, 1), "2"); // x
    EXPECT_EQ(f2.StringGrid3->Cells(24, 2),
              QString::fromStdString(f1->komprimierung->codierTabelle['x']));
}

// Tab moves from control to control in the tab order; it does not walk
// the cells of a grid.
TEST_F(FensterTest, tabLeavesEachFrequencyGrid) {
    codieren("abc");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    TForm2& f2 = *programm->Form2;
    f2.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f2));
    klickeIn(f2.StringGrid1);
    ASSERT_EQ(f2.focusWidget(), f2.StringGrid1);
    const QWidget* reihe[] = {f2.BitBtnClose, f2.StringGrid2, f2.StringGrid3, f2.StringGrid1};
    for (const QWidget* naechstes : reihe) {
        QTest::keyClick(f2.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(f2.focusWidget(), naechstes) << naechstes->objectName().toStdString();
    }
    // The arrow keys still walk the cells.
    const int spalte = f2.StringGrid1->currentColumn();
    QTest::keyClick(f2.StringGrid1, Qt::Key_Right);
    EXPECT_EQ(f2.StringGrid1->currentColumn(), spalte + 1);
}

// Other windows mark a character's column without it counting as a
// choice; each grid knows its own range. A cell the user chooses names the
// character of its column.
TEST_F(FensterTest, aMarkSelectsTheCharactersColumnAndAChosenCellNamesItsCharacter) {
    codieren("abc ABC@~");
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    TForm2& f2 = *programm->Form2;
    std::vector<unsigned char> gewaehlt;
    QObject::connect(&f2, &TForm2::zeichenGewaehlt,
                     [&gewaehlt](unsigned char c) { gewaehlt.push_back(c); });
    struct Fall {
        unsigned char zeichen;
        TStringGrid* grid;
        int spalte; // with the header column, as Cells counts
    };
    const Fall faelle[] = {{' ', f2.StringGrid1, 1},
                           {'@', f2.StringGrid1, 33},
                           {'A', f2.StringGrid2, 1},
                           {'~', f2.StringGrid3, 30}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeichen);
        f2.markiereZeichen(fall.zeichen);
        for (TStringGrid* grid : {f2.StringGrid1, f2.StringGrid2, f2.StringGrid3}) {
            const QModelIndexList spalten = grid->selectionModel()->selectedColumns();
            if (grid != fall.grid) {
                EXPECT_TRUE(spalten.isEmpty()) << grid->objectName().toStdString();
                continue;
            }
            ASSERT_EQ(spalten.size(), 1);
            EXPECT_EQ(spalten[0].column() + 1, fall.spalte);
            EXPECT_EQ(grid->Cells(fall.spalte, 1), "1");
        }
    }
    // A character outside the grids, or none, marks nothing.
    for (const std::optional<unsigned char> zeichen :
         {std::optional<unsigned char>('\t'), std::optional<unsigned char>()}) {
        f2.markiereZeichen(zeichen);
        for (TStringGrid* grid : {f2.StringGrid1, f2.StringGrid2, f2.StringGrid3})
            EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
    }
    EXPECT_TRUE(gewaehlt.empty());

    // A click on a cell names the character of its column.
    const QRect zelle = f2.StringGrid3->visualRect(f2.StringGrid3->model()->index(1, 2));
    QTest::mouseClick(f2.StringGrid3->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(gewaehlt, (std::vector<unsigned char>{'c'}));
}

TEST_F(FensterTest, frequencyTableHidesWhenAnotherWindowOfTheProgramIsActivated) {
    codieren("abc");
    TForm2& f2 = *programm->Form2;
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    ASSERT_TRUE(f2.isVisible());
    // Another application became active: no window of ours has the focus.
    f2.aktivesFensterGewechselt(nullptr);
    EXPECT_TRUE(f2.isVisible());
    f2.aktivesFensterGewechselt(f2.windowHandle());
    EXPECT_TRUE(f2.isVisible());

    // A real activation of the main window.
    QTRY_COMPARE(QGuiApplication::focusWindow(), f2.windowHandle());
    f1->activateWindow();
    QTRY_VERIFY(!f2.isVisible());
    EXPECT_FALSE(f1->Hufigkeitstabelle->isEnabled() == false);

    // Its close button hides it too.
    ASSERT_TRUE(waehle("Hufigkeitstabelle"));
    ASSERT_TRUE(f2.isVisible());
    ASSERT_TRUE(druecke(&f2, "BitBtnClose"));
    EXPECT_FALSE(f2.isVisible());
}

TEST_F(FensterTest, infoTwiceGivesOneAboutBoxAndChangesNothing) {
    TAboutBox& box = *programm->AboutBox;
    EXPECT_FALSE(box.isVisible());
    ASSERT_TRUE(waehle("Info"));
    ASSERT_TRUE(box.isVisible());
    box.move(10, 20);
    ASSERT_TRUE(waehle("Info"));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.pos(), QPoint(10, 20));
    int boxen = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        boxen += qobject_cast<TAboutBox*>(w) ? 1 : 0;
    EXPECT_EQ(boxen, 1);
    ASSERT_TRUE(druecke(&box, "BitBtnSchliessen"));
    EXPECT_FALSE(box.isVisible());
    // The About box does not hide when the main window becomes active.
    ASSERT_TRUE(waehle("Info"));
    programm->Form2->aktivesFensterGewechselt(f1->windowHandle());
    EXPECT_TRUE(box.isVisible());
}

TEST_F(FensterTest, aboutBoxLayoutTextsAndTabOrder) {
    TAboutBox& box = *programm->AboutBox;
    EXPECT_EQ(box.windowTitle(), "Info");
    EXPECT_EQ(box.size(), QSize(503, 432));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.ProductName->text(), "Bitwerk");
    EXPECT_EQ(box.Version->text(), "Version 1.2");
    EXPECT_EQ(box.Label1->text(), "Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko");
    EXPECT_EQ(box.Comments->text(), "Lizenz: GNU GPL, Version 3 oder später");
    EXPECT_EQ(box.BitBtnSchliessen->text(), "&Schließen");
    EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 401, 273));
    EXPECT_EQ(box.ProgramIcon->pixmap().size(), QSize(200, 147));
    for (QPushButton* knopf : {box.ButtonWebseite, box.ButtonMail, box.BitBtnSchliessen})
        EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()) +
                      (knopf->icon().isNull() ? 8 : 28),
                  knopf->width())
            << knopf->objectName().toStdString();
    // The Tab key reaches the mail button and the close button only.
    EXPECT_FALSE(box.ButtonWebseite->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(box.ButtonMail->focusPolicy() & Qt::TabFocus);
    const auto naechsterTabStopp = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
        return w;
    };
    EXPECT_EQ(naechsterTabStopp(box.ButtonMail), box.BitBtnSchliessen);
    EXPECT_EQ(naechsterTabStopp(box.BitBtnSchliessen), box.ButtonMail);
}

TEST_F(FensterTest, webAndMailButtonsOpenTheirCaptions) {
    TAboutBox& box = *programm->AboutBox;
    ASSERT_TRUE(waehle("Info"));
    ASSERT_TRUE(druecke(&box, "ButtonWebseite"));
    ASSERT_TRUE(druecke(&box, "ButtonMail"));
    box.ButtonWebseite->setText("anders.example.org");
    ASSERT_TRUE(druecke(&box, "ButtonWebseite"));
    const auto& urls = desktop->geoeffnet;
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_EQ(urls[0], QUrl("http://bitwerk.example.org"));
    EXPECT_EQ(urls[1], QUrl("mailto:info@bitwerk.example.org"));
    EXPECT_EQ(urls[2], QUrl("http://anders.example.org"));
}

// Here only the current folder is searched, and the desktop has a CHM viewer.
TEST_F(FensterTest, hilfeLooksForTheFileInTheCurrentFolderAndAlwaysOpens) {
    QTemporaryDir ordner;
    const ImOrdner hier(ordner.path());
    f1->hilfeUmgebung = {{QString()}, [] { return true; }};
    THilfefenster& eigenes = *programm->Hilfefenster;
    const auto& meldungen = desktop->infos;
    const auto& urls = desktop->geoeffnet;
    // Missing: the message, and then the pages compiled into the program.
    ASSERT_TRUE(waehle("Hilfe"));
    EXPECT_EQ(meldungen, std::vector<std::string>{
                             "Die Hilfedatei Huffman.chm ist nicht vorhanden\n" + kStattdessen});
    EXPECT_TRUE(urls.empty());
    EXPECT_TRUE(eigenes.isVisible());
    EXPECT_EQ(eigenes.objectName(), "FormHilfe");
    eigenes.close();

    QFile datei(ordner.filePath("Huffman.chm"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    desktop->infos.clear();
    ASSERT_TRUE(waehle("Hilfe"));
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(QDir(ordner.path()).absoluteFilePath("Huffman.chm")));
    EXPECT_FALSE(eigenes.isVisible());

    // When the desktop does not take it, the own window shows the help.
    desktop->oeffnenGelingt = false;
    ASSERT_TRUE(waehle("Hilfe"));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(eigenes.isVisible());
    eigenes.close();

    // The name is the desktop's.
    desktop->hilfe = QStringLiteral("Anders.chm");
    ASSERT_TRUE(waehle("Hilfe"));
    EXPECT_EQ(meldungen, std::vector<std::string>{
                             "Die Hilfedatei Anders.chm ist nicht vorhanden\n" + kStattdessen});
    EXPECT_TRUE(eigenes.isVisible());
    // One help window for the whole run.
    int hilfefenster = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        hilfefenster += w->objectName() == "FormHilfe" ? 1 : 0;
    EXPECT_EQ(hilfefenster, 1);
}
