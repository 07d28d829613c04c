// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window "Üben": a task from its code, the answer typed or
// clicked, the engine's verdict with its marks, the worked solution and the
// tally per kind. Every check and every sentence comes from the practice
// engine; the window only shows the task and passes the answer on.
#pragma once

#include "practice/Aufgabe.h"
#include "practice/Baumbau.h"
#include "practice/Bewertung.h"
#include "practice/Bilanz.h"
#include "ui/uebung/UebenBild.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class FormArbeitsblatt;
class TDesktop;

class FormUeben : public QWidget {
    Q_OBJECT
  public:
    // eingabe gives the main window's input lines in code page 1252, for
    // tasks "aus meinem Text"; the desktop shows the errors of a command.
    FormUeben(TDesktop* desktop, std::function<std::vector<std::string>()> eingabe,
              QWidget* parent = nullptr);
    ~FormUeben() override;

    // The task on show.
    const TAufgabe& aufgabe() const { return aufgabe_; }
    const TBilanz& bilanz() const { return bilanz_; }
    // Scene position of the root of the work list's subtree at this place
    // (from 1), for tests that click it.
    QPointF wurzelPosition(int platz) const;

    // The task and its settings.
    QLineEdit* EditAufgabencode = nullptr;
    QLabel* LabelCodeHinweis = nullptr;
    QPushButton* BtnNeueAufgabe = nullptr;
    QComboBox* AuswahlAufgabe = nullptr;
    QComboBox* AuswahlStufe = nullptr;
    QComboBox* AuswahlGleichstand = nullptr;
    QComboBox* AuswahlQuelle = nullptr;
    QLabel* LabelAufgabe = nullptr;
    QTableWidget* TabelleAufgabe = nullptr;
    // The text or the bits a task gives beside its counts.
    QLabel* LabelGegeben = nullptr;
    TUebenAnsicht* AnsichtBild = nullptr;

    // The answers, one page per kind.
    QStackedWidget* SeitenAntwort = nullptr;
    QLineEdit* EditVerbinden = nullptr;
    QPushButton* BtnVerbinden = nullptr;
    QPushButton* BtnRueckgaengig = nullptr;
    QTableWidget* TabelleAntwort = nullptr;
    QLineEdit* EditBits = nullptr;
    QLineEdit* EditText = nullptr;
    std::array<QLineEdit*, kKennzahlen> EditKennzahl{};
    QRadioButton* RadioPraefixfrei = nullptr;
    QRadioButton* RadioNichtPraefixfrei = nullptr;
    QLineEdit* EditZeuge = nullptr;
    QListWidget* ListeElemente = nullptr;
    QLineEdit* EditGruppen = nullptr;
    QLineEdit* EditFuellziffer = nullptr;
    QLineEdit* EditPositionen = nullptr;

    // Checking and what it says.
    QPushButton* BtnPruefen = nullptr;
    QPushButton* BtnLoesung = nullptr;
    // Opens "Arbeitsblatt erstellen" with this window's level and tie mode.
    QPushButton* BtnArbeitsblatt = nullptr;
    QLabel* LabelRueckmeldung = nullptr;
    QLabel* LabelBilanz = nullptr;
    QPlainTextEdit* TextLoesung = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void erzeugeSteuerelemente();
    QWidget* erzeugeAntwortSeiten();
    void setzeTabReihenfolge();

    // The commands.
    void neueAufgabe();
    void codeEingegeben();
    void pruefen();
    void zeigeLoesung();
    void verbindenEingegeben();
    void platzGeklickt(int platz);
    void rueckgaengig();
    void oeffneArbeitsblatt();

    void zeigeAufgabe(TAufgabe aufgabe);
    void fuelleTabelleAufgabe();
    void fuelleAntwort();
    void zeichneBild();
    // The answer as the page of the kind holds it.
    TAntwort antwort() const;
    // Shows a verdict's sentence and marks; a checked task counts once.
    void zeigeBefund(const TBefund& befund, bool zaehlen);
    void markiere(const TBefund& befund);
    // Shows what the task gives, with the pieces von (from 1) to
    // von + laenge - 1 marked.
    void zeigeGegeben(int von = 0, int laenge = 0);
    // Selects the typed bits from this bit (from 1) on; blanks between
    // bits do not count.
    void markiereEingabeBits(int von, int laenge);
    void entferneMarken();
    void verbinde(int platzA, int platzB);
    void aktualisiereBilanz();

    TDesktop* desktop_;
    std::function<std::vector<std::string>()> eingabe_;
    TAufgabe aufgabe_;
    std::unique_ptr<TBaumBau> bau_;
    // Baum bauen: the place clicked first, waiting for the second.
    std::optional<int> ersterPlatz_;
    bool gezaehlt_ = false;
    // The code or merge field has acted on the Enter that reaches the window.
    bool enterErledigt_ = false;
    TBilanz bilanz_;
    QGraphicsScene* szene_ = nullptr;
    TUebenBild bild_;
    // What the task gives beside its counts, one piece per character or bit.
    QString gegebenTitel_;
    std::vector<QString> gegebenTeile_;
    // Made when first asked for; it keeps its choices while the program runs.
    FormArbeitsblatt* arbeitsblatt_ = nullptr;
};
