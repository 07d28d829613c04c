// SPDX-License-Identifier: GPL-3.0-or-later
// One page of the step window: the buttons "|<", "<", ">", ">|" and
// "Abspielen" with its speed, and above them what the page shows of the
// current step. Each page says how it shows a step.
#pragma once

#include "teaching/Schritte.h"

#include <QWidget>

#include <cstddef>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QVBoxLayout;

class TSchrittSeite : public QWidget {
    Q_OBJECT
  public:
    explicit TSchrittSeite(QWidget* parent);

    // A new list of steps; the page shows the first.
    void setAnzahl(std::size_t anzahl);
    // Names its controls for a screen reader, once the page is built.
    void richteZugangEin();
    std::size_t index() const { return zeiger_.index(); }
    std::size_t anzahl() const { return zeiger_.anzahl(); }
    bool spieltAb() const;
    void anhalten();
    // The character selected in the main window; a page that shows
    // characters marks it. A hidden page draws it when it is shown.
    void markiereZeichen(std::optional<unsigned char> zeichen);
    std::optional<unsigned char> markiertesZeichen() const { return markiert_; }

    QPushButton* BtnErster = nullptr;
    QPushButton* BtnZurueck = nullptr;
    QPushButton* BtnVor = nullptr;
    QPushButton* BtnLetzter = nullptr;
    QPushButton* BtnAbspielen = nullptr;
    QSlider* Tempo = nullptr;
    QLabel* LabelSchritt = nullptr;
    QTimer* Zeitgeber = nullptr;

  protected:
    // Shows the step with this index; only called while there are steps.
    virtual void zeige(std::size_t index) = 0;
    // Where the page puts what it shows, above the buttons.
    QVBoxLayout* inhalt() const { return inhalt_; }
    void showEvent(QShowEvent* event) override;

  private:
    void gehe(void (TSchrittZeiger::*schritt)());
    void abspielenOderAnhalten();
    void takt();
    void setzeTakt();
    void anzeigen();

    QVBoxLayout* inhalt_ = nullptr;
    TSchrittZeiger zeiger_;
    std::optional<unsigned char> markiert_;
    // A mark came while the page was hidden.
    bool markeOffen_ = false;
};
