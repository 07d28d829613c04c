// Bitwerk: a teaching tool for Huffman coding.
#include "ui/Programm.h"
#include "ui/desktop/Skalierung.h"
#include "ui/desktop/Uebersetzung.h"
#include "ui/gemeinsam/Bilder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ladeDeutscheTexte(app);
    QApplication::setApplicationName(QStringLiteral("Bitwerk"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setWindowIcon(bitwerkIcon());
    QStringList argumente = QCoreApplication::arguments().mid(1);
    if (argumente.contains(QStringLiteral("--help"))) {
        std::printf("%s\n%s\n",
                    QCoreApplication::translate("main", "Aufruf: bitwerk [OPTIONEN] [DATEI.hfm]")
                        .toLocal8Bit()
                        .constData(),
                    skalierungHilfe().toLocal8Bit().constData());
        return 0;
    }
    QString fehler;
    const std::optional<int> skalierung = skalierungAusArgumenten(argumente, fehler);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
        return 2;
    }
    // The main window ends the program; other open windows do not keep it alive.
    QApplication::setQuitOnLastWindowClosed(false);
    TProgramm programm;
    if (skalierung)
        programm.Skalierung->setze(*skalierung);
    programm.Form1->show();
    programm.oeffneArgumente(argumente);
    return QApplication::exec();
}
