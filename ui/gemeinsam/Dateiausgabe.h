// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file from a window: every file that a window writes goes
// through platform::schreibeDatei, which keeps the old file whole on any
// failure and names the cause.
#pragma once

#include "platform/Bytestrom.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// A save that failed: the platform's text, and a second line that names the
// file and says that nothing of it changed.
class ESpeichernFehlgeschlagen : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the file of that name, the bytes made by schreibe. Fails with
// ESpeichernFehlgeschlagen.
void speichereDatei(const QString& name,
                    const std::function<void(platform::TByteSenke&)>& schreibe);

// Writes files that belong together, all or none: a failure leaves every
// old file as it was. Fails with ESpeichernFehlgeschlagen.
void speichereDateien(const std::vector<std::pair<QString, QByteArray>>& dateien);

// The second line of a failed save: "„x.csv“ wurde nicht gespeichert; …".
QString nichtGespeichert(const QString& name);
