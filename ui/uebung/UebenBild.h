// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the practice window, drawn with the code tree's drawing:
// the work list of "Baum bauen" as a row of subtrees numbered 1, 2, 3 …
// from the left, whose nodes report clicks by their place; or one or two
// finished trees with a caption each. The marks of a verdict go onto them.
#pragma once

#include "practice/Baumbau.h"
#include "teaching/Baumlage.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QGraphicsScene;

// The view: a click on a node of a subtree of the work list reports that
// subtree's place, from 1.
class TUebenAnsicht : public TEingepassteAnsicht {
    Q_OBJECT
  public:
    TUebenAnsicht(QGraphicsScene* szene, QWidget* eltern);
    std::function<void(int)> beiKlick;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// What is drawn: the subtrees of the work list, numbered above their roots,
// or one or more trees with a caption each; and the marks on them.
class TUebenBild {
  public:
    explicit TUebenBild(QGraphicsScene* szene) : szene_(szene) {}

    void leeren();
    // The subtrees of the work list, numbered above their roots.
    void zeichneListe(const TBaumBau& bau);
    // Trees side by side, each with its caption above it.
    void zeichneBaeume(const std::vector<TCodebaum>& baeume,
                       const std::vector<QString>& beschriftungen);
    // Marks the root of the subtree at this place (from 1).
    void markierePlatz(int platz, const QColor& farbe);
    // Marks the path of these bits from the root of the first tree.
    void markierePfad(const std::string& pfad, const QColor& farbe);
    // Every node as it was drawn.
    void entferneMarken();
    // Scene position of the root of the subtree at this place (from 1).
    QPointF wurzelPosition(int platz) const;
    bool leer() const { return bilder_.empty(); }

  private:
    QGraphicsScene* szene_;
    std::vector<TCodebaum> baeume_;
    std::vector<TBaumLage> lagen_;
    std::vector<baumbild::TBaumBild> bilder_;
};
