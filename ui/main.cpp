// SPDX-License-Identifier: GPL-3.0-or-later
// Bitwerk: a teaching tool for Huffman coding.
#include "ui/Aufruf.h"
#include "ui/Programm.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/arbeitsblatt/MoodleBefehl.h"
#include "ui/desktop/Uebersetzung.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/lehre/vergleich/VergleichBefehl.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// "--help" needs no display: it is answered before the application exists.
bool hilfeVerlangt(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

int falscherAufruf(const QString& fehler) {
    std::fprintf(stderr, "bitwerk: %s\n\n", fehler.toLocal8Bit().constData());
    aufruf::zeigeAufruf(stderr);
    return aufruf::kFalscherAufruf;
}

} // namespace

int main(int argc, char* argv[]) {
    aufruf::richteProzessEin();
    if (hilfeVerlangt(argc, argv)) {
        aufruf::zeigeAufruf(stdout);
        return 0;
    }
    // Every command speaks the language chosen here.
    {
        std::vector<std::string> argumente = aufruf::argumenteVon(argc, argv);
        std::string fehler;
        if (const std::optional<TSprache> sprache = nimmSprache(argumente, fehler))
            setzeSprache(*sprache);
        if (!fehler.empty())
            return falscherAufruf(QString::fromStdString(fehler));
    }
    if (arbeitsblatt::verlangt(argc, argv))
        return arbeitsblatt::ohneFenster(argc, argv);
    if (moodle::verlangt(argc, argv))
        return moodle::ohneFenster(argc, argv);
    if (vergleich::verlangt(argc, argv))
        return vergleich::ohneFenster(argc, argv);
    // The window's own options are read before the application looks for a
    // display, so that a wrong one is named without one.
    QStringList roh;
    for (int i = 1; i < argc; ++i)
        roh << QString::fromLocal8Bit(argv[i]);
    QString fehler;
    if (!aufruf::leseFensterAufruf(roh, fehler, true))
        return falscherAufruf(fehler);
    QApplication app(argc, argv);
    ladeTexte(app, gewaehlteSprache());
    const std::optional<aufruf::TFensterAufruf> aufruf =
        aufruf::leseFensterAufruf(QCoreApplication::arguments().mid(1), fehler);
    if (!aufruf)
        return falscherAufruf(fehler);
    QApplication::setApplicationName(QStringLiteral("Bitwerk"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setWindowIcon(bitwerkIcon());
    // The main window ends the program; other open windows do not keep it alive.
    QApplication::setQuitOnLastWindowClosed(false);
    TProgramm programm;
    if (aufruf->skalierung)
        programm.Skalierung->setze(*aufruf->skalierung);
    programm.Form1->show();
    programm.oeffneArgumente(aufruf->datei.isEmpty() ? QStringList() : QStringList{aufruf->datei});
    return QApplication::exec();
}
