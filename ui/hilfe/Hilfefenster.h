// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages, compiled into the program, in a window of their own.
#pragma once

#include <QUrl>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

// The help pages, compiled into the program: contents at the side, the page
// with working links, "Zurück" and "Vor".
class THilfefenster : public QWidget {
    Q_OBJECT

  public:
    explicit THilfefenster(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is open already.
    void zeige();

    QListWidget* ListInhalt = nullptr;
    QTextBrowser* BrowserSeite = nullptr;
    QPushButton* ButtonZurueck = nullptr;
    QPushButton* ButtonVor = nullptr;
    QPushButton* ButtonSchliessen = nullptr;

  private:
    void fuelleInhalt();
    void markiereSeite(const QUrl& seite);
};
