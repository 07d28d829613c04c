// SPDX-License-Identifier: GPL-3.0-or-later
// Selects one character after encoding a German text and saves pictures of
// the main window, the code tree, the code table and the step window's
// pages, at 100 % and at 200 %, to look at the marks as a projector shows
// them. Usage: ui_auswahl_bildschirmfotos ORDNER [ZEICHEN]
#include "tests/ui/TestDesktop.h"
#include "ui/Programm.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/lehre/ZeichenAuswahl.h"

#include "platform/cp1252.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const std::string zeichen = platform::utf8ToCp1252(argc > 2 ? argv[2] : "e");
    if (zeichen.size() != 1)
        return 2;
    // No message box or dialog may cover the windows.
    TProgramm programm(std::make_unique<TTestDesktop>());
    TForm1& f = *programm.Form1;
    f.MemoEingabe->setPlainText(QStringLiteral("Größere Übungen für Bäcker\nHäufige Zeichen – "
                                               "kurze Codes\nÄrger über Öl und Ähren\nLesen "
                                               "ist schön, eben"));
    f.show();
    f.BitBtnCodierenClick();
    f.BitBtnDecodierenClick();
    f.CodebaumClick();
    f.CodetabelleClick();
    f.Schritte->trigger();
    programm.Schritte->Seiten->setCurrentIndex(1);
    f.ZeichenAuswahl->waehle(static_cast<unsigned char>(zeichen.front()));
    for (const int prozent : {100, 200}) {
        programm.Skalierung->setze(prozent);
        QTest::qWait(400);
        for (QWidget* fenster :
             std::initializer_list<QWidget*>{programm.Form1.get(), programm.Codebaum.get(),
                                             programm.Codetabelle.get(), programm.Schritte.get()}) {
            fenster->show();
            QTest::qWait(100);
            fenster->grab().save(ordner.filePath(
                QStringLiteral("%1_auswahl_%2.png").arg(fenster->objectName()).arg(prozent)));
        }
        // The step window's other pages: the leaf in the work list and on
        // the decoding's tree.
        for (const int seite : {0, 2}) {
            programm.Schritte->Seiten->setCurrentIndex(seite);
            QTest::qWait(100);
            programm.Schritte->grab().save(ordner.filePath(
                QStringLiteral("FormSchritte_%1_auswahl_%2.png").arg(seite).arg(prozent)));
        }
        programm.Schritte->Seiten->setCurrentIndex(1);
    }
    return 0;
}
