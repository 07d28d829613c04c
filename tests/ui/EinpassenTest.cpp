// SPDX-License-Identifier: GPL-3.0-or-later
// A projector's small screen, 1024 × 768: at every scale each window fits
// it, its content scrolls, every control can be reached, the menu bar shows
// every command, and Ctrl+0 gives back each window as it was built.
#include "ui/desktop/Einpassen.h"
#include "tests/ui/UiTestUmgebung.h"
#include "ui/desktop/Skalierung.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <map>

namespace {

// Checks the scaling of the whole program on a screen of 1024 × 768. The windows are opened
// through menu commands, the scale is set through programm->Skalierung or by key, and the sizes,
// fonts and menu geometry are then measured. Layout changes take effect only once events are
// processed, so the tests call processEvents() between setting a scale and measuring geometry.
// erreichbar() does the central check: it scrolls a window as a user would and tells whether a
// control comes into view.
class EinpassenTest : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        // On any other screen the measurements would mean nothing. A fatal failure in SetUp()
        // keeps the test body from running.
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768))
            << "the test needs the small screen of its platform file";
    }

    // Plain pointers for looping over; the windows stay owned by programm.
    std::vector<QWidget*> fenster() const {
        return {programm->Form1.get(),        programm->Form2.get(),
                programm->AboutBox.get(),     programm->Codebaum.get(),
                programm->Codetabelle.get(),  programm->Vergleich.get(),
                programm->Hilfefenster.get(), programm->Schritte.get(),
                programm->Ueben.get(),        programm->Arbeitsblatt.get()};
    }

    // Every window open, as a lesson has them.
    void oeffneAlle() {
        // Encodes a text first, so that the windows opened afterwards have a tree and a table to
        // show and their contents take up real space.
        codieren(QStringLiteral("Am Beamer liest auch die letzte Reihe mit."));
        // The frequency table last: it closes when another window comes
        // to the front.
        for (const char* befehl : {"Codebaum", "Codetabelle", "Vergleich", "Schritte", "Ueben",
                                   "Arbeitsblatt", "Info", "Hilfe", "Hufigkeitstabelle"})
            ASSERT_TRUE(waehle(befehl)) << befehl;
        // Lets pending show and layout events run, so that sizes read after this call are the
        // final ones.
        QCoreApplication::processEvents();
    }
};

// Whether the control can be brought into view: scrolled to by its window's
// scroll area, it lies inside the visible part, as far as it fits there.
::testing::AssertionResult erreichbar(QWidget* fenster, QWidget* b) {
    auto* flaeche = fenster->findChild<QScrollArea*>(QStringLiteral("Rollflaeche"));
    if (!flaeche)
        return ::testing::AssertionFailure() << "no scroll area";
    const QRect sichtbar = flaeche->viewport()->rect();
    // The viewport is converted to window coordinates and must lie completely inside the window;
    // otherwise "visible in the viewport" would not mean visible to the user.
    if (!fenster->rect().contains(
            QRect(flaeche->viewport()->mapTo(fenster, QPoint()), flaeche->viewport()->size())))
        return ::testing::AssertionFailure() << "the scroll area leaves the window";
    // A control outside the scroll area cannot be scrolled to, so it has to lie inside the window
    // as it is.
    if (!flaeche->viewport()->isAncestorOf(b)) {
        // The menu bar, above the scroll area.
        if (!fenster->rect().contains(QRect(b->mapTo(fenster, QPoint()), b->size())))
            return ::testing::AssertionFailure()
                   << b->objectName().toStdString() << " leaves the window";
        return ::testing::AssertionSuccess();
    }
    // Scrolled to its top left corner, with as much of it as fits.
    const QPoint ecke = b->mapTo(flaeche->widget(), QPoint());
    // A control larger than the viewport can never be seen whole. Only the part from its top left
    // corner that fits is required.
    const QSize passt = b->size().boundedTo(sichtbar.size());
    // Scrolls no further than needed. With 600 visible, the bar at 0 and a control from 700 to
    // 750, the bar goes to 700 + 50 − 600 = 150, and the control ends exactly at the lower edge.
    const auto rolle = [](QScrollBar* leiste, int anfang, int laenge, int sichtbar) {
        if (anfang < leiste->value())
            leiste->setValue(anfang);
        else if (anfang + laenge > leiste->value() + sichtbar)
            leiste->setValue(anfang + laenge - sichtbar);
    };
    rolle(flaeche->horizontalScrollBar(), ecke.x(), passt.width(), sichtbar.width());
    rolle(flaeche->verticalScrollBar(), ecke.y(), passt.height(), sichtbar.height());
    // Measured again after scrolling, since moving the bars shifts the content. If a bar's range
    // is too short, the control is still outside here and the check fails.
    const QRect lage(b->mapTo(flaeche->viewport(), QPoint()), b->size());
    const QRect teil(lage.topLeft(), passt);
    if (!sichtbar.contains(teil))
        return ::testing::AssertionFailure()
               << b->objectName().toStdString() << " at " << lage.x() << "," << lage.y() << " "
               << lage.width() << "x" << lage.height() << " outside " << sichtbar.width() << "x"
               << sichtbar.height() << " content " << flaeche->widget()->width() << "x"
               << flaeche->widget()->height() << " range "
               << flaeche->horizontalScrollBar()->maximum() << ","
               << flaeche->verticalScrollBar()->maximum() << " min "
               << flaeche->widget()->minimumSizeHint().width() << "x"
               << flaeche->widget()->minimumSizeHint().height();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(EinpassenTest, atEveryStepEveryWindowFitsAndEveryControlCanBeReached) {
    oeffneAlle();
    const QSize schirm = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const int stufe : {100, 200, 300}) {
        SCOPED_TRACE(std::to_string(stufe) + " %");
        // The windows stay open while the scale changes, so this tests the refitting of visible
        // windows and not only of newly opened ones.
        programm->Skalierung->setze(stufe);
        QCoreApplication::processEvents();
        for (QWidget* w : fenster()) {
            SCOPED_TRACE(w->objectName().toStdString());
            // The frequency table closes whenever another window comes
            // to the front.
            if (!w->isVisible())
                w->show();
            ASSERT_TRUE(w->isVisible());
            // frameGeometry() includes the title bar and borders, so the window has to fit
            // together with its frame.
            EXPECT_TRUE(
                QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
            // A minimum size above the screen's would force the window back beyond its edges,
            // however it was resized.
            EXPECT_LE(w->minimumWidth(), schirm.width());
            EXPECT_LE(w->minimumHeight(), schirm.height());
            // Goes through children at all depths. Unnamed and hidden widgets, Qt's own "qt_"
            // parts, the scroll area and its content widget are left out; the last two are what is
            // scrolled, not something to scroll to.
            for (QWidget* b : w->findChildren<QWidget*>()) {
                const QString name = b->objectName();
                if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !b->isVisible() ||
                    name == QLatin1String("Rollflaeche") || name == QLatin1String("Inhalt"))
                    continue;
                EXPECT_TRUE(erreichbar(w, b));
                // A choice is never squeezed below its longest entry: the
                // window scrolls instead.
                if (auto* wahl = qobject_cast<QComboBox*>(b)) {
                    EXPECT_GE(wahl->width(), wahl->sizeHint().width()) << name.toStdString();
                }
            }
        }
    }
}

TEST_F(EinpassenTest, theMenuBarShowsEveryCommandAtEveryStep) {
    QMenuBar* leiste = f1->MainMenu;
    for (const int stufe : TSkalierung::kStufen) {
        SCOPED_TRACE(std::to_string(stufe) + " %");
        programm->Skalierung->setze(stufe);
        QCoreApplication::processEvents();
        for (QAction* befehl : leiste->actions()) {
            // An action that the bar does not show has an empty rectangle, and one that is cut off
            // reaches beyond the bar. The two checks below cover one case each.
            const QRect lage = leiste->actionGeometry(befehl);
            EXPECT_FALSE(lage.isEmpty()) << befehl->objectName().toStdString();
            EXPECT_TRUE(leiste->rect().contains(lage)) << befehl->objectName().toStdString();
        }
        // No command hides behind "»".
        const auto* mehr = leiste->findChild<QToolButton*>();
        EXPECT_TRUE(!mehr || !mehr->isVisible());
    }
    // At 100 % the bar has room for the long names; at 300 % the short
    // ones keep each command's key.
    programm->Skalierung->setze(100);
    QCoreApplication::processEvents();
    // The long name is expected only if the window is at least 900 pixels wide; in a narrower one
    // the bar may use the short names at 100 % as well.
    if (f1->width() >= 900) {
        EXPECT_EQ(f1->Vergleich->text(), QStringLiteral("&Verfahren vergleichen"));
    }
    programm->Skalierung->setze(300);
    QCoreApplication::processEvents();
    // The letter after "&" is the key used with Alt: V in both the long and the short name, so
    // shortening does not change what the user has to press.
    EXPECT_EQ(f1->Vergleich->text(), QStringLiteral("&Vergleich"));
    EXPECT_EQ(f1->Codetabelle->text(), QStringLiteral("Co&des"));
    // The bar's font still grows with the scale, as far as the width allows.
    EXPECT_GT(leiste->font().pointSizeF(), f1->font().pointSizeF() / 3 * 1.2);
}

TEST_F(EinpassenTest, ctrl0GivesBackEveryWindowAsBuilt) {
    oeffneAlle();
    // The sizes as built, taken before any scaling and keyed by window, to be compared at the end.
    std::map<QWidget*, QSize> groessen;
    for (QWidget* w : fenster())
        groessen[w] = w->size();
    // Shortcuts work only in the active window, so the test waits until the main window is active
    // before it sends keys.
    f1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f1));
    // Five presses must be enough to get from 100 to 300 %, while a single Ctrl+0 has to lead
    // back.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f1, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(programm->Skalierung->prozent(), 300);
    QTest::keyClick(f1, Qt::Key_0, Qt::ControlModifier);
    ASSERT_EQ(programm->Skalierung->prozent(), 100);
    // The windows are refitted through events; measuring before these have run could still find
    // the sizes of the larger scale.
    QCoreApplication::processEvents();
    for (QWidget* w : fenster()) {
        EXPECT_EQ(w->size(), groessen[w]) << w->objectName().toStdString();
    }
}

TEST_F(EinpassenTest, headersAndTooltipsGrowWithTheScale) {
    oeffneAlle();
    const double tipp = QToolTip::font().pointSizeF();
    std::vector<std::pair<QHeaderView*, double>> koepfe;
    // Remembers each header, horizontal and vertical, with its size at 100 %, because the tables
    // may use different font sizes.
    for (QWidget* w : fenster())
        for (QTableView* t : w->findChildren<QTableView*>())
            for (QHeaderView* kopf : {t->horizontalHeader(), t->verticalHeader()})
                koepfe.emplace_back(kopf, kopf->font().pointSizeF());
    ASSERT_FALSE(koepfe.empty());
    programm->Skalierung->setze(300);
    // Fonts are compared right after setze(), without processing events, so they have to be
    // changed within that call. A header of 9 points must have exactly 27.
    for (const auto& [kopf, punkte] : koepfe) {
        EXPECT_DOUBLE_EQ(kopf->font().pointSizeF(), punkte * 3)
            << kopf->parentWidget()->objectName().toStdString();
    }
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), tipp * 3);
    programm->Skalierung->setze(100);
    // Going back must restore the exact size, which would fail if each change were applied on top
    // of the one before.
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), tipp);
}

TEST_F(EinpassenTest, aWindowFirstShownAtAScaleShowsItsHeadersAtThatScale) {
    // Read while the window exists but has not been shown yet, so this is the header's size as
    // built.
    const double punkte = programm->Ueben->findChild<QTableView*>(QStringLiteral("TabelleAufgabe"))
                              ->horizontalHeader()
                              ->font()
                              .pointSizeF();
    // The scale is set before the window is opened for the first time, so its headers must take it
    // over although no change of scale happens while it is visible.
    programm->Skalierung->setze(300);
    ASSERT_TRUE(waehle("Ueben"));
    QCoreApplication::processEvents();
    auto* tabelle = programm->Ueben->findChild<QTableView*>(QStringLiteral("TabelleAufgabe"));
    // Exactly three times the size: neither left at the built size nor scaled a second time on
    // showing, which would give nine times.
    EXPECT_DOUBLE_EQ(tabelle->horizontalHeader()->font().pointSizeF(), punkte * 3);
}
