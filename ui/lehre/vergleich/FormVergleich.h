// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Verfahren vergleichen": one row per method with its total,
// its bits per character, its efficiency and the bits to store its code,
// a bar chart of the totals beside it, and below, for the selected row,
// its code words, the canonical code in steps with its stored form, and
// the interval of arithmetic coding. It works on the counts and lines of
// the last "Codieren", or on a loaded file's tree, whose counts are
// unknown.
#pragma once

#include "teaching/Verfahren.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TBalkendiagramm;
class Tkomprimierung;

class FormVergleich : public QWidget {
    Q_OBJECT
  public:
    // What the window compares: the coder, and the lines its last encoding
    // read; both belong to the main window.
    struct TQuelle {
        const Tkomprimierung* coder = nullptr;
        const TZeilen* text = nullptr;
    };

    explicit FormVergleich(std::function<TQuelle()> quelle, QWidget* parent = nullptr);
    ~FormVergleich() override;

    // Compares anew from the coder; also at every show. The selected row
    // stays, and so does a limit the user chose, brought into the bounds
    // of the new text.
    void aktualisieren();

    // What the window shows, for tests that check its figures.
    const TVergleich& vergleich() const { return vergleich_; }
    // The method of the selected row.
    TVerfahren gewaehlt() const;

    QLabel* LabelHinweis = nullptr;
    QTableWidget* TabelleVerfahren = nullptr;
    TBalkendiagramm* DiagrammBits = nullptr;
    QLabel* LabelGrenze = nullptr;
    QSpinBox* AuswahlGrenze = nullptr;
    QTabWidget* Seiten = nullptr;
    QLabel* LabelWoerter = nullptr;
    QTableWidget* TabelleWoerter = nullptr;
    QTextBrowser* BrowserKanonisch = nullptr;
    QTextBrowser* BrowserArithmetisch = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void erzeugeSteuerelemente();
    void fuelleVerfahren();
    void fuelleZeile(int zeile);
    void fuelleDiagramm();
    void zeigeAuswahl();
    void zeigeWoerter();
    void grenzeGeaendert(int grenze);

    std::function<TQuelle()> quelle_;
    TVergleich vergleich_;
    // The limit the user chose; until then each text takes DEFLATE's.
    std::optional<std::uint32_t> grenzeGewaehlt_;
};
