// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Dateiausgabe.h"

#include "platform/Dateistrom.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// Passes files to the platform's writer and turns any standard exception, including one thrown by
// the schreibe callback, into ESpeichernFehlgeschlagen. The new text keeps the cause and adds a
// line for each file concerned, so a window can show it as it is.
void speichereDatei(const QString& name,
                    const std::function<void(platform::TByteSenke&)>& schreibe) {
    try {
        platform::schreibeDatei(QFile::encodeName(name).toStdString(), schreibe);
    } catch (const std::exception& fehler) {
        throw ESpeichernFehlgeschlagen(
            (QString::fromUtf8(fehler.what()) + QLatin1Char('\n') + nichtGespeichert(name))
                .toStdString());
    }
}

void speichereDateien(const std::vector<std::pair<QString, QByteArray>>& dateien) {
    std::vector<std::pair<std::string, std::string_view>> bytes;
    for (const auto& [name, daten] : dateien)
        bytes.emplace_back(
            QFile::encodeName(name).toStdString(),
            std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
    try {
        platform::schreibeDateien(bytes);
    } catch (const std::exception& fehler) {
        QString text = QString::fromUtf8(fehler.what());
        // The files succeed or fail together, so each one gets its line, whichever caused the
        // error.
        for (const auto& datei : dateien)
            text += QLatin1Char('\n') + nichtGespeichert(datei.first);
        throw ESpeichernFehlgeschlagen(text.toStdString());
    }
}

// Only the last part of the path is shown: "/tmp/x.csv" appears as "x.csv".
QString nichtGespeichert(const QString& name) {
    return QCoreApplication::translate("Dateiausgabe",
                                       "„%1“ wurde nicht gespeichert; eine schon vorhandene Datei "
                                       "dieses Namens ist unverändert geblieben.")
        .arg(QFileInfo(name).fileName());
}
