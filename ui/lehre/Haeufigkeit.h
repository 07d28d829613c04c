// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency table: for the characters 32 to 127, how often each one
// occurred in the last encoded text and which code it received.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QWindow;
class TStringGrid;
class Tkomprimierung;

// Finds the program's current coder; the main window replaces it at every
// "Codieren", so the table asks anew at every show.
using TCoderQuelle = std::function<const Tkomprimierung*()>;

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(TCoderQuelle coder);
    ~TForm2() override;

    TStringGrid* StringGrid1 = nullptr;
    QPushButton* BitBtnClose = nullptr;
    TStringGrid* StringGrid2 = nullptr;
    TStringGrid* StringGrid3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    void FormShow();
    void FormDeactivate();

    // Another window of the program became active: the table hides. A
    // window of another application gives no window here (nullptr).
    void aktivesFensterGewechselt(QWindow* fenster);

    // Selects the column of the character, where a grid holds it, and
    // shows it; the other grids lose their selection. A mark from
    // elsewhere is no choice of the user's: it emits nothing.
    void markiereZeichen(std::optional<unsigned char> zeichen);

  signals:
    // The user selected a cell of a character's column.
    void zeichenGewaehlt(unsigned char zeichen);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // What the last show read from the coder, for the characters 32 to 127.
    struct TStand {
        std::array<std::uint32_t, 256> haeufigkeit{};
        std::array<std::string, 256> codes;
    };
    QString zelle(int ersterCode, int spalte, int zeile) const;

    TCoderQuelle coder_;
    std::unique_ptr<TStand> stand_;
    bool markiertVonAussen_ = false;
};
