// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts: Qt's own in German (file dialogs, the overwrite
// question, the context menus of text fields), and one translation path for
// every layer.
#pragma once

class QCoreApplication;

// Sets the German locale for Qt, installs Qt's German translations, and
// sends the sentences of the teaching and practice layers through the
// application's translators, so that one translation serves them all.
// Returns false when the translations are not installed; the program then
// runs on with Qt's English texts.
bool ladeDeutscheTexte(QCoreApplication& anwendung);
