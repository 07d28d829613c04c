// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt erstellen": the teacher chooses kinds of task, how many,
// the level and the tie mode, or types task codes, and writes the sheet
// with its solutions as a PDF or prints it. PDF and print show the same
// sheet while the choices stay.
#pragma once

#include "practice/Arbeitsblatt.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class TDesktop;

class FormArbeitsblatt : public QDialog {
    Q_OBJECT

  public:
    FormArbeitsblatt(TDesktop* desktop, QWidget* parent = nullptr);
    ~FormArbeitsblatt() override;

    // The choices, to remember them between runs and to set them again.
    TBlattWahl wahl() const;
    void setzeWahl(const TBlattWahl& wahl);

    // Asks for a printer and returns it set up, or nullptr when the user
    // cancels. Tests replace Qt's print dialog with a PDF printer.
    using TDruckerWahl = std::function<std::unique_ptr<QPrinter>(QWidget*)>;
    void setzeDruckerWahl(TDruckerWahl wahl);

    std::vector<QCheckBox*> ArtWahl;
    QSpinBox* AnzahlAufgaben;
    QComboBox* AuswahlStufe;
    QComboBox* AuswahlGleichstand;
    QLineEdit* EditCodes;
    QPushButton* BtnErstellen;
    QPushButton* BtnDrucken;
    QPushButton* BtnMoodle;
    QPushButton* BtnSchliessen;
    QLabel* LabelStatus;

  signals:
    // The choices changed; the settings keep them.
    void wahlGeaendert();

  private:
    void erstellen();
    void drucken();
    void exportiereMoodle();
    void geaendert();
    void aktualisiere();
    // The sheet of the current choices, the same until they change.
    const TArbeitsblatt& blatt();

    TDesktop* desktop_;
    TDruckerWahl druckerWahl_;
    std::uint64_t zufall_ = 0;
    std::unique_ptr<TArbeitsblatt> blatt_;
};
