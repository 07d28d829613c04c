// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the main window: a code file loads as "Laden" loads it,
// wherever it lands; a text file dropped on the input memo goes in as
// pasted text does, at the place where it was dropped.
#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <functional>

class QMimeData;
class QWidget;
class TEingabeMemo;

// The local files that dropped data names, in its order.
QStringList abgelegteDateien(const QMimeData& daten);
// A code file, by its extension.
bool istCodedatei(const QString& name);
// The largest text file that is read: 64 MB.
constexpr std::int64_t kMaxTextBytes = std::int64_t{64} * 1024 * 1024;

// A text file as the input memo takes it: code page 1252, every byte one
// character, and its line ends, CR LF and CR as well, as line feeds. Read
// in one piece. Fails with the platform's errors when it cannot be read,
// and with a German message naming its size, before anything is read,
// when it is larger than kMaxTextBytes.
QString textAusDatei(const QString& name);

class TDateiablage : public QObject {
    Q_OBJECT
  public:
    struct Befehle {
        // Loads a code file, its errors reported as "Laden" reports them.
        std::function<void(const QString&)> ladeCodedatei;
        // Runs a body; an error it raises is reported and goes no further.
        std::function<void(const std::function<void()>&)> mitFehlerbericht;
    };

    // Takes drops on the window and on every control in it; the window
    // owns the object.
    TDateiablage(QWidget* fenster, TEingabeMemo* eingabe, Befehle befehle);

  protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

  private:
    bool aufEingabe(const QObject* ziel) const;

    TEingabeMemo* eingabe_;
    Befehle befehle_;
};
