// The frequency table: for the characters 32 to 127, how often each one
// occurred in the last encoded text and which code it received.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QWindow;
class TForm1;
class TStringGrid;

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    // Reads the coder of form1 at every show.
    explicit TForm2(TForm1* form1);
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

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TForm1* form1_;
};
