// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Uebersetzung.h"

#include "teaching/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace {

// The sentences of the layers below the windows go the way of the windows'
// own texts, through the translators the application has installed.
std::string ueberQt(const char* kontext, const char* quelle) {
    return QCoreApplication::translate(kontext, quelle).toStdString();
}

} // namespace

bool ladeDeutscheTexte(QCoreApplication& anwendung) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    setzeUebersetzer(&ueberQt);
    // Owned by the application, which keeps it installed until the end.
    auto* qtTexte = new QTranslator(&anwendung);
    if (!qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}
