// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ladeDeutscheTexte(QCoreApplication& anwendung) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    // Owned by the application, which keeps it installed until the end.
    auto* qtTexte = new QTranslator(&anwendung);
    if (!qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}
