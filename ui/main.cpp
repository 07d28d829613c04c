// Bitwerk: a teaching tool for Huffman coding.
#include "ui/Programm.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/desktop/Uebersetzung.h"
#include "ui/gemeinsam/Bilder.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (arbeitsblatt::verlangt(argc, argv))
        return arbeitsblatt::ohneFenster(argc, argv);
    QApplication app(argc, argv);
    ladeDeutscheTexte(app);
    QApplication::setApplicationName(QStringLiteral("Bitwerk"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setWindowIcon(bitwerkIcon());
    // The main window ends the program; other open windows do not keep it alive.
    QApplication::setQuitOnLastWindowClosed(false);
    TProgramm programm;
    programm.Form1->show();
    programm.oeffneArgumente(QCoreApplication::arguments().mid(1));
    return QApplication::exec();
}
