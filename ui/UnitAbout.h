// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: name, version, author, terms of use and two buttons that
// hand the web and mail address to the desktop.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TDesktop;

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    // The desktop opens the web and mail addresses; it outlives the box.
    explicit TAboutBox(TDesktop* desktop);
    ~TAboutBox() override;

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;
    QPushButton* ButtonWebseite = nullptr;
    QPushButton* ButtonMail = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* Label1 = nullptr;

    void BitBtnSchliessenClick();
    void ButtonWebseiteClick();
    void ButtonMailClick();

  private:
    TDesktop* desktop_;
};
