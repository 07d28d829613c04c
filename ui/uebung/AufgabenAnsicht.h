// SPDX-License-Identifier: GPL-3.0-or-later
// The task as the practice window shows it: what is asked, the table of
// counts (with the code words where the task gives them), the text or bits
// it gives, and its picture: the work list of "Baum bauen" to click, or a
// tree. The marks of a verdict that are not on the answer page go here.
#pragma once

#include "practice/Art.h"
#include "practice/Baumbau.h"
#include "ui/uebung/UebenBild.h"

#include <QWidget>

#include <optional>
#include <vector>

class QGraphicsScene;
class QLabel;
class QTableWidget;

class TAufgabenAnsicht : public QWidget {
    Q_OBJECT
  public:
    explicit TAufgabenAnsicht(QWidget* eltern);

    // Shows the task, its picture drawn from bau for "Baum bauen".
    void zeige(const TAufgabe& aufgabe, const TBaumBau* bau);
    // Draws the picture again: the work list with the place chosen first,
    // or the finished tree beside the program's where they differ.
    void zeichneBild(const TBaumBau* bau, std::optional<int> ersterPlatz = {});
    // The program's tree beside the student's, for the worked solution.
    void zeigeLoesungsBaum(const TBaumBau* bau);

    void markiere(const TMarke& marke);
    void entferneMarken();

    // Scene position of the root of the work list's subtree at this place
    // (from 1), for tests that click it.
    QPointF wurzelPosition(int platz) const { return bild_.wurzelPosition(platz); }
    // The controls in the order Tab walks them.
    std::vector<QWidget*> tabFolge() const;

  signals:
    // A root of the work list was clicked; its place, from 1.
    void platzGeklickt(int platz);

  private:
    void fuelleTabelle();
    // Shows what the task gives, the pieces von (from 1) to
    // von + laenge - 1 marked.
    void zeigeGegeben(int von = 0, int laenge = 0);
    void passeBildEin(bool bild);

    const TAufgabe* aufgabe_ = nullptr;
    TGegeben gegeben_;
    QLabel* LabelAufgabe;
    QTableWidget* TabelleAufgabe;
    QLabel* LabelGegeben;
    TUebenAnsicht* AnsichtBild;
    QGraphicsScene* szene_;
    TUebenBild bild_;
};
