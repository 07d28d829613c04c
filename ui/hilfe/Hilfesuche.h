// SPDX-License-Identifier: GPL-3.0-or-later
// The help command: the help file in the desktop's CHM viewer when the
// desktop has one, otherwise the same pages in a window of our own.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TDesktop;
class THilfefenster;

// The folders searched for the help file, in this order: the current folder
// (an empty entry: the bare name), the program's folder and the installed
// data folders. Read at the moment of the command.
QStringList hilfeOrdner();

// The absolute path of the file `name` in the first folder that holds it.
std::optional<QString> findeHilfeDatei(const QString& name, const QStringList& ordner);

// True when the desktop entry file `pfad` starts a program that exists.
bool desktopEintragStartbar(const QString& pfad);

// True when xdg-open exists and the desktop's default program for CHM files
// is installed. Only then does handing the file to the desktop show it.
bool desktopZeigtChm();

enum class THilfeWeg { ChmProgramm, EigenesFenster };

// Where the help command looks and how it asks the desktop; tests replace both.
struct THilfeUmgebung {
    QStringList ordner = hilfeOrdner();
    std::function<bool()> zeigtChm = desktopZeigtChm;
};

// The help command. The help file, when found, goes to the desktop's CHM
// viewer; without a file, without a viewer or when the desktop refuses it,
// the own window shows the same pages. A file found nowhere is reported
// first ("Die Hilfedatei … ist nicht vorhanden").
THilfeWeg zeigeHilfe(TDesktop& desktop, THilfefenster& eigenesFenster,
                     const THilfeUmgebung& umgebung = {});
