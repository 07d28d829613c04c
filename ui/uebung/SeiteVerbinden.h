// SPDX-License-Identifier: GPL-3.0-or-later
// The answer page of "Baum bauen": two places typed and Enter, or two roots
// clicked in the picture; the merges themselves live in the task's work
// list, which the window holds.
#pragma once

#include "ui/uebung/AntwortSeite.h"

class QLineEdit;
class QPushButton;

class TAntwortseiteVerbinden : public TAntwortSeite {
    Q_OBJECT
  public:
    explicit TAntwortseiteVerbinden(QWidget* eltern);
    void zeige(const TAufgabe& aufgabe) override;
    // The merges are the work list's: the page itself holds none.
    TAntwort antwort() const override;
    std::vector<QWidget*> tabFolge() const override;
    // Whether there is a merge to take back.
    void setzeRueckgaengig(bool moeglich);

    // Empties the field once its merge is made.
    void leereEingabe();

  signals:
    // Enter or "Verbinden": what the field holds.
    void verbinden(const QString& eingabe);
    void rueckgaengig();

  protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

  private:
    void eingegeben();

    QLineEdit* EditVerbinden;
    QPushButton* BtnVerbinden;
    QPushButton* BtnRueckgaengig;
};
