// The one application object of a window test program.
#pragma once

#include <QApplication>

inline QApplication& testAnwendung() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's clean-up at exit would run after the statics it needs.
    static auto* anwendung = new QApplication(argc, argv);
    return *anwendung;
}
