// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency table: for the characters 32 to 127, how often each one
// occurred in the last encoded text and which code it received.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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

    // Makes the column of the character current and selected, in its grid
    // and in view; a character outside 32 to 127 clears the selections.
    void waehleZeichen(unsigned char zeichen);

  signals:
    // The current cell moved to the column of this character.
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
};
