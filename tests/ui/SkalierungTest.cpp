// SPDX-License-Identifier: GPL-3.0-or-later
// The projector scale: the "Ansicht" menu and its keys scale every window
// together, and a change of scale loses nothing.
#include "ui/desktop/Skalierung.h"
#include "tests/ui/UiTestUmgebung.h"
#include "ui/desktop/SkalierungsOption.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/gemeinsam/StringGrid.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <map>

namespace {

// Fixture shared by the window tests below. FensterTest supplies the running program and its main
// window f1. The helpers list the windows and their controls, so that a test can note sizes and
// fonts, change the scale and compare each control with its own earlier state.
class SkalierungTest : public FensterTest {
  protected:
    // The program's windows, each registered with the scale.
    std::vector<QWidget*> fenster() const {
        // Written out by hand, so a window is measured by the loops below only if it stands here.
        // The program keeps ownership of the windows; the pointers also serve as map keys and must
        // outlive the comparison.
        return {
            programm->Form1.get(),        programm->Form2.get(),       programm->AboutBox.get(),
            programm->Codebaum.get(),     programm->Codetabelle.get(), programm->Vergleich.get(),
            programm->Hilfefenster.get(), programm->Schritte.get(),    programm->Ueben.get()};
    }

    // Every control of a window whose font, place or size the test compares.
    static std::vector<QWidget*> bauteile(QWidget* fenster) {
        // The window itself goes first, so its own font and size are checked along with its
        // children.
        std::vector<QWidget*> alle{fenster};
        // The search goes through all levels of children. Unnamed widgets and those with the "qt_"
        // prefix are inner parts that Qt makes and places itself, such as the viewport of a scroll
        // area, so their sizes are not compared.
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                alle.push_back(w);
        return alle;
    }

    // Searched by object name on each call; the result is null if there is no such menu, so a
    // caller checks it before use.
    QMenu* ansicht() const { return f1->findChild<QMenu*>(QStringLiteral("Ansicht")); }
};

// One control as it was before the scale changed: its place within its parent, its font size in
// points and the height of a text line in pixels.
struct Zustand {
    QRect lage;
    double punkte = 0;
    int zeilenhoehe = 0;
};

// What the user reads of a control's caption, with its frame and margins.
::testing::AssertionResult passtHinein(QWidget* w) {
    QString text;
    int rand = 0;
    // A label that wraps its words can use more lines, so the width of its text on one line says
    // nothing. Such a label falls through to the last branch and passes unmeasured.
    if (auto* etikett = qobject_cast<QLabel*>(w); etikett && !etikett->wordWrap()) {
        text = etikett->text();
        // Margin and frame take room on the left and on the right, hence twice each.
        rand = 2 * etikett->margin() + 2 * etikett->frameWidth();
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        // The ampersand marks the shortcut letter and is not drawn, so it must not add to the
        // width.
        text = knopf->text().remove(QLatin1Char('&'));
        // The button's bevel and the room of its icon.
        rand = 6 + (knopf->icon().isNull() ? 0 : knopf->iconSize().width() + 4);
    } else {
        return ::testing::AssertionSuccess();
    }
    const QFontMetrics mass(w->font());
    // A button with a text of 80 px and an icon of 16 px has a rand of 6 + 16 + 4 = 26 and so
    // needs 106 px.
    const int breite = mass.horizontalAdvance(text) + rand;
    if (breite > w->width())
        return ::testing::AssertionFailure()
               << w->objectName().toStdString() << ": \"" << text.toStdString() << "\" needs "
               << breite << " px, has " << w->width();
    if (mass.height() > w->height())
        return ::testing::AssertionFailure() << w->objectName().toStdString() << ": text "
                                             << mass.height() << " px high, has " << w->height();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(SkalierungTest, menuStandsBeforeInfoWithOneStepChecked) {
    QMenu* menue = ansicht();
    ASSERT_NE(menue, nullptr);
    const QList<QAction*> befehle = f1->MainMenu->actions();
    // A missing Info cannot pass by accident: its index would be -1, which would need the menu at
    // -2.
    EXPECT_EQ(befehle.indexOf(f1->Info), befehle.indexOf(menue->menuAction()) + 1);
    EXPECT_EQ(befehle.back(), f1->Beenden);
    EXPECT_EQ(menue->menuAction()->text(), QStringLiteral("&Ansicht"));
    std::vector<int> stufen;
    for (QAction* a : menue->actions())
        if (a->isCheckable()) {
            // The steps are the checkable entries, and each carries its percentage as data.
            // Collecting them in menu order lets one comparison find a missing, extra or misplaced
            // step.
            stufen.push_back(a->data().toInt());
            EXPECT_EQ(a->text(), QStringLiteral("%1 %").arg(a->data().toInt()));
            EXPECT_EQ(a->isChecked(), a->data().toInt() == 100);
        }
    EXPECT_EQ(stufen, (std::vector<int>{100, 125, 150, 200, 250, 300}));
}

TEST_F(SkalierungTest, at200PercentEveryWindowIsTwiceItsSizeAndNothingIsClipped) {
    codieren("Bei 200 % liest auch die letzte Reihe mit.");
    // Every window built and filled, as a lesson has them open.
    for (const char* befehl :
         {"Hufigkeitstabelle", "Codebaum", "Codetabelle", "Vergleich", "Schritte"})
        ASSERT_TRUE(waehle(befehl)) << befehl;
    // The main window is compared by its central area, because its outer size also holds the menu
    // bar. That is why the loop below leaves f1 out of the size check.
    const QSize flaeche = f1->centralWidget()->size();
    std::map<QWidget*, QSize> groessen;
    std::map<QWidget*, Zustand> vorher;
    for (QWidget* w : fenster()) {
        groessen[w] = w->size();
        for (QWidget* b : bauteile(w))
            vorher[b] = {b->geometry(), b->font().pointSizeF(), QFontMetrics(b->font()).height()};
    }

    // Rows and columns of a fixed size.
    std::vector<QTableView*> tabellen{programm->Form2->StringGrid1,
                                      programm->Codetabelle->TabelleCodes};
    // Row height and column width of each table. A width of 0 marks a table without a visible row
    // header, whose column width is not compared.
    std::vector<std::pair<int, int>> zellen;
    for (QTableView* t : tabellen)
        zellen.emplace_back(t->rowHeight(0),
                            t->verticalHeader()->isVisible() ? t->columnWidth(0) : 0);

    // Goes through the menu entry instead of calling setze, so the link from the menu to the scale
    // is tested too.
    ASSERT_TRUE(waehleImMenue(f1, "Ansicht", "Skalierung200"));
    EXPECT_EQ(programm->Skalierung->prozent(), 200);
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        QTableView* t = tabellen[i];
        EXPECT_EQ(t->rowHeight(0), zellen[i].first * 2) << t->objectName().toStdString();
        if (zellen[i].second > 0) {
            EXPECT_EQ(t->columnWidth(0), zellen[i].second * 2) << t->objectName().toStdString();
        }
    }
    // Lets pending layout and resize events run before any geometry is read.
    QCoreApplication::processEvents();

    EXPECT_EQ(f1->centralWidget()->size(), flaeche * 2);
    for (QWidget* w : fenster()) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (w != f1) {
            EXPECT_EQ(w->size(), groessen[w] * 2);
        }
        for (QWidget* b : bauteile(w)) {
            SCOPED_TRACE(b->objectName().toStdString());
            // A control that was not there before the change gets an empty Zustand here with 0
            // points, so the font check below fails instead of passing over it.
            const Zustand& alt = vorher[b];
            EXPECT_DOUBLE_EQ(b->font().pointSizeF(), alt.punkte * 2);
            // Twice as tall, give or take the rounding of each font's pixels.
            EXPECT_NEAR(QFontMetrics(b->font()).height(), alt.zeilenhoehe * 2,
                        alt.zeilenhoehe * 0.15);
            // The main window and the About box keep their layout: every
            // control's place doubles.
            const bool vonHand =
                w == f1 || w == programm->AboutBox.get() || w == programm->Form2.get();
            // Only controls placed by fixed coordinates must double exactly. A layout shares out
            // its room by its own rules, and the position of a separate window on the screen is
            // not part of the scale.
            if (vonHand && !b->isWindow() && b->parentWidget() && !b->parentWidget()->layout()) {
                // Size is doubled rather than the right edge, because QRect counts that edge as
                // left + width - 1. With left 10 and width 100 it is 109; doubling both edges
                // would give 20 to 218, a width of 199 instead of 200.
                EXPECT_EQ(b->geometry(), QRect(alt.lage.topLeft() * 2, alt.lage.size() * 2));
            }
            if (b->isVisible()) {
                EXPECT_TRUE(passtHinein(b));
            }
        }
    }
}

TEST_F(SkalierungTest, everyStepFitsTheCaptions) {
    codieren("Jede Stufe passt.");
    for (const char* befehl :
         {"Hufigkeitstabelle", "Codebaum", "Codetabelle", "Vergleich", "Schritte"})
        ASSERT_TRUE(waehle(befehl)) << befehl;
    // Hidden controls are skipped below, so a window has to be open for its captions to count.
    ASSERT_TRUE(waehle("Info"));
    // Each step is set straight after the one before, without a return to 100, so sizes must also
    // be right when coming from another step.
    for (int stufe : TSkalierung::kStufen) {
        programm->Skalierung->setze(stufe);
        QCoreApplication::processEvents();
        for (QWidget* w : fenster())
            for (QWidget* b : bauteile(w)) {
                if (b->isVisible()) {
                    EXPECT_TRUE(passtHinein(b)) << stufe << " %";
                }
            }
    }
}

TEST_F(SkalierungTest, changingTheScaleKeepsTextCodingAndOpenWindows) {
    codieren("zwei Zeilen\nmit Code");
    ASSERT_TRUE(druecke("BitBtnDecodieren"));
    ASSERT_TRUE(waehle("Codebaum"));
    QTextCursor auswahl = f1->MemoEingabe->textCursor();
    // Selects positions 2 to 7, the "ei Ze" of "zwei Zeilen", with the cursor at the end.
    auswahl.setPosition(2);
    auswahl.setPosition(7, QTextCursor::KeepAnchor);
    f1->MemoEingabe->setTextCursor(auswahl);
    // Only the address is compared, to notice if a change of scale puts a new coder in place of
    // the old one.
    const Tkomprimierung* coder = f1->komprimierung.get();
    const TZeilen binaer = f1->MemoBinaerCode->Lines();
    const TZeilen ascii = f1->MemoASCIICode->Lines();
    const TZeilen decodiert = f1->MemoDecodierung->Lines();
    const QString grad = f1->EditGrad->text();

    // Goes up, down and back to the start, with everything checked after each step and not only at
    // the end.
    for (const char* stufe : {"Skalierung300", "Skalierung125", "Skalierung100"}) {
        ASSERT_TRUE(waehleImMenue(f1, "Ansicht", stufe));
        EXPECT_EQ(f1->MemoEingabe->toPlainText(), QStringLiteral("zwei Zeilen\nmit Code"));
        EXPECT_EQ(f1->MemoEingabe->textCursor().selectionStart(), 2);
        EXPECT_EQ(f1->MemoEingabe->textCursor().selectionEnd(), 7);
        EXPECT_EQ(f1->komprimierung.get(), coder);
        EXPECT_EQ(f1->MemoBinaerCode->Lines(), binaer);
        EXPECT_EQ(f1->MemoASCIICode->Lines(), ascii);
        EXPECT_EQ(f1->MemoDecodierung->Lines(), decodiert);
        EXPECT_EQ(f1->EditGrad->text(), grad);
        EXPECT_TRUE(f1->BitBtnDecodieren->isEnabled());
        EXPECT_TRUE(programm->Codebaum->isVisible());
    }
}

TEST_F(SkalierungTest, treeZoomIsMultipliedByTheScale) {
    codieren("aaaabbc");
    ASSERT_TRUE(waehle("Codebaum"));
    FormCodebaum& baum = *programm->Codebaum;
    ASSERT_TRUE(druecke(&baum, "ButtonVergroessern"));
    // Read after one press, so that the tree has a zoom of its own which the scale must multiply
    // and not replace. With a zoom of 1.25 here, 250 % gives 3.125, the next press 3.90625, and
    // the return to 100 % gives 1.5625.
    const double zoom = baum.zoom();
    programm->Skalierung->setze(250);
    EXPECT_NEAR(baum.zoom(), zoom * 2.5, 1e-9);
    ASSERT_TRUE(druecke(&baum, "ButtonVergroessern"));
    EXPECT_NEAR(baum.zoom(), zoom * 2.5 * 1.25, 1e-9);
    programm->Skalierung->setze(100);
    // The press made at 250 % stays; only the factor of the scale is gone.
    EXPECT_NEAR(baum.zoom(), zoom * 1.25, 1e-9);
}

TEST_F(SkalierungTest, keysWorkFromEveryWindow) {
    codieren("abc");
    ASSERT_TRUE(waehle("Codetabelle"));
    QWidget* tabelle = programm->Codetabelle.get();
    tabelle->activateWindow();
    // Qt matches shortcuts against the active window, and activation may come with a delay, so the
    // keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(tabelle));
    QTest::keyClick(tabelle, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(programm->Skalierung->prozent(), 125);
    QTest::keyClick(tabelle, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(programm->Skalierung->prozent(), 150);
    QTest::keyClick(tabelle, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(programm->Skalierung->prozent(), 125);
    QTest::keyClick(tabelle, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(programm->Skalierung->prozent(), 100);
    // The menu shows the step that the keys chose.
    programm->Skalierung->setze(300);
    // 300 is the highest step, so one more press must leave it unchanged.
    QTest::keyClick(tabelle, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(programm->Skalierung->prozent(), 300);
    EXPECT_TRUE(f1->findChild<QAction*>(QStringLiteral("Skalierung300"))->isChecked());
    EXPECT_FALSE(f1->findChild<QAction*>(QStringLiteral("Skalierung100"))->isChecked());
}

TEST_F(SkalierungTest, aWindowThatRegistersLateJoinsAtTheScaleOfTheMoment) {
    programm->Skalierung->setze(150);
    QWidget spaet(nullptr, Qt::Window);
    QFont schrift = spaet.font();
    // A fixed size in points keeps the expected 15 independent of the default font of the machine.
    schrift.setPointSizeF(10);
    spaet.setFont(schrift);
    auto* etikett = new QLabel(QStringLiteral("Üben"), &spaet);
    etikett->setObjectName(QStringLiteral("LabelSpaet"));
    etikett->setGeometry(10, 20, 100, 30);
    spaet.resize(400, 300);
    // The sizes at the moment of registration count as those for 100 %, and the present 150 % is
    // applied at once: 400 x 300 becomes 600 x 450.
    programm->Skalierung->melde(&spaet);
    EXPECT_EQ(spaet.size(), QSize(600, 450));
    EXPECT_EQ(etikett->geometry(), QRect(15, 30, 150, 45));
    EXPECT_DOUBLE_EQ(spaet.font().pointSizeF(), 15);
    programm->Skalierung->setze(100);
    // Back at 100 % the window must have exactly the sizes it registered with, without a rounding
    // remainder.
    EXPECT_EQ(spaet.size(), QSize(400, 300));
    EXPECT_EQ(etikett->geometry(), QRect(10, 20, 100, 30));
}

// One command line and what must come of it. An empty prozent stands both for "no option given"
// and for a bad value; fehler tells the two apart.
struct ArgumentFall {
    QStringList argumente;
    std::optional<int> prozent;
    bool fehler;
    QStringList rest;
};

TEST(SkalierungArgumente, takesTheOptionOutOfTheArguments) {
    // The value may have a percent sign or follow an equals sign. 175 is a number but not one of
    // the steps, so it is an error just like a word or a missing value.
    const ArgumentFall faelle[] = {
        {{}, std::nullopt, false, {}},
        {{"datei.hfm"}, std::nullopt, false, {"datei.hfm"}},
        {{"--skalierung", "200"}, 200, false, {}},
        {{"--skalierung", "150%", "datei.hfm"}, 150, false, {"datei.hfm"}},
        {{"datei.hfm", "--skalierung=250"}, 250, false, {"datei.hfm"}},
        {{"--skalierung", "175"}, std::nullopt, true, {}},
        {{"--skalierung", "groß"}, std::nullopt, true, {}},
        {{"--skalierung"}, std::nullopt, true, {}},
    };
    for (const ArgumentFall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(QLatin1Char(' ')).toStdString());
        // A copy, because the function takes the option out of the list it is given.
        QStringList argumente = fall.argumente;
        QString fehler;
        EXPECT_EQ(skalierungAusArgumenten(argumente, fehler), fall.prozent);
        EXPECT_EQ(!fehler.isEmpty(), fall.fehler) << fehler.toStdString();
        // After an error the remaining arguments are left open, so rest has no meaning in those
        // rows.
        if (!fall.fehler) {
            EXPECT_EQ(argumente, fall.rest);
        }
    }
}
