// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows ask of the desktop, in one place: message boxes, the
// shell, file dialogs and the help file. The program builds one; tests
// replace it whole with a recorder.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;
class TEinstellungen;

// A file dialog's filter and the extension that a name typed without one
// receives, for example {"Huffman (*.hfm)", "hfm"}.
struct TDateiArt {
    QString filter;
    QString endung;
};

class TDesktop {
  public:
    virtual ~TDesktop() = default;

    // The information message: caption "Informationen", one "OK" button.
    virtual void zeigeInfo(QWidget* fenster, const QString& text) = 0;
    // The error report for an error that ended a command.
    virtual void zeigeFehler(QWidget* fenster, const QString& text) = 0;
    // Hands a file or an address to the desktop's default program; false
    // when the desktop did not take it.
    virtual bool oeffne(const QUrl& ziel) = 0;
    // The confirmed file name, or nothing when the user cancelled. The save
    // dialog asks before an existing file is replaced; the open dialog
    // accepts only existing files.
    virtual std::optional<QString> speichernUnter(QWidget* fenster, const TDateiArt& art) = 0;
    virtual std::optional<QString> oeffnen(QWidget* fenster, const TDateiArt& art) = 0;
    // A question with "Ja" and "Nein"; true for "Ja". A desktop without
    // dialogs of its own says yes.
    virtual bool frage(QWidget* /*fenster*/, const QString& /*text*/) { return true; }
    // The help file's name as the help command looks it up.
    virtual QString hilfeDatei() const = 0;
    // Where the file dialogs remember their folder; they outlive the desktop's
    // use of them. A desktop without dialogs of its own ignores them.
    virtual void setEinstellungen(TEinstellungen* /*einstellungen*/) {}
};

// The code file dialogs of the main window.
inline TDateiArt codedateiSpeichern() {
    return {QStringLiteral("Huffman (*.hfm)"), QStringLiteral("hfm")};
}
inline TDateiArt codedateiOeffnen() {
    return {QStringLiteral("Huffman(*.hfm)"), QStringLiteral("hfm")};
}
