// SPDX-License-Identifier: GPL-3.0-or-later
// The code table window: every character that occurred, with its code,
// frequency and code word, and under the table the figures that say how
// good the code is.
#pragma once

#include "teaching/Codetabelle.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TCodetabellenModell;
class TDesktop;
class Tkomprimierung;

class FormCodetabelle : public QWidget {
    Q_OBJECT
  public:
    FormCodetabelle(TDesktop* desktop, std::function<const Tkomprimierung*()> coder,
                    QWidget* parent = nullptr);
    ~FormCodetabelle() override;

    // Fills table and figures from the coder; also at every show.
    void aktualisieren();
    // Selects and shows the row of the character, also after the table is
    // filled anew; nothing for none or for a character without a row. A
    // mark from elsewhere is no choice of the user's: it emits nothing.
    void markiereZeichen(std::optional<unsigned char> zeichen);

    QTableView* TabelleCodes = nullptr;
    QLabel* LabelHinweis = nullptr;
    QLabel* LabelKomprimierungsgrad = nullptr;
    QPushButton* ButtonCsvSpeichern = nullptr;
    // The figures' fields by their objectName, e.g. "EditEntropie".
    std::map<std::string, QLineEdit*> felder;

  signals:
    // The user selected the row of a character.
    void zeichenGewaehlt(unsigned char zeichen);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void erzeugeSteuerelemente();
    void csvSpeichern();
    void zeileGewaehlt();

    TDesktop* desktop_;
    std::function<const Tkomprimierung*()> coder_;
    // Holds the table; the view owns it.
    TCodetabellenModell* modell_ = nullptr;
    std::optional<unsigned char> markiert_;
    bool markiertVonAussen_ = false;
    std::map<std::string, QLabel*> bezeichnungen_;
};
