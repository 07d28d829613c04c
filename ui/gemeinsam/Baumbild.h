// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a laid-out code tree into a graphics scene: inner nodes as ellipses
// with their frequency, leaves as cards with character and frequency,
// edges labelled with their bit. Shared by the code tree window and the
// step-by-step window.
#pragma once

#include "teaching/Baumlage.h"
#include "ui/gemeinsam/Farben.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsScene;

namespace baumbild {

// Sizes in scene pixels: a leaf slot, a level, and the leaf's height; the
// margin around a tree.
inline constexpr double kSpalte = 64;
inline constexpr double kEbene = 96;
inline constexpr double kBlattHoehe = 56;
inline constexpr double kRand = 40;

// The data key of a node's shape that holds its index in the layout.
inline constexpr int kIndexSchluessel = 0;

QFont baumSchrift(double punkte, bool fett);
// A node's character, visible; empty without a Huffman element.
QString zeichenText(const TKnoten& knoten);

struct TBaumBild {
    // Per node of the layout: its shape, and the edge from its parent
    // (nullptr at the root).
    std::vector<QGraphicsPathItem*> formen;
    std::vector<QGraphicsLineItem*> kanten;
};

// Draws the layout with its top left corner (margin included) at ursprung.
// haeufigkeiten: show the frequencies, which a tree from a code file lacks.
TBaumBild zeichne(QGraphicsScene* szene, const TCodebaum& baum, const TBaumLage& lage,
                  bool haeufigkeiten, QPointF ursprung = {});

// The size the drawing of this layout takes, margins included.
QRectF rahmen(const TBaumLage& lage, QPointF ursprung = {});

// A tree of this many nodes or more is drawn by one TGrosserBaum: an item
// per node would take hundreds of megabytes for a damaged tree of 65,535
// nodes. A tree built from counts has at most 511.
inline constexpr std::size_t kGrosserBaumAb = 2048;

// The whole tree as one item that draws only what the view shows, and in
// less detail the smaller it is shown. Nodes are found by level and place.
// It refers to the tree and the layout, which must outlive it.
class TGrosserBaum final : public QGraphicsItem {
  public:
    TGrosserBaum(const TCodebaum& baum, const TBaumLage& lage, bool haeufigkeiten);
    QRectF boundingRect() const override;
    void paint(QPainter* maler, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The layout index of the leaf at this scene point, -1 when none.
    int blattBei(QPointF punkt) const;
    // Marks the path from the root to the node with this index; -1: none.
    void markierePfad(int index);
    // Scene position of a node's centre.
    QPointF position(std::size_t index) const;

  private:
    const TCodebaum& baum_;
    const TBaumLage& lage_;
    bool haeufigkeiten_;
    // Per level, the layout indices from left to right.
    std::vector<std::vector<int>> ebenen_;
    std::vector<char> markiert_;
};

// Draws every node and edge plainly again.
void normal(TBaumBild& bild, const TBaumLage& lage);
// Marks the node and the edge that leads to it.
void markiere(TBaumBild& bild, std::size_t index, const QColor& farbe);
// Marks the path from the root to the node with this index.
void markierePfad(TBaumBild& bild, const TBaumLage& lage, int index,
                  const QColor& farbe = farben::kHervor);
// Tints and frames, dashed, every leaf of the character selected in the
// main window; a path marked afterwards keeps the tint.
void markiereGewaehltesZeichen(TBaumBild& bild, const TCodebaum& baum, const TBaumLage& lage,
                               unsigned char zeichen);

} // namespace baumbild
