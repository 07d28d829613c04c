// SPDX-License-Identifier: GPL-3.0-or-later
// Opens every window at a scale and saves a picture of each, to look at
// them for cut captions. Usage: ui_skalierung_bildschirmfotos ORDNER [PROZENT]
#include "tests/ui/TestDesktop.h"
#include "ui/Programm.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QApplication>
#include <QDir>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const int prozent = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;
    // No message box or dialog may cover the windows.
    TProgramm programm(std::make_unique<TTestDesktop>());
    TForm1& f = *programm.Form1;
    f.MemoEingabe->setPlainText(QStringLiteral(
        "Größere Übungen für Bäcker\nHäufige Zeichen – kurze Codes\nÄrger über Öl und Ähren"));
    f.show();
    f.BitBtnCodierenClick();
    f.BitBtnDecodierenClick();
    f.HufigkeitstabelleClick();
    f.CodebaumClick();
    f.CodetabelleClick();
    f.Schritte->trigger();
    f.InfoClick();
    f.HilfeClick();
    f.Ueben->trigger();
    programm.Skalierung->setze(prozent);
    QTest::qWait(500);
    for (QWidget* fenster : std::initializer_list<QWidget*>{
             programm.Form1.get(), programm.Form2.get(), programm.AboutBox.get(),
             programm.Codebaum.get(), programm.Codetabelle.get(), programm.Hilfefenster.get(),
             programm.Schritte.get(), programm.Ueben.get()}) {
        fenster->show();
        QTest::qWait(100);
        fenster->grab().save(ordner.filePath(fenster->objectName() + QStringLiteral(".png")));
    }
    return 0;
}
