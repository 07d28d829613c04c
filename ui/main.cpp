// SPDX-License-Identifier: GPL-3.0-or-later
// Bitwerk: a teaching tool for Huffman coding.
#include "practice/TexteBefehl.h"
#include "practice/TexteMoodle.h"
#include "teaching/Texte.h"
#include "teaching/TexteVergleich.h"
#include "ui/Programm.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/arbeitsblatt/MoodleBefehl.h"
#include "ui/desktop/SkalierungsOption.h"
#include "ui/desktop/Uebersetzung.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/lehre/vergleich/VergleichBefehl.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// "--help" needs no display: it is answered before the application exists.
bool hilfeVerlangt(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

void zeigeAufruf() {
    std::printf(
        "%s\n\n%s\n%s\n",
        QCoreApplication::translate("main", "Aufruf: bitwerk [OPTIONEN] [DATEI.hfm]")
            .toLocal8Bit()
            .constData(),
        QCoreApplication::translate("main", "  --help                    zeigt diese Übersicht")
            .toLocal8Bit()
            .constData(),
        skalierungHilfe().toLocal8Bit().constData());
    for (const std::string& zeile : blattHilfe())
        std::printf("%s\n", zeile.c_str());
    for (const std::string& zeile : moodleHilfe())
        std::printf("%s\n", zeile.c_str());
    for (const std::string& zeile : vergleichHilfe())
        std::printf("%s\n", zeile.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (hilfeVerlangt(argc, argv)) {
        zeigeAufruf();
        return 0;
    }
    if (moodle::verlangt(argc, argv))
        return moodle::ohneFenster(argc, argv);
    if (arbeitsblatt::verlangt(argc, argv))
        return arbeitsblatt::ohneFenster(argc, argv);
    if (vergleich::verlangt(argc, argv))
        return vergleich::ohneFenster(argc, argv);
    QApplication app(argc, argv);
    ladeDeutscheTexte(app);
    QApplication::setApplicationName(QStringLiteral("Bitwerk"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setWindowIcon(bitwerkIcon());
    QStringList argumente = QCoreApplication::arguments().mid(1);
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
