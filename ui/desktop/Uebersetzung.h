// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German: file dialogs, the overwrite question and the
// context menus of text fields.
#pragma once

class QCoreApplication;

// Sets the German locale for Qt and installs Qt's German translations.
// Returns false when the translations are not installed; the program then
// runs on with Qt's English texts.
bool ladeDeutscheTexte(QCoreApplication& anwendung);
