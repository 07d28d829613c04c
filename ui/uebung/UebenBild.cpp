// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/UebenBild.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>

namespace {

using namespace baumbild;

// The data key of a node's shape that holds the place of its subtree.
constexpr int kPlatzSchluessel = 1;
// Room above the trees for their numbers or captions.
constexpr double kKopf = 34;

constexpr double kEingepasstHoechstens = 1.2;

// Centres the text on mitteX. Its width is known only once the item has its font, so it is placed
// last: a text 20 wide around 100 starts at 90.
void beschrifte(QGraphicsScene* szene, const QString& text, double mitteX, double punkte) {
    auto* item = szene->addSimpleText(text, baumSchrift(punkte, true));
    item->setBrush(farben::kTinte);
    const QRectF r = item->boundingRect();
    item->setPos(mitteX - r.width() / 2, 4);
}

} // namespace

TUebenAnsicht::TUebenAnsicht(QGraphicsScene* szene, QWidget* eltern)
    : TEingepassteAnsicht(szene, eltern, kEingepasstHoechstens) {}

// The item under the pointer may be a child of the node's shape, so the search climbs the parents
// until one carries a place. Clicks that find none, or come without a handler, go to the base
// class.
void TUebenAnsicht::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && beiKlick) {
        for (QGraphicsItem* item = itemAt(event->position().toPoint()); item != nullptr;
             item = item->parentItem()) {
            const QVariant platz = item->data(kPlatzSchluessel);
            if (platz.isValid()) {
                // item is not read after this call; a redraw in the handler would delete it.
                beiKlick(platz.toInt());
                event->accept();
                return;
            }
        }
    }
    TEingepassteAnsicht::mousePressEvent(event);
}

// clear() deletes the items that bilder_ points to, so the lists must be emptied with it.
void TUebenBild::leeren() {
    szene_->clear();
    baeume_.clear();
    lagen_.clear();
    bilder_.clear();
}

// Draws each tree of the list from left to right. The three vectors grow together: place p,
// counted from 1, is index p - 1 in each.
void TUebenBild::zeichneListe(const TBaumBau& bau) {
    leeren();
    QGraphicsScene* szene = szene_;
    double x = 0;
    int platz = 1;
    for (const int wurzel : bau.liste()) {
        baeume_.push_back(codebaumAus(bau.knoten(), wurzel));
        lagen_.push_back(baumLage(baeume_.back()));
        bilder_.push_back(zeichne(szene, baeume_.back(), lagen_.back(), true, QPointF(x, kKopf)));
        // The place on each shape is what mousePressEvent looks for.
        for (QGraphicsPathItem* form : bilder_.back().formen) {
            form->setData(kPlatzSchluessel, platz);
            form->setCursor(Qt::PointingHandCursor);
        }
        beschrifte(szene, QString::number(platz), bilder_.back().formen.front()->pos().x(), 14);
        x += rahmen(lagen_.back()).width();
        ++platz;
    }
    // A scene rectangle once set does not follow the items, so each drawing sets it again.
    szene->setSceneRect(szene->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
}

// These shapes carry no place, so clicking them does not call beiKlick. Trees beyond the last
// caption stay without one.
void TUebenBild::zeichneBaeume(const std::vector<TCodebaum>& neue,
                               const std::vector<QString>& beschriftungen) {
    leeren();
    QGraphicsScene* szene = szene_;
    double x = 0;
    for (std::size_t i = 0; i < neue.size(); ++i) {
        baeume_.push_back(neue[i]);
        lagen_.push_back(baumLage(baeume_.back()));
        bilder_.push_back(zeichne(szene, baeume_.back(), lagen_.back(), true, QPointF(x, kKopf)));
        const QRectF r = rahmen(lagen_.back(), QPointF(x, kKopf));
        if (i < beschriftungen.size())
            beschrifte(szene, beschriftungen[i], r.center().x(), 12);
        x += r.width() + kSpalte;
    }
    szene->setSceneRect(szene->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
}

// A place outside the list is ignored. For 0 the cast wraps to a huge index, which platz >= 1
// rejects as well.
void TUebenBild::markierePlatz(int platz, const QColor& farbe) {
    const auto i = static_cast<std::size_t>(platz - 1);
    if (platz >= 1 && i < bilder_.size())
        markiere(bilder_[i], 0, farbe);
}

void TUebenBild::entferneMarken() {
    for (std::size_t i = 0; i < bilder_.size(); ++i)
        baumbild::normal(bilder_[i], lagen_[i]);
}

// at() throws std::out_of_range for a place that is not drawn.
QPointF TUebenBild::wurzelPosition(int platz) const {
    return bilder_.at(static_cast<std::size_t>(platz - 1)).formen.front()->pos();
}

// Searches the first tree only, comparing the code of each node's path; a path that leads to no
// node marks nothing.
void TUebenBild::markierePfad(const std::string& pfad, const QColor& farbe) {
    if (lagen_.empty())
        return;
    const TBaumLage& lage = lagen_.front();
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        if (pfadCode(lage, i) == pfad) {
            baumbild::markierePfad(bilder_.front(), lage, static_cast<int>(i), farbe);
            return;
        }
    }
}
