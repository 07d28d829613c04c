// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SkalierungsOption.h"

#include "ui/desktop/Skalierung.h"

#include <QCoreApplication>

// Takes the scale out of the command line, as two arguments or as one with an equals sign, and
// leaves the other arguments in their order. With several valid options the last one counts, but
// the first error ends the search with no value. No value therefore means either absent or wrong,
// and the text in fehler tells which; it is not emptied here, so the caller passes it in empty.
std::optional<int> skalierungAusArgumenten(QStringList& argumente, QString& fehler) {
    const QString option = QStringLiteral("--skalierung");
    std::optional<int> ergebnis;
    for (qsizetype i = 0; i < argumente.size();) {
        QString wert;
        if (argumente[i] == option) {
            if (i + 1 >= argumente.size()) {
                fehler = QCoreApplication::translate(
                    "TSkalierung", "Nach --skalierung fehlt die Angabe in Prozent.");
                argumente.remove(i);
                return std::nullopt;
            }
            wert = argumente[i + 1];
            argumente.remove(i, 2);
        } else if (argumente[i].startsWith(option + QLatin1Char('='))) {
            wert = argumente[i].mid(option.size() + 1);
            argumente.remove(i);
        } else {
            ++i;
            continue;
        }
        // "150 %" loses its sign, then the blank before it, and is read as 150. An empty value is
        // not a number and ends in the message below.
        QString zahl = wert.trimmed();
        if (zahl.endsWith(QLatin1Char('%')))
            zahl.chop(1);
        bool gelesen = false;
        const int prozent = zahl.trimmed().toInt(&gelesen);
        if (!gelesen || !TSkalierung::istStufe(prozent)) {
            fehler = QCoreApplication::translate(
                         "TSkalierung", "Die Skalierung „%1“ gibt es nicht. Möglich sind 100, "
                                        "125, 150, 200, 250 und 300 Prozent.")
                         .arg(wert);
            return std::nullopt;
        }
        ergebnis = prozent;
    }
    return ergebnis;
}

QString skalierungHilfe() {
    return QCoreApplication::translate(
        "TSkalierung", "  --skalierung PROZENT      zeigt alle Fenster in dieser Größe: 100, "
                       "125, 150, 200, 250 oder 300 Prozent");
}
