// SPDX-License-Identifier: GPL-3.0-or-later
// The help command: where it finds the help file, when it hands the file to
// the desktop, and the own help window with its contents and history.
#include "tests/ui/Bedienung.h"
#include "tests/ui/TestAnwendung.h"
#include "tests/ui/TestDesktop.h"
#include "ui/desktop/Desktop.h"
#include "ui/hilfe/Hilfefenster.h"
#include "ui/hilfe/Hilfesuche.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The line beside the missing file's message: the help opens all the same.
const std::string kStattdessen = "Bitwerk zeigt stattdessen die eingebaute Hilfe.";

// WriteOnly empties a file that is already there. The QFile closes at the end of the function, so
// the bytes are on disk before the caller goes on. A fatal assertion in a helper leaves only the
// helper: the test is marked as failed, but the caller continues.
void legeAn(const QString& pfad, const QByteArray& inhalt = "ITSF") {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// Hands druecke the window and the object name rather than the pointer, so the button needs an
// object name. The null check must come first because the next line dereferences the button.
void klicke(QPushButton* knopf) {
    ASSERT_NE(knopf, nullptr);
    ASSERT_TRUE(druecke(knopf->window(), knopf->objectName().toLatin1().constData()));
}

// Reduces the browser's address to the bare file name: qrc:/hilfe/codedatei.html becomes
// codedatei.html. A jump to an anchor within a page therefore still counts as the same page.
QString seite(const THilfefenster& fenster) {
    return fenster.BrowserSeite->source().adjusted(QUrl::RemoveFragment).fileName();
}

// Three folders standing for the current folder, the program's folder and
// the data folder.
class HilfeOrte : public ::testing::Test {
  protected:
    // The old working directory is read before it is changed, because TearDown has to return to
    // it. A fatal failure here keeps the test body from running, so the tests can index the
    // folders without checking them.
    void SetUp() override {
        ASSERT_TRUE(wurzel.isValid());
        for (const char* name : {"aktuell", "programm", "daten"}) {
            ASSERT_TRUE(QDir(wurzel.path()).mkdir(QString::fromLatin1(name)));
            ordner << wurzel.filePath(QString::fromLatin1(name));
        }
        vorher = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner[0]));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time wurzel deletes it, and the next test starts from the former folder.
    void TearDown() override { QDir::setCurrent(vorher); }

    // The current folder is named by the bare file name, as the command does.
    QStringList suchliste() const { return {QString(), ordner[1], ordner[2]}; }

    // Declared first so that the application exists before the later members, above all before the
    // window that the derived fixture adds: a widget needs a running application.
    QApplication& app = testAnwendung();
    QTemporaryDir wurzel;
    // Filled in SetUp in a fixed order: 0 is the current folder, 1 the program's folder, 2 the
    // data folder. The search list and the tables of cases rely on these numbers.
    QStringList ordner;
    QString vorher;
};

TEST_F(HilfeOrte, currentFolderBeforeProgramFolderBeforeDataFolder) {
    struct Fall {
        std::set<int> mitDatei;
        int erwartet; // index into ordner, -1 for none
    };
    // The sets leave out folders of higher rank to show the fallback: with {1, 2} folder 0 has no
    // file, so folder 1 is expected, while {0, 2} stays with folder 0. The empty set must give no
    // result at all.
    const std::vector<Fall> faelle = {
        {{0, 1, 2}, 0}, {{1, 2}, 1}, {{0, 2}, 0}, {{2}, 2}, {{1}, 1}, {{}, -1},
    };
    for (const Fall& fall : faelle) {
        for (int i = 0; i < 3; ++i) {
            const QString pfad = QDir(ordner[i]).filePath(QStringLiteral("Huffman.chm"));
            // The folders are shared by all the cases, so a file left over from the case before
            // would be found again. If there is none, remove returns false, which does not matter
            // here.
            QFile::remove(pfad);
            if (fall.mitDatei.count(i))
                legeAn(pfad);
        }
        const auto gefunden = findeHilfeDatei(QStringLiteral("Huffman.chm"), suchliste());
        if (fall.erwartet < 0) {
            EXPECT_FALSE(gefunden);
        } else {
            ASSERT_TRUE(gefunden);
            // For folder 0 the search list holds only an empty string, yet the full path is
            // expected: the search has to resolve the bare name against the current folder.
            EXPECT_EQ(*gefunden,
                      QDir(ordner[fall.erwartet]).filePath(QStringLiteral("Huffman.chm")));
        }
    }
}

// The folder of that name lies in the place searched first. It must be passed over without ending
// the search, so that the real file in folder 2 is still found; asking only whether the name
// exists would stop at folder 0.
TEST_F(HilfeOrte, aFolderOfTheHelpFilesNameIsNoHelpFile) {
    ASSERT_TRUE(QDir(ordner[0]).mkdir(QStringLiteral("Huffman.chm")));
    legeAn(QDir(ordner[2]).filePath(QStringLiteral("Huffman.chm")));
    EXPECT_EQ(findeHilfeDatei(QStringLiteral("Huffman.chm"), suchliste()),
              QDir(ordner[2]).filePath(QStringLiteral("Huffman.chm")));
}

// Checks the list the program itself uses, not the one of the fixture. The number of data folders
// is left open, so from index 2 on only the ending of each path is compared.
TEST_F(HilfeOrte, defaultFoldersAreCurrentThenProgramThenInstalledData) {
    const QStringList liste = hilfeOrdner();
    ASSERT_GE(liste.size(), 3);
    EXPECT_TRUE(liste[0].isEmpty());
    EXPECT_EQ(liste[1], QCoreApplication::applicationDirPath());
    for (qsizetype i = 2; i < liste.size(); ++i)
        EXPECT_TRUE(liste[i].endsWith(QStringLiteral("/share/bitwerk"))) << liste[i].toStdString();
}

TEST_F(HilfeOrte, desktopEntryCountsOnlyWithItsProgram) {
    struct Fall {
        const char* inhalt;
        bool startbar;
    };
    // The program sh stands for an installed one and gibt-es-nicht-chm for an absent one. Quotes
    // and arguments such as %f must not disturb the lookup, and a TryExec that cannot be found
    // outweighs a good Exec. In the last case the good Exec belongs to another group, so it must
    // not count for the desktop entry.
    const std::vector<Fall> faelle = {
        {"[Desktop Entry]\nType=Application\nExec=sh %f\n", true},
        {"[Desktop Entry]\nExec=\"/bin/sh\" -c true\n", true},
        {"[Desktop Entry]\nExec=gibt-es-nicht-chm %f\n", false},
        {"[Desktop Entry]\nTryExec=gibt-es-nicht-chm\nExec=sh %f\n", false},
        {"[Desktop Entry]\nName=ohne Exec\n", false},
        {"[Desktop Action neu]\nExec=sh\n[Desktop Entry]\nExec=gibt-es-nicht-chm\n", false},
    };
    for (const Fall& fall : faelle) {
        const QString pfad = QDir(ordner[0]).filePath(QStringLiteral("betrachter.desktop"));
        QFile::remove(pfad);
        legeAn(pfad, fall.inhalt);
        EXPECT_EQ(desktopEintragStartbar(pfad), fall.startbar) << fall.inhalt;
    }
    // An entry file that does not exist counts as not startable.
    EXPECT_FALSE(desktopEintragStartbar(QDir(ordner[0]).filePath(QStringLiteral("fehlt.desktop"))));
}

// Adds a desktop that records what it is asked to do and a real help window. The tests run
// zeigeHilfe as a whole and then read its effects from both: opened addresses, messages and the
// window's visibility.
class HilfeBefehl : public HilfeOrte {
  protected:
    // The callback captures the fixture and counts every question in chmGefragt, so it must not be
    // used after the test has ended. The answer is fixed when the environment is built.
    THilfeUmgebung umgebung(bool zeigtChm) {
        return {suchliste(), [this, zeigtChm] {
                    ++chmGefragt;
                    return zeigtChm;
                }};
    }
    TTestDesktop desktop;
    THilfefenster fenster;
    int chmGefragt = 0;
};

TEST_F(HilfeBefehl, aViewerForChmGetsTheFoundFile) {
    // The file lies in the program's folder, not in the current one, so the address compared below
    // can only come from the search.
    const QString pfad = QDir(ordner[1]).filePath(QStringLiteral("Huffman.chm"));
    legeAn(pfad);
    EXPECT_EQ(zeigeHilfe(desktop, fenster, umgebung(true)), THilfeWeg::ChmProgramm);
    ASSERT_EQ(desktop.geoeffnet.size(), 1u);
    EXPECT_EQ(desktop.geoeffnet[0], QUrl::fromLocalFile(pfad));
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(desktop.infos.empty());
    EXPECT_TRUE(desktop.fehler.empty());
}

TEST_F(HilfeBefehl, withoutViewerTheOwnWindowShowsTheHelp) {
    legeAn(QDir(ordner[0]).filePath(QStringLiteral("Huffman.chm")));
    EXPECT_EQ(zeigeHilfe(desktop, fenster, umgebung(false)), THilfeWeg::EigenesFenster);
    // The file was found, so the command has to ask whether a viewer exists, and it asks just
    // once.
    EXPECT_EQ(chmGefragt, 1);
    EXPECT_TRUE(desktop.geoeffnet.empty());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(desktop.infos.empty());
    EXPECT_TRUE(desktop.fehler.empty());
}

TEST_F(HilfeBefehl, aViewerThatRefusesLeavesTheOwnWindow) {
    legeAn(QDir(ordner[2]).filePath(QStringLiteral("Huffman.chm")));
    // The test desktop records the address even when it refuses. The single entry checked below
    // therefore shows that the viewer was tried, although the own window opened in the end.
    desktop.oeffnenGelingt = false;
    EXPECT_EQ(zeigeHilfe(desktop, fenster, umgebung(true)), THilfeWeg::EigenesFenster);
    EXPECT_EQ(desktop.geoeffnet.size(), 1u);
    EXPECT_TRUE(fenster.isVisible());
    // The file is there, so nothing is reported.
    EXPECT_TRUE(desktop.infos.empty());
    EXPECT_TRUE(desktop.fehler.empty());
}

// A file found nowhere is reported as missing, and the help opens anyway.
TEST_F(HilfeBefehl, withoutHelpFileTheMessageComesAndThenTheOwnWindow) {
    // Without a file there is nothing to hand over, so both answers about the viewer must lead to
    // the same message and the same window.
    for (bool zeigtChm : {true, false}) {
        SCOPED_TRACE(zeigtChm);
        // Both rounds use the same fixture. The first round's message would make the comparison
        // below fail, and its window, still open, would let the visibility check pass even if the
        // second command showed nothing.
        desktop.infos.clear();
        fenster.hide();
        EXPECT_EQ(zeigeHilfe(desktop, fenster, umgebung(zeigtChm)), THilfeWeg::EigenesFenster);
        EXPECT_TRUE(desktop.geoeffnet.empty());
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_EQ(desktop.infos,
                  std::vector<std::string>{"Die Hilfedatei Huffman.chm ist nicht vorhanden\n" +
                                           kStattdessen});
        EXPECT_TRUE(desktop.fehler.empty());
    }
}

TEST_F(HilfeBefehl, secondCommandKeepsOneWindowAndItsPage) {
    zeigeHilfe(desktop, fenster, umgebung(false));
    // Leaves the start page first; otherwise a second command that loaded the start page again
    // would go unnoticed.
    fenster.BrowserSeite->setSource(QUrl(QStringLiteral("qrc:/hilfe/codedatei.html")));
    zeigeHilfe(desktop, fenster, umgebung(false));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(seite(fenster), QStringLiteral("codedatei.html"));
    // Counts by object name among all top-level widgets, hidden ones included. The fixture's own
    // window is the one expected, so a command that made another window would raise the count to
    // 2.
    int fensterZahl = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        fensterZahl += w->objectName() == QStringLiteral("FormHilfe") ? 1 : 0;
    EXPECT_EQ(fensterZahl, 1);
}

// Shows a real window and works it through its child widgets, found by object name. The helpers
// below read the page from the browser's document, that is, as it was loaded and not as its HTML
// source.
class HilfeFenster : public ::testing::Test {
  protected:
    // The window must be on screen before the tests go on, because they click at positions that
    // are settled only by the layout. The last assertion lets the tests use the four pointers
    // without checking them.
    void SetUp() override {
        fenster.zeige();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        inhalt = fenster.findChild<QListWidget*>(QStringLiteral("ListInhalt"));
        browser = fenster.findChild<QTextBrowser*>(QStringLiteral("BrowserSeite"));
        zurueck = fenster.findChild<QPushButton*>(QStringLiteral("ButtonZurueck"));
        vor = fenster.findChild<QPushButton*>(QStringLiteral("ButtonVor"));
        ASSERT_TRUE(inhalt && browser && zurueck && vor);
    }
    // Clicks like a user instead of setting the row, so that the window reacts as it does in use.
    // The item's rectangle is given in viewport coordinates, so the click must go to the viewport
    // and not to the list itself. A row outside the list has no item and fails here.
    void waehle(int zeile) {
        QListWidgetItem* eintrag = inhalt->item(zeile);
        ASSERT_NE(eintrag, nullptr);
        QTest::mouseClick(inhalt->viewport(), Qt::LeftButton, {},
                          inhalt->visualItemRect(eintrag).center());
    }
    // The href of every link on the shown page.
    QStringList verweise() const {
        QStringList liste;
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    liste << it.fragment().charFormat().anchorHref();
        // A link with mixed formatting falls into several fragments with the same href. Removing
        // the repeats keeps the order in which the links stand on the page.
        liste.removeDuplicates();
        return liste;
    }
    // The links of the page's first paragraph that has any: its navigation.
    QStringList navigation() const {
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
            // Started anew for each block, so links of different paragraphs are never mixed; a
            // block without links leaves it empty and the search goes on.
            QStringList liste;
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    liste << it.fragment().charFormat().anchorHref();
            liste.removeDuplicates();
            if (!liste.isEmpty())
                return liste;
        }
        return {};
    }
    // Lower headings are passed over. A page without a first-level heading gives an empty string,
    // which then fails the comparison with the name of its contents entry.
    QString ueberschrift() const {
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() == 1)
                return b.text();
        return {};
    }
    // The pictures of the shown page, as the page names them.
    QStringList bilder() const {
        QStringList liste;
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    liste << it.fragment().charFormat().toImageFormat().name();
        return liste;
    }
    // The file names of the pages in the contents, in their order.
    QStringList inhaltsSeiten() const {
        // Each contents entry carries the address of its page under Qt::UserRole. Only the file
        // name is kept, the form in which the pages link to each other.
        QStringList liste;
        for (int i = 0; i < inhalt->count(); ++i)
            liste << inhalt->item(i)->data(Qt::UserRole).toUrl().fileName();
        return liste;
    }

    QApplication& app = testAnwendung();
    THilfefenster fenster;
    // These four belong to the window and are null until SetUp has found them.
    QListWidget* inhalt = nullptr;
    QTextBrowser* browser = nullptr;
    QPushButton* zurueck = nullptr;
    QPushButton* vor = nullptr;
};

TEST_F(HilfeFenster, isNamedAndTitledAsHelp) {
    EXPECT_EQ(fenster.objectName(), QStringLiteral("FormHilfe"));
    EXPECT_TRUE(fenster.windowTitle().contains(QStringLiteral("Hilfe")));
    // With their Alt letters, which the window gives itself.
    EXPECT_EQ(zurueck->text(), QStringLiteral("&Zurück"));
    EXPECT_EQ(vor->text(), QStringLiteral("&Vor"));
    // No entry was chosen, so this is the page that showing the window opens by itself.
    EXPECT_EQ(seite(fenster), QStringLiteral("index.html"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Huffman-Codierung")));
}

TEST_F(HilfeFenster, contentsAreReadInFullWithoutScrolling) {
    ASSERT_GT(inhalt->count(), 0);
    // The viewport is the list without its frame and scroll bars, so this compares the room really
    // left for text with the width the entries ask for.
    EXPECT_GE(inhalt->viewport()->width(), inhalt->sizeHintForColumn(0));
    EXPECT_FALSE(inhalt->horizontalScrollBar()->isVisible());
}

TEST_F(HilfeFenster, contentsListTheHelpFilesPagesAndNavigate) {
    const std::vector<std::pair<QString, QString>> erwartet = {
        {QStringLiteral("Überblick"), QStringLiteral("index.html")},
        {QStringLiteral("Erste Schritte"), QStringLiteral("erste_schritte.html")},
        {QStringLiteral("Bedienung"), QStringLiteral("bedienung.html")},
        {QStringLiteral("Das Verfahren"), QStringLiteral("verfahren.html")},
        {QStringLiteral("Beispiel ABRAKADABRA"), QStringLiteral("beispiel.html")},
        {QStringLiteral("Codebaum und Codetabelle"), QStringLiteral("codebaum.html")},
        {QStringLiteral("Verfahren im Vergleich"), QStringLiteral("vergleich.html")},
        {QStringLiteral("Schritt für Schritt"), QStringLiteral("schritte.html")},
        {QStringLiteral("Üben"), QStringLiteral("ueben.html")},
        {QStringLiteral("Die Codedatei"), QStringLiteral("codedatei.html")},
        {QStringLiteral("Der Zeichensatz"), QStringLiteral("zeichensatz.html")},
        {QStringLiteral("Im Unterricht"), QStringLiteral("unterricht.html")},
        {QStringLiteral("Glossar"), QStringLiteral("glossar.html")},
    };
    ASSERT_EQ(inhalt->count(), static_cast<int>(erwartet.size()));
    // Goes from the last entry to the first because the window already stands on index.html: a
    // first click on row 0 would change nothing and prove nothing. From row 12 down to row 0 every
    // click has to load another page.
    for (int i = static_cast<int>(erwartet.size()) - 1; i >= 0; --i) {
        EXPECT_EQ(inhalt->item(i)->text(), erwartet[static_cast<std::size_t>(i)].first);
        waehle(i);
        EXPECT_EQ(seite(fenster), erwartet[static_cast<std::size_t>(i)].second);
        EXPECT_FALSE(browser->toPlainText().isEmpty());
        EXPECT_EQ(inhalt->currentRow(), i);
    }
}

TEST_F(HilfeFenster, backAndForwardWalkTheHistory) {
    // The start page has nothing before or after it, so opening the window must not leave a step
    // in the history.
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_FALSE(vor->isEnabled());
    waehle(1);
    // The history is now index, erste_schritte, verfahren, with the window at its end.
    waehle(3);
    ASSERT_EQ(seite(fenster), QStringLiteral("verfahren.html"));
    klicke(zurueck);
    EXPECT_EQ(seite(fenster), QStringLiteral("erste_schritte.html"));
    // No entry was clicked here, so the mark in the contents has to follow the page shown.
    EXPECT_EQ(inhalt->currentRow(), 1);
    klicke(zurueck);
    EXPECT_EQ(seite(fenster), QStringLiteral("index.html"));
    EXPECT_FALSE(zurueck->isEnabled());
    // Two steps forward from index.html reach the end of the history again, which must switch the
    // forward button off.
    klicke(vor);
    klicke(vor);
    EXPECT_EQ(seite(fenster), QStringLiteral("verfahren.html"));
    EXPECT_FALSE(vor->isEnabled());
}

TEST_F(HilfeFenster, arrowKeysInTheContentsOpenPagesWithOneHistoryEntryEach) {
    inhalt->setFocus();
    QTest::keyClick(inhalt, Qt::Key_Down);
    EXPECT_EQ(seite(fenster), QStringLiteral("erste_schritte.html"));
    QTest::keyClick(inhalt, Qt::Key_Down);
    // The arrow key has already opened this page, so Return on the same entry must add nothing.
    // With a second history entry the first step back would stay on bedienung.html.
    QTest::keyClick(inhalt, Qt::Key_Return);
    EXPECT_EQ(seite(fenster), QStringLiteral("bedienung.html"));
    klicke(zurueck);
    EXPECT_EQ(seite(fenster), QStringLiteral("erste_schritte.html"));
    klicke(zurueck);
    EXPECT_EQ(seite(fenster), QStringLiteral("index.html"));
    EXPECT_FALSE(zurueck->isEnabled());
}

TEST_F(HilfeFenster, everyLinkOfEveryPageLeadsToAPage) {
    int geprueft = 0;
    for (int i = 0; i < inhalt->count(); ++i) {
        waehle(i);
        const QUrl hier = browser->source();
        for (const QString& href : verweise()) {
            // The links are relative to the page they stand on: on qrc:/hilfe/codedatei.html the
            // href index.html becomes qrc:/hilfe/index.html. An address on the web keeps its own
            // scheme and fails the next check.
            const QUrl ziel = hier.resolved(QUrl(href));
            ASSERT_EQ(ziel.scheme(), QStringLiteral("qrc")) << href.toStdString();
            // QFile reaches compiled-in resources by a leading colon, not by the qrc scheme. The
            // path leaves out a fragment, so for a link to an anchor only the page is checked.
            EXPECT_TRUE(QFile::exists(u':' + ziel.path())) << href.toStdString();
            ++geprueft;
        }
    }
    // Without a lower bound the test would also pass if no links had been found at all.
    EXPECT_GT(geprueft, 10);
}

TEST_F(HilfeFenster, everyPageHasTheSameNavigationAndTheTitleOfItsContentsEntry) {
    const QStringList seiten = inhaltsSeiten();
    ASSERT_GT(seiten.size(), 1);
    for (int i = 0; i < inhalt->count(); ++i) {
        waehle(i);
        const QString name = inhalt->item(i)->text();
        SCOPED_TRACE(name.toStdString());
        // Compares the order as well, and the page's own entry must be a link too. The hrefs have
        // to be bare file names to match.
        EXPECT_EQ(navigation(), seiten);
        // The title comes from the head of the page and the heading from its text, so they could
        // drift apart; both are held to the contents entry.
        EXPECT_EQ(browser->documentTitle(), name);
        EXPECT_EQ(ueberschrift(), name);
    }
}

// Every picture loads in the help window, and every screenshot of the
// windows stands on some page.
TEST_F(HilfeFenster, everyPictureOfEveryPageIsShownAndEveryScreenshotIsUsed) {
    QSet<QString> gezeigt;
    for (int i = 0; i < inhalt->count(); ++i) {
        waehle(i);
        const QUrl hier = browser->source();
        for (const QString& name : bilder()) {
            SCOPED_TRACE(name.toStdString());
            const QUrl ziel = hier.resolved(QUrl(name));
            ASSERT_EQ(ziel.scheme(), QStringLiteral("qrc"));
            // Asks for the picture under the name the page uses. The document may return a decoded
            // image or the raw bytes of the file, and the next step accepts either; data that
            // cannot be decoded gives a null image.
            const QVariant daten =
                browser->document()->resource(QTextDocument::ImageResource, QUrl(name));
            const QImage bild = daten.canConvert<QImage>() ? daten.value<QImage>()
                                                           : QImage::fromData(daten.toByteArray());
            EXPECT_FALSE(bild.isNull());
            gezeigt.insert(name);
        }
    }
    // Read from the source folder, not from the resources, so a new screenshot is noticed even if
    // nobody has added it to the help. The names are compared without a folder.
    const QStringList fotos = QDir(QStringLiteral(BITWERK_QUELLEN "/docs"))
                                  .entryList({QStringLiteral("*.png")}, QDir::Files);
    // A wrong path gives an empty list, and the loop below would then pass without checking
    // anything.
    ASSERT_FALSE(fotos.isEmpty());
    for (const QString& foto : fotos)
        EXPECT_TRUE(gezeigt.contains(foto)) << foto.toStdString() << " steht auf keiner Seite";
}

// The compiled help takes only the files its project lists.
TEST_F(HilfeFenster, theHelpProjectListsEveryPageAndPicture) {
    QFile projekt(QStringLiteral(BITWERK_QUELLEN "/docs/hilfe/Huffman.hhp"));
    ASSERT_TRUE(projekt.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(projekt.readAll());
    const qsizetype anfang = text.indexOf(QStringLiteral("[FILES]"));
    ASSERT_GE(anfang, 0);
    QSet<QString> dateien;
    // Starts after the line with [FILES] and ends at the next line that opens a section. The names
    // are trimmed so that blanks around them do not spoil the comparison.
    for (const QString& zeile : text.mid(anfang).split(u'\n').mid(1)) {
        if (zeile.trimmed().startsWith(u'['))
            break;
        if (!zeile.trimmed().isEmpty())
            dateien.insert(zeile.trimmed());
    }
    QStringList gebraucht = inhaltsSeiten();
    // The style sheet is neither a contents entry nor a picture, so it has to be added by hand.
    gebraucht << QStringLiteral("hilfe.css");
    for (int i = 0; i < inhalt->count(); ++i) {
        waehle(i);
        gebraucht << bilder();
    }
    for (const QString& datei : gebraucht)
        EXPECT_TRUE(dateien.contains(datei)) << datei.toStdString() << " fehlt in [FILES]";
}

TEST_F(HilfeFenster, clickingALinkOpensItsPage) {
    // The overview links to the operating page; find that link on screen.
    const QTextDocument* dokument = browser->document();
    // Stays null until the link is found. The break below leaves only the inner loop; the outer
    // one ends because the cursor is no longer null.
    QTextCursor ziel;
    for (QTextBlock b = dokument->begin(); b.isValid() && ziel.isNull(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == QStringLiteral("bedienung.html") &&
                !b.text().startsWith(QStringLiteral("Überblick"))) {
                ziel = QTextCursor(browser->document());
                // The fragment's position lies before its first character. One further on the
                // cursor stands within the link, so the click does not fall on its edge.
                ziel.setPosition(it.fragment().position() + 1);
                break;
            }
    ASSERT_FALSE(ziel.isNull());
    browser->setTextCursor(ziel);
    // Must come before the rectangle is taken: cursorRect counts from the visible part, and
    // scrolling afterwards would move the link away from the point.
    browser->ensureCursorVisible();
    const QPoint punkt = browser->cursorRect(ziel).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(seite(fenster), QStringLiteral("bedienung.html"));
    EXPECT_TRUE(zurueck->isEnabled());
}

} // namespace
