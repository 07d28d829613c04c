// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers from one run to the next, in one file at the
// usual place of the user's settings: the scale, where each window stood
// and how large it was, the folder of the last code file, and the last
// choices of windows that ask for them. A file that cannot be read, and a
// value in it that makes no sense, count as not there: the program starts
// as it does the first time.
#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;
class QWidget;

class TEinstellungen {
  public:
    // The usual place: ~/.config/Bitwerk/Bitwerk.ini on Linux.
    static QString benutzerDatei();

    // Remembers in that file; with no file, the program remembers nothing.
    explicit TEinstellungen(const QString& datei);
    ~TEinstellungen();
    TEinstellungen(const TEinstellungen&) = delete;
    TEinstellungen& operator=(const TEinstellungen&) = delete;

    // One of the scale's steps.
    std::optional<int> skalierung() const;
    void setSkalierung(int prozent);

    // Where the window stands and how large it is, by its objectName, with
    // the scale it had then.
    void merkeFenster(const QWidget& fenster, int prozent);
    // Puts the window where it was, while that place lies whole on a
    // screen; its size only when it was taken at the same scale.
    void stelleFensterWieder(QWidget& fenster, int prozent) const;

    // The folder of the last "Laden" or "Speichern", while it exists.
    QString ordner() const;
    void setOrdner(const QString& ordner);

    // A value of another window, under a key of its own such as
    // "Ueben/Art"; nothing when it is not there.
    QVariant wert(const QString& schluessel) const;
    void setWert(const QString& schluessel, const QVariant& wert);

  private:
    std::unique_ptr<QSettings> settings_;
};
