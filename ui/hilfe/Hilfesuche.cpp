// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hilfe/Hilfesuche.h"

#include "ui/desktop/Desktop.h"
#include "ui/hilfe/Hilfefenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// MIME types under which desktops register CHM viewers.
const char* const kChmTypen[] = {"application/vnd.ms-htmlhelp", "application/x-chm"};

// The standard output of a helper program, or nothing when it cannot be
// started, fails or hangs.
std::optional<QString> ausgabeVon(const QString& programm, const QStringList& argumente) {
    // A helper that is not on the PATH ends here, before any process is started.
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return std::nullopt;
    QProcess prozess;
    prozess.start(pfad, argumente, QIODevice::ReadOnly);
    // waitForFinished gives false after five seconds without an end and also when the process
    // never started. The calling thread is blocked meanwhile, so the wait has a limit. A killed
    // helper gets up to one more second to end before prozess goes out of scope.
    if (!prozess.waitForFinished(5000)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        return std::nullopt;
    }
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        return std::nullopt;
    // Trimming removes the line break that ends the output. A helper that succeeds without
    // printing gives an empty string here, not nullopt; desktopZeigtChm then finds no entries in
    // it.
    return QString::fromLocal8Bit(prozess.readAllStandardOutput()).trimmed();
}

// The program of an Exec line: its first word, quotes removed.
QString ersterBefehl(const QString& exec) {
    const QString zeile = exec.trimmed();
    if (zeile.startsWith(u'"')) {
        // For "/opt/my viewer/view" %f the closing quote is at position 20, so mid(1, 19) gives
        // the path with its space intact. A quote that is not closed gives an empty string, which
        // programmVorhanden rejects.
        const qsizetype ende = zeile.indexOf(u'"', 1);
        return ende < 0 ? QString() : zeile.mid(1, ende - 1);
    }
    return zeile.section(u' ', 0, 0);
}

bool programmVorhanden(const QString& programm) {
    if (programm.isEmpty())
        return false;
    // An absolute path is tested as a file itself; other names are looked up on the PATH.
    if (QDir::isAbsolutePath(programm)) {
        const QFileInfo datei(programm);
        return datei.isFile() && datei.isExecutable();
    }
    return !QStandardPaths::findExecutable(programm).isEmpty();
}

} // namespace

QStringList hilfeOrdner() {
    const QString programm = QCoreApplication::applicationDirPath();
    QStringList ordner{QString(), programm};
    // The data folder chosen when the program was built, and the same
    // folder relative to the program, for a package installed elsewhere.
#ifdef BITWERK_DATENORDNER
    ordner << QStringLiteral(BITWERK_DATENORDNER);
#endif
#ifdef BITWERK_DATENORDNER_VOM_PROGRAMM
    // cleanPath folds the ".." parts: a program in /usr/bin with the relative folder ../share/x
    // gives /usr/share/x.
    ordner << QDir::cleanPath(programm + u'/' + QStringLiteral(BITWERK_DATENORDNER_VOM_PROGRAMM));
#endif
    return ordner;
}

std::optional<QString> findeHilfeDatei(const QString& name, const QStringList& ordner) {
    for (const QString& o : ordner) {
        // isFile passes over a folder of the same name, so the search goes on to the next entry.
        // The result is made absolute because a hit under the bare name depends on the current
        // folder.
        const QFileInfo datei(o.isEmpty() ? name : QDir(o).filePath(name));
        if (datei.isFile())
            return datei.absoluteFilePath();
    }
    return std::nullopt;
}

bool desktopEintragStartbar(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream text(&datei);
    bool imEintrag = false;
    QString exec;
    QString tryExec;
    while (!text.atEnd()) {
        const QString zeile = text.readLine().trimmed();
        if (zeile.startsWith(u'[')) {
            // Groups such as [Desktop Action …] may have an Exec line of their own. Without this
            // flag the last of them would replace the command of the main entry.
            imEintrag = zeile == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!imEintrag)
            continue;
        if (zeile.startsWith(QStringLiteral("Exec=")))
            exec = zeile.mid(5);
        else if (zeile.startsWith(QStringLiteral("TryExec=")))
            tryExec = zeile.mid(8);
    }
    // TryExec is optional, but when given it must name an existing program. Its whole value is the
    // program, whereas Exec also carries arguments and goes through ersterBefehl.
    if (!tryExec.isEmpty() && !programmVorhanden(tryExec.trimmed()))
        return false;
    return programmVorhanden(ersterBefehl(exec));
}

bool desktopZeigtChm() {
    // QDesktopServices hands files to xdg-open and reports only that it started.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    // One type with a startable viewer is enough. A failed query for the first type still leaves
    // the second to be asked.
    for (const char* typ : kChmTypen) {
        const auto antwort = ausgabeVon(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(typ)});
        if (!antwort)
            continue;
        // The answer names desktop entry files, not programs, and is split in case it lists
        // several. An entry that is no longer found in the applications folders is passed over.
        for (const QString& eintrag : antwort->split(u';', Qt::SkipEmptyParts)) {
            const QString pfad =
                QStandardPaths::locate(QStandardPaths::ApplicationsLocation, eintrag.trimmed());
            if (!pfad.isEmpty() && desktopEintragStartbar(pfad))
                return true;
        }
    }
    return false;
}

THilfeWeg zeigeHilfe(TDesktop& desktop, THilfefenster& eigenesFenster,
                     const THilfeUmgebung& umgebung) {
    const QString name = desktop.hilfeDatei();
    const auto datei = findeHilfeDatei(name, umgebung.ordner);
    // The order of the conditions matters: zeigtChm may start helper processes and wait for them,
    // so it is asked only once a file is found, and oeffne comes last because it has a visible
    // effect.
    if (datei && umgebung.zeigtChm() && desktop.oeffne(QUrl::fromLocalFile(*datei)))
        return THilfeWeg::ChmProgramm;
    // The system's own message for a missing file; the pages are compiled
    // in, so the help opens all the same.
    if (!datei)
        desktop.zeigeInfo(
            nullptr, QCoreApplication::translate("Hilfe", "Die Hilfedatei %1 ist nicht vorhanden")
                             .arg(name) +
                         u'\n' +
                         QCoreApplication::translate(
                             "Hilfe", "Bitwerk zeigt stattdessen die eingebaute Hilfe."));
    // A file that was found but could not be shown leads here without a message.
    eigenesFenster.zeige();
    return THilfeWeg::EigenesFenster;
}
