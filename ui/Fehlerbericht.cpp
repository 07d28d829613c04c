/*
 * Shows an error text through one replaceable handler, a message box at first.
 */
#include "ui/Fehlerbericht.h"

#include <QMessageBox>
#include <QString>

#include <utility>

namespace {

void fehlerMeldungsbox(QWidget* fenster, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QString::fromStdString(text),
                    QMessageBox::Ok, fenster);
    box.exec();
}

TFehlerAnzeige& aktuelleAnzeige() {
    static TFehlerAnzeige anzeige = fehlerMeldungsbox;
    return anzeige;
}

} // namespace

// Returns the handler in force until now, so that the caller can put it back later. An empty
// argument restores the message box, so zeigeFehler finds a handler to call.
TFehlerAnzeige setFehlerAnzeige(TFehlerAnzeige anzeige) {
    if (!anzeige)
        anzeige = fehlerMeldungsbox;
    return std::exchange(aktuelleAnzeige(), std::move(anzeige));
}

void zeigeFehler(QWidget* fenster, const std::string& text) {
    // Showing must not throw back into the handler that failed.
    try {
        aktuelleAnzeige()(fenster, text);
    } catch (...) {
    }
}
