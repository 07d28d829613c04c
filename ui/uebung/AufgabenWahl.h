// SPDX-License-Identifier: GPL-3.0-or-later
// The head of the practice window: kind, level, tie mode and source of the
// next task, "Neue Aufgabe", and the task code that brings a task back. It
// keeps the last choices across restarts and disables a choice that does
// nothing for the source chosen.
#pragma once

#include "practice/Aufgabe.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEinstellungen;

class TAufgabenWahl : public QWidget {
    Q_OBJECT
  public:
    explicit TAufgabenWahl(QWidget* eltern);

    TAufgabenArt art() const;
    TStufe stufe() const;
    TGleichstand gleichstand() const;
    TQuelle quelle() const;
    QString code() const;

    // Shows the task's own choices and code, and remembers the choices.
    void zeige(const TAufgabe& aufgabe);
    // The code field shows this code again, after a code was refused.
    void setzeCode(const std::string& code);
    // Takes the last choices kept there, and keeps them there from now on.
    void setEinstellungen(TEinstellungen* einstellungen);
    std::vector<QWidget*> tabFolge() const;

  signals:
    void neueAufgabe();
    // Enter in the code field.
    void codeEingegeben();

  protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

  private:
    void quelleGewaehlt();
    void merke();
    // Each remembered choice with its key in the settings.
    struct TGemerkt {
        QComboBox* auswahl;
        const char* schluessel;
    };
    std::vector<TGemerkt> gemerkt() const;

    TEinstellungen* einstellungen_ = nullptr;
    QComboBox* AuswahlAufgabe;
    QComboBox* AuswahlStufe;
    QComboBox* AuswahlGleichstand;
    QComboBox* AuswahlQuelle;
    QPushButton* BtnNeueAufgabe;
    QLineEdit* EditAufgabencode;
    QLabel* LabelCodeHinweis;
};
