// SPDX-License-Identifier: GPL-3.0-or-later
// The tally of the practice window: "Richtig: 3 von 4" for the kind on
// show, kept across restarts until it is reset, and saved as CSV with the
// student's name through the one safe way of writing files.
#pragma once

#include "practice/Bilanz.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TDesktop;
class TEinstellungen;

class TBilanzLeiste : public QWidget {
    Q_OBJECT
  public:
    TBilanzLeiste(TDesktop* desktop, QWidget* eltern);

    TBilanz& bilanz() { return bilanz_; }
    const TBilanz& bilanz() const { return bilanz_; }
    // Reads the tally kept there, and keeps it there from now on.
    void setEinstellungen(TEinstellungen* einstellungen);
    // Shows the tally of this kind and keeps it.
    void aktualisiere(TAufgabenArt art);

  private:
    void speichern();
    void zuruecksetzen();
    void merke();

    TDesktop* desktop_;
    TEinstellungen* einstellungen_ = nullptr;
    TBilanz bilanz_;
    TAufgabenArt art_ = TAufgabenArt::BaumBauen;
    QLabel* LabelBilanz;
    QLineEdit* EditName;
    QPushButton* BtnBilanzSpeichern;
    QPushButton* BtnBilanzZuruecksetzen;
};
