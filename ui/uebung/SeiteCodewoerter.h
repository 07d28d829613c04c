// SPDX-License-Identifier: GPL-3.0-or-later
// The answer page of "Codewörter ablesen" and "Codetabelle angeben": a row
// per character, its code word typed into the cell beside it.
#pragma once

#include "ui/uebung/AntwortSeite.h"

class QTableWidget;

class TAntwortseiteCodewoerter : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteCodewoerter(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    TAntwort antwort() const override;
    // A row of the table, by its character.
    bool markiere(const TMarke& marke) override;
    void entferneMarken() override;
    std::vector<QWidget*> tabFolge() const override;

  private:
    QTableWidget* TabelleAntwort;
};
