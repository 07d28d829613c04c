// SPDX-License-Identifier: GPL-3.0-or-later
// The answer page of "Fehler finden": every element of the worked solution
// in a list, the wrong one to be selected.
#pragma once

#include "ui/uebung/AntwortSeite.h"

class QListWidget;

class TAntwortseiteAuswahl : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteAuswahl(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    bool markiere(const TMarke& marke) override;
    void entferneMarken() override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QListWidget* ListeElemente;
    std::vector<TElement> elemente_;
};
