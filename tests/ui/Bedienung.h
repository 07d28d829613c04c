// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does with the windows, for tests: press a button, choose a
// menu command, click into a control, type and paste. Controls are found
// by their objectName, and a press fails the test when the control is
// hidden or disabled, since a user could not press it then.
#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

class QWidget;

// Clicks the button of that name within the window.
[[nodiscard]] ::testing::AssertionResult druecke(QWidget* fenster, const char* name);
// Clicks the command of that name in the window's menu bar.
[[nodiscard]] ::testing::AssertionResult waehle(QWidget* fenster, const char* name);
// Opens the menu of that name in the window's menu bar and clicks its
// command of that name.
[[nodiscard]] ::testing::AssertionResult waehleImMenue(QWidget* fenster, const char* menue,
                                                       const char* name);
// Clicks into a control, as a user does before typing there.
void klickeIn(QWidget* ziel);
// Types the text key by key into the control; "\n" is the Return key.
void tippe(QWidget* ziel, const QString& text);
// Selects all text of the control and replaces it by typing.
void ersetze(QWidget* ziel, const QString& text);
// Selects all text of the control and replaces it from the clipboard.
void ersetzeDurchEinfuegen(QWidget* ziel, const QString& text);

// The control of that name and kind within the window; a test fails when
// the window has none.
template <class T> T* bauteil(QWidget* fenster, const char* name) {
    T* gefunden = fenster->findChild<T*>(QString::fromLatin1(name));
    if (!gefunden)
        ADD_FAILURE() << "no control " << name;
    return gefunden;
}
