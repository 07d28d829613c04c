// SPDX-License-Identifier: GPL-3.0-or-later
// The scale on the command line: "--skalierung PROZENT".
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The percent, or nothing when the option is not there. The option and its
// value are taken out of the arguments. A value that is no step of the
// menu gives the German message in fehler.
std::optional<int> skalierungAusArgumenten(QStringList& argumente, QString& fehler);
// The line that "--help" shows for it.
QString skalierungHilfe();
