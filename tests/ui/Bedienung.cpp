// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/Bedienung.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Clicks land on the viewport of a scrolling control, as the mouse does.
QWidget* klickflaeche(QWidget* ziel) {
    // Any QAbstractScrollArea counts, text memos and tables included; other widgets take the click
    // themselves.
    if (auto* bereich = qobject_cast<QAbstractScrollArea*>(ziel))
        return bereich->viewport();
    return ziel;
}

// The click comes first, as a user would enter the control. It may go to a viewport, while Ctrl+A
// is sent to ziel itself.
void alleWaehlen(QWidget* ziel) {
    klickeIn(ziel);
    QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

::testing::AssertionResult druecke(QWidget* fenster, const char* name) {
    // findChild searches the whole tree below the window and matches the type as well as the name,
    // so a label of that name counts as no button.
    auto* knopf = fenster->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!knopf)
        return ::testing::AssertionFailure() << "no button " << name;
    // isVisible() is also false when a parent is hidden, so a button on a tab page that is not in
    // front fails here.
    if (!knopf->isVisible())
        return ::testing::AssertionFailure() << "button " << name << " is hidden";
    if (!knopf->isEnabled())
        return ::testing::AssertionFailure() << "button " << name << " is disabled";
    QTest::mouseClick(knopf, Qt::LeftButton);
    // Success says only that the click was sent; what it brought about is for the caller to check.
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult waehle(QWidget* fenster, const char* name) {
    auto* befehl = fenster->findChild<QAction*>(QString::fromLatin1(name));
    if (!befehl)
        return ::testing::AssertionFailure() << "no command " << name;
    if (!befehl->isVisible())
        return ::testing::AssertionFailure() << "command " << name << " is hidden";
    if (!befehl->isEnabled())
        return ::testing::AssertionFailure() << "command " << name << " is disabled";
    // Only a bar's own top-level entries count. A command inside a drop-down menu is found by
    // findChild but lies in no bar, so it ends at the last failure; waehleImMenue() reaches those.
    for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>()) {
        if (!leiste->actions().contains(befehl))
            continue;
        if (!leiste->isVisible())
            return ::testing::AssertionFailure() << "the menu bar of " << name << " is hidden";
        const QRect lage = leiste->actionGeometry(befehl);
        // An empty rectangle still yields a centre point, so without this check the click would
        // miss the command and yet report success.
        if (lage.isEmpty())
            return ::testing::AssertionFailure() << "command " << name << " has no place";
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, lage.center());
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "command " << name << " is in no menu bar";
}

::testing::AssertionResult waehleImMenue(QWidget* fenster, const char* menue, const char* name) {
    auto* liste = fenster->findChild<QMenu*>(QString::fromLatin1(menue));
    if (!liste)
        return ::testing::AssertionFailure() << "no menu " << menue;
    // The name is looked up twice: above as the QMenu, here as the QAction in the bar that opens
    // it. Both must carry it as objectName.
    if (auto ergebnis = waehle(fenster, menue); !ergebnis)
        return ergebnis;
    if (!liste->isVisible())
        return ::testing::AssertionFailure() << "menu " << menue << " did not open";
    QAction* befehl = nullptr;
    // Searches this menu's own entries, so a command of the same name elsewhere is not taken; if
    // two entries share the name, the last one wins.
    for (QAction* a : liste->actions())
        if (a->objectName() == QLatin1String(name))
            befehl = a;
    if (!befehl)
        return ::testing::AssertionFailure() << "no command " << name << " in " << menue;
    if (!befehl->isVisible() || !befehl->isEnabled())
        return ::testing::AssertionFailure() << "command " << name << " is hidden or disabled";
    QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier,
                      liste->actionGeometry(befehl).center());
    return ::testing::AssertionSuccess();
}

void klickeIn(QWidget* ziel) {
    QTest::mouseClick(klickflaeche(ziel), Qt::LeftButton);
}

// Sends every key to ziel directly, without a click, so the caret stays where it was. A Tab may
// move the focus, yet the keys after it still go to ziel.
void tippe(QWidget* ziel, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text[i];
        if (zeichen == QLatin1Char('\n')) {
            QTest::keyClick(ziel, Qt::Key_Return);
        } else if (zeichen == QLatin1Char('\t')) {
            QTest::keyClick(ziel, Qt::Key_Tab);
        } else if (zeichen.unicode() < 0x80) {
            QTest::keyClicks(ziel, QString(zeichen));
        } else if (zeichen.unicode() < 0x100) {
            // The keys of Latin-1 letters carry the code of the capital.
            const auto taste = static_cast<Qt::Key>(zeichen.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, ziel, taste, QString(zeichen), Qt::NoModifier);
        } else {
            // Characters beyond Latin-1 come from the input method (a
            // character picker or a compose key); a surrogate pair arrives
            // as one text.
            const qsizetype laenge = zeichen.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QInputMethodEvent eingabe;
            eingabe.setCommitString(text.mid(i, laenge));
            QCoreApplication::sendEvent(ziel, &eingabe);
            // The loop adds one more: for a pair at i = 3 this gives 4, and the next round starts
            // at 5, past the low surrogate.
            i += laenge - 1;
        }
    }
}

// The text is deleted before typing, so an empty text leaves the control cleared. A trailing "\n"
// presses Return at the end.
void ersetze(QWidget* ziel, const QString& text) {
    alleWaehlen(ziel);
    QTest::keyClick(ziel, Qt::Key_Delete);
    tippe(ziel, text);
}

// Needs no Delete, because pasting replaces the selection. The text stays on the clipboard
// afterwards.
void ersetzeDurchEinfuegen(QWidget* ziel, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    alleWaehlen(ziel);
    QTest::keySequence(ziel, QKeySequence::Paste);
}
