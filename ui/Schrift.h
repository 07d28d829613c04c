// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the windows.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

// The captions. The control sizes of the layout were made for a narrow
// 8-point font, so a narrow family comes first; without one, DejaVu Sans is
// set a little smaller so that every caption fits.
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

// The memos. A fixed-width font keeps bit strings in columns.
inline QFont memoSchrift() {
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    if (!QFontInfo(schrift).fixedPitch())
        schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // FreeMono has the control pictures that DejaVu Sans Mono lacks.
    schrift.setFamilies({schrift.family(), QStringLiteral("FreeMono")});
    schrift.setPointSize(9);
    return schrift;
}
