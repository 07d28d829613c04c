// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts: its own and Qt's (file dialogs, the overwrite
// question, the context menus of text fields) in one language, German or
// English, and one translation path for every layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QCoreApplication;

enum class TSprache { Deutsch, Englisch };

// The system's language: English when the first of LC_ALL, LC_MESSAGES
// and LANG that is set begins with "en", German otherwise.
TSprache systemSprache();

// Takes "--sprache de|en" (or "--sprache=en") out of the arguments. No
// value when the option is not there; fehler holds the German message of
// a wrong value or a second --sprache.
std::optional<TSprache> nimmSprache(std::vector<std::string>& argumente, std::string& fehler);

// The language chosen at start, for every command; the system's unless
// set.
TSprache gewaehlteSprache();
void setzeSprache(TSprache sprache);

// Sets the locale for Qt, installs Qt's translations and Bitwerk's own for
// the language, and sends the sentences of the teaching and practice
// layers through the application's translators, so that one translation
// serves them all. Returns false when a translation is not installed; the
// program then runs on with the texts it has. English without its texts
// is German, Qt's included.
bool ladeTexte(QCoreApplication& anwendung, TSprache sprache);
inline bool ladeDeutscheTexte(QCoreApplication& anwendung) {
    return ladeTexte(anwendung, TSprache::Deutsch);
}
