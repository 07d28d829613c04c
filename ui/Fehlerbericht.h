// SPDX-License-Identifier: GPL-3.0-or-later
// The program's default error report: a handler body runs inside
// mitFehlerbericht, and an error it raises ends the command and is shown
// by the desktop, so that no exception crosses Qt's event loop.
#pragma once

#include "ui/desktop/Desktop.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <new>
#include <stdexcept>

class QWidget;

// Shows the error text; showing must not throw back into the handler that
// failed.
inline void zeigeFehler(TDesktop& desktop, QWidget* fenster, const QString& text) noexcept {
    try {
        desktop.zeigeFehler(fenster, text);
    } catch (...) {
    }
}

// The same for a text in UTF-8.
inline void zeigeFehler(TDesktop& desktop, QWidget* fenster, const char* text) noexcept {
    try {
        zeigeFehler(desktop, fenster, QString::fromUtf8(text));
    } catch (...) {
    }
}

// Runs the body; an error it raises is reported and goes no further. Errors
// the user can cause are runtime errors whose text is German; any other
// error is a broken guard of the program, whose own text is meant for its
// developer, so the user reads a German sentence with it in brackets.
// True when the body ran to its end.
template <class Rumpf> bool mitFehlerbericht(TDesktop& desktop, QWidget* fenster, Rumpf&& rumpf) {
    try {
        rumpf();
        return true;
    } catch (const std::runtime_error& fehler) {
        zeigeFehler(desktop, fenster, fehler.what());
    } catch (const std::bad_alloc&) {
        try {
            zeigeFehler(desktop, fenster,
                        QCoreApplication::translate("Fehlerbericht",
                                                    "Der Arbeitsspeicher reicht nicht. Der Befehl "
                                                    "wurde abgebrochen."));
        } catch (...) {
        }
    } catch (const std::exception& fehler) {
        try {
            zeigeFehler(desktop, fenster,
                        QCoreApplication::translate("Fehlerbericht",
                                                    "Interner Fehler des Programms. Der Befehl "
                                                    "wurde abgebrochen. (%1)")
                            .arg(QString::fromUtf8(fehler.what())));
        } catch (...) {
        }
    } catch (...) {
        zeigeFehler(desktop, fenster, "Unbekannter Fehler");
    }
    return false;
}
