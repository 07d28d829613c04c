// The program's default error report: a handler body runs inside
// mitFehlerbericht, and an error it raises ends the command and is shown
// by the desktop, so that no exception crosses Qt's event loop.
#pragma once

#include "ui/desktop/Desktop.h"

#include <QString>

#include <exception>

class QWidget;

// Shows the error text (UTF-8); showing must not throw back into the
// handler that failed.
inline void zeigeFehler(TDesktop& desktop, QWidget* fenster, const char* text) noexcept {
    try {
        desktop.zeigeFehler(fenster, QString::fromUtf8(text));
    } catch (...) {
    }
}

// Runs the body; an error it raises is reported and goes no further.
template <class Rumpf> void mitFehlerbericht(TDesktop& desktop, QWidget* fenster, Rumpf&& rumpf) {
    try {
        rumpf();
    } catch (const std::exception& fehler) {
        zeigeFehler(desktop, fenster, fehler.what());
    } catch (...) {
        zeigeFehler(desktop, fenster, "Unbekannter Fehler");
    }
}
