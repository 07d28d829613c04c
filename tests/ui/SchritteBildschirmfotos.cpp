// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a short text and saves a picture of each page of the window
// "Schritt für Schritt" for the documentation.
// Usage: ui_schritte_bildschirmfotos ZIELORDNER
#include "coder/Huffman.h"
#include "ui/lehre/schritte/FormSchritte.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Stops early once the button is disabled at the last step, so a count that is too high does no
// harm.
void druecke(QWidget* seite, const char* name, int mal) {
    auto* knopf = seite->findChild<QPushButton*>(QString::fromLatin1(name));
    for (int i = 0; i < mal && knopf != nullptr && knopf->isEnabled(); ++i)
        QTest::mouseClick(knopf, Qt::LeftButton);
}

// The wait runs the event loop, so layout and painting catch up with the page change before the
// grab. False means the picture could not be saved.
bool foto(FormSchritte& fenster, QWidget* seite, const QDir& ziel, const char* datei) {
    fenster.Seiten->setCurrentWidget(seite);
    QTest::qWait(300);
    return fenster.grab().save(ziel.filePath(QString::fromLatin1(datei)));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const TZeilen eingabe = {"ABRAKADABRA", "KADABRA"};
    Tkomprimierung coder;
    TZeilen binaer, ascii;
    coder.codieren(eingabe, binaer, ascii);

    FormSchritte fenster;
    fenster.uebernehmen(coder, eingabe);
    fenster.resize(1280, 800);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;

    bool gut = true;
    fenster.Seiten->setCurrentWidget(fenster.SeiteAufbau);
    // The page opens on the leaf list. The five characters A, B, R, K and D need four merges, and
    // two clicks show the second.
    druecke(fenster.SeiteAufbau, "BtnVor", 2);
    // foto stands left of && so that a failed picture doesn't keep later ones from being taken.
    gut = foto(fenster, fenster.SeiteAufbau, ziel, "schritte_aufbau.png") && gut;

    fenster.Seiten->setCurrentWidget(fenster.SeiteDekodieren);
    // Nine clicks pass the four preparing steps and stop within the walk through the tree.
    druecke(fenster.SeiteDekodieren, "BtnVor", 9);
    gut = foto(fenster, fenster.SeiteDekodieren, ziel, "schritte_dekodieren.png") && gut;

    // The worked example with a zero group: eight t and one e.
    const TZeilen beispiel = {"tttttttte"};
    Tkomprimierung coderBeispiel;
    // With t as 1 and e as 0 the bits are 111111110. Seven pad zeros make the second group
    // 00000000, so the pair lists position 2.
    coderBeispiel.codieren(beispiel, binaer, ascii);
    fenster.uebernehmen(coderBeispiel, beispiel);
    fenster.Seiten->setCurrentWidget(fenster.SeitePacken);
    druecke(fenster.SeitePacken, "BtnLetzter", 1);
    gut = foto(fenster, fenster.SeitePacken, ziel, "schritte_packen.png") && gut;
    return gut ? 0 : 1;
}
