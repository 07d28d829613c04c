// The font of the windows' captions. The control sizes of the layout were
// made for a narrow 8-point font, so a narrow family comes first; without
// one, DejaVu Sans is set a little smaller so that every caption fits.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

inline QFont fensterSchrift() {
    for (const char* familie : {"Liberation Sans", "Arimo", "Nimbus Sans", "Arial"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(familie))) {
            QFont schrift(QString::fromLatin1(familie));
            schrift.setPointSizeF(8);
            return schrift;
        }
    }
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(7);
    return schrift;
}
