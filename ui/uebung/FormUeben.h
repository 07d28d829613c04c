// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window "Üben": the choice of a task, the task view, one
// answer page per answer form, the verdict with its marks, the worked
// solution and the tally. Every check, every decision about what counts
// and every sentence come from the practice engine; the window shows the
// task and passes the answer on. Its controls are found by objectName.
#pragma once

#include "practice/Bilanz.h"
#include "practice/Uebung.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class FormArbeitsblatt;
class TEinstellungen;
class TAntwortSeite;
class TAufgabenAnsicht;
class TAufgabenWahl;
class TDesktop;
class TAntwortseiteVerbinden;
class TBilanzLeiste;
class TEinstellungen;

class FormUeben : public QWidget {
    Q_OBJECT
  public:
    // eingabe gives the main window's input lines in code page 1252, for
    // tasks "aus meinem Text"; the desktop shows the errors of a command.
    FormUeben(TDesktop* desktop, std::function<std::vector<std::string>()> eingabe,
              QWidget* parent = nullptr);
    ~FormUeben() override;

    // The task on show.
    const TAufgabe& aufgabe() const { return uebung_->aufgabe(); }
    const TBilanz& bilanz() const;
    // Where the tally, the last choices and the worksheet dialog's choices
    // are kept across restarts; the settings outlive this window.
    void setEinstellungen(TEinstellungen* einstellungen);
    // Scene position of the root of the work list's subtree at this place
    // (from 1), for tests that click it.
    QPointF wurzelPosition(int platz) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void erzeugeAntwortSeiten();
    void erzeugeKnoepfe();
    void ordneAn();
    void verbindeSignale();
    void setzeTabReihenfolge();

    // The commands.
    void neueAufgabe();
    void codeEingegeben();
    void pruefen();
    void zeigeLoesung();
    void verbindenEingegeben(const QString& eingabe);
    void platzGeklickt(int platz);
    void rueckgaengig();
    void oeffneArbeitsblatt();

    void zeigeAufgabe(TAufgabe aufgabe);
    TAntwortSeite* seite() const;
    // Shows a verdict's sentence and its marks.
    void zeigeBefund(const TBefund& befund);
    void entferneMarken();
    void verbinde(int platzA, int platzB);
    void nachVerbindung();
    void aktualisiereBilanz();

    TDesktop* desktop_;
    std::function<std::vector<std::string>()> eingabe_;
    std::unique_ptr<TUebung> uebung_;
    // Baum bauen: the place clicked first, waiting for the second.
    std::optional<int> ersterPlatz_;

    TAufgabenWahl* wahl_ = nullptr;
    TAufgabenAnsicht* ansicht_ = nullptr;
    QStackedWidget* SeitenAntwort = nullptr;
    std::map<TAntwortForm, TAntwortSeite*> seiten_;
    TAntwortseiteVerbinden* seiteVerbinden_ = nullptr;
    QPushButton* BtnPruefen = nullptr;
    QPushButton* BtnLoesung = nullptr;
    // Opens "Arbeitsblatt erstellen" with this window's level and tie mode.
    QPushButton* BtnArbeitsblatt = nullptr;
    QLabel* LabelRueckmeldung = nullptr;
    TBilanzLeiste* bilanzLeiste_ = nullptr;
    QTextBrowser* TextLoesung = nullptr;
    // Made when first asked for; it keeps its choices while the program runs.
    FormArbeitsblatt* arbeitsblatt_ = nullptr;
    TEinstellungen* einstellungen_ = nullptr;
};
