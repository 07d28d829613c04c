// The program's default error report: a handler body runs inside
// mitFehlerbericht, and an error it raises ends the command and is shown
// to the user, so that no exception crosses Qt's event loop.
#pragma once

#include <exception>
#include <functional>
#include <string>

class QWidget;

// Receives the error text in UTF-8 and the window that ran the command.
using TFehlerAnzeige = std::function<void(QWidget* fenster, const std::string& text)>;

// Installs a new error output and returns the previous one; an empty one
// restores the error message box.
TFehlerAnzeige setFehlerAnzeige(TFehlerAnzeige anzeige);

void zeigeFehler(QWidget* fenster, const std::string& text);

// Runs the body; an error it raises is reported and goes no further.
template <class Rumpf> void mitFehlerbericht(QWidget* fenster, Rumpf&& rumpf) {
    try {
        rumpf();
    } catch (const std::exception& fehler) {
        zeigeFehler(fenster, fehler.what());
    } catch (...) {
        zeigeFehler(fenster, "Unbekannter Fehler");
    }
}
