// SPDX-License-Identifier: GPL-3.0-or-later
// The one application object of a window test program.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

inline QApplication& testAnwendung() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's clean-up at exit would run after the statics it needs.
    static auto* anwendung = new QApplication(argc, argv);
    // No test may touch the user's own settings: the usual place lies in a
    // folder of the test's own.
    static QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    return *anwendung;
}
