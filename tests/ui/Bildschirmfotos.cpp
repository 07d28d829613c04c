// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the windows into the states shown in the documentation's pictures
// and keeps them open for a few seconds, so that a screen grabber can take
// them. Usage: ui_bildschirmfotos haupt|tabelle|info
#include "tests/ui/TestDesktop.h"
#include "ui/Programm.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QApplication>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(bitwerkIcon());
    // No message box or dialog may cover the windows.
    TProgramm programm(std::make_unique<TTestDesktop>());
    TForm1& f = *programm.Form1;
    const char* was = argc > 1 ? argv[1] : "haupt";
    f.MemoEingabe->setPlainText(QStringLiteral(
        "Größere Übungen für Bäcker\nHäufige Zeichen – kurze Codes\nÄrger über Öl und Ähren\n"
        "tttttttte\n\tEingerückt mit Tabulator"));
    f.show();
    f.BitBtnCodierenClick();
    f.BitBtnDecodierenClick();
    if (std::strcmp(was, "tabelle") == 0) {
        f.MemoEingabe->setPlainText(QStringLiteral("Fischers Fritz fischt frische Fische, "
                                                   "frische Fische fischt Fischers Fritz."));
        f.BitBtnCodierenClick();
        programm.Form2->move(0, 0);
        f.HufigkeitstabelleClick();
    } else if (std::strcmp(was, "info") == 0) {
        f.InfoClick();
        programm.AboutBox->move(0, 0);
    } else {
        f.move(0, 0);
    }
    QTimer::singleShot(6000, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
