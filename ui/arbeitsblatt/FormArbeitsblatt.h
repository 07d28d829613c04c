// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt erstellen": the teacher chooses kinds of task, how many,
// the level and the tie mode, or types task codes; where the solutions go,
// how many groups, and whether the tasks come from own counts or from the
// text in the main window. The sheet is written as a PDF or printed. PDF
// and print show the same sheet while the choices stay; with settings the
// dialog remembers its choices from one run to the next.
#pragma once

#include "practice/Arbeitsblatt.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TDesktop;
class TEinstellungen;

class FormArbeitsblatt : public QDialog {
    Q_OBJECT

  public:
    FormArbeitsblatt(TDesktop* desktop, QWidget* parent = nullptr);
    ~FormArbeitsblatt() override;

    // The choices, to remember them between runs and to set them again.
    // Own counts stand in the table; a text is taken from the main window
    // only when the sheet is made.
    TBlattWahl wahl() const;
    void setzeWahl(const TBlattWahl& wahl);

    // Where the tasks "aus meinem Text" come from: the main window's input,
    // as code page 1252 lines; it throws EUebung with a German text when
    // that cannot be. Without it, the choice is not offered.
    using TEingabe = std::function<std::vector<std::string>()>;
    void setzeEingabe(TEingabe eingabe);

    // Takes the last choices from the settings and keeps every change
    // there; the settings outlive the dialog.
    void merkeIn(TEinstellungen* einstellungen);

    // Asks for a printer and returns it set up, or nullptr when the user
    // cancels. Tests replace Qt's print dialog with a PDF printer.
    using TDruckerWahl = std::function<std::unique_ptr<QPrinter>(QWidget*)>;
    void setzeDruckerWahl(TDruckerWahl wahl);

    // Where the tasks come from: drawn, the teacher's counts, or the text.
    enum class TDaten { Zufall, Haeufigkeiten, Text };

    std::vector<QCheckBox*> ArtWahl;
    QSpinBox* AnzahlAufgaben;
    QComboBox* AuswahlStufe;
    QComboBox* AuswahlGleichstand;
    QLineEdit* EditCodes;
    QComboBox* AuswahlLoesungen;
    QSpinBox* AnzahlGruppen;
    QComboBox* AuswahlDaten;
    // Own counts: a row per character, "Zeichen" and "Häufigkeit"; empty
    // rows do not count.
    QTableWidget* TabelleHaeufigkeiten;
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
    void erstelleDateien();
    void abgebrochen();
    void drucken();
    void exportiereMoodle();
    void geaendert();
    void aktualisiere();
    void merke();
    TDaten daten() const;
    // The counts of the table as the command line takes them: "a:5, b:3".
    std::string haeufigkeitsAngabeDerTabelle() const;
    void setzeHaeufigkeiten(const THaeufigkeiten& haeufigkeiten);
    // The choices with the own data read in; throws EUebung.
    TBlattWahl vollstaendigeWahl() const;
    // The sheets of the current choices, the same until they change; the
    // progress hears of each task when they are made anew.
    const std::vector<TArbeitsblatt>& blaetter(const TFortschritt& fortschritt = {});

    TDesktop* desktop_;
    TEingabe eingabe_;
    TEinstellungen* einstellungen_ = nullptr;
    TDruckerWahl druckerWahl_;
    std::uint64_t zufall_ = 0;
    std::unique_ptr<std::vector<TArbeitsblatt>> blaetter_;
    bool setzt_ = false;
};
