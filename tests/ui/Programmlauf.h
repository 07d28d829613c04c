// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as a teacher starts it from a shell: with no
// display at all and no platform chosen from outside.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Lauf {
    int status = -1; // -1: killed by a signal or did not end
    QString fehler;
    QString ausgabe;
};

// vorher runs in the shell first, such as "ulimit -f 8;".
inline Lauf starte(const QStringList& argumente, const QString& vorher = {}) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    const QStringList befehl{QStringLiteral("-c"), vorher + QStringLiteral(" exec \"$0\" \"$@\""),
                             QStringLiteral(BITWERK_PROGRAMM)};
    p.start(QStringLiteral("/bin/sh"), befehl + argumente);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}
