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

void beschrifte(QGraphicsScene* szene, const QString& text, double mitteX, double punkte) {
    auto* item = szene->addSimpleText(text, baumSchrift(punkte, true));
    item->setBrush(farben::kTinte);
    const QRectF r = item->boundingRect();
    item->setPos(mitteX - r.width() / 2, 4);
}

} // namespace

TUebenAnsicht::TUebenAnsicht(QGraphicsScene* szene, QWidget* eltern)
    : TEingepassteAnsicht(szene, eltern, kEingepasstHoechstens) {}

void TUebenAnsicht::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && platzGeklickt) {
        for (QGraphicsItem* item = itemAt(event->position().toPoint()); item != nullptr;
             item = item->parentItem()) {
            const QVariant platz = item->data(kPlatzSchluessel);
            if (platz.isValid()) {
                platzGeklickt(platz.toInt());
                event->accept();
                return;
            }
        }
    }
    TEingepassteAnsicht::mousePressEvent(event);
}

void TUebenBild::leeren(QGraphicsScene* szene) {
    szene->clear();
    baeume.clear();
    lagen.clear();
    bilder.clear();
}

void TUebenBild::zeichneListe(QGraphicsScene* szene, const TBaumBau& bau) {
    leeren(szene);
    double x = 0;
    int platz = 1;
    for (const int wurzel : bau.liste()) {
        baeume.push_back(codebaumAus(bau.knoten(), wurzel));
        lagen.push_back(baumLage(baeume.back()));
        bilder.push_back(zeichne(szene, baeume.back(), lagen.back(), true, QPointF(x, kKopf)));
        for (QGraphicsPathItem* form : bilder.back().formen) {
            form->setData(kPlatzSchluessel, platz);
            form->setCursor(Qt::PointingHandCursor);
        }
        beschrifte(szene, QString::number(platz), bilder.back().formen.front()->pos().x(), 14);
        x += rahmen(lagen.back()).width();
        ++platz;
    }
    szene->setSceneRect(szene->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
}

void TUebenBild::zeichneBaeume(QGraphicsScene* szene, const std::vector<TCodebaum>& neue,
                               const std::vector<QString>& beschriftungen) {
    leeren(szene);
    double x = 0;
    for (std::size_t i = 0; i < neue.size(); ++i) {
        baeume.push_back(neue[i]);
        lagen.push_back(baumLage(baeume.back()));
        bilder.push_back(zeichne(szene, baeume.back(), lagen.back(), true, QPointF(x, kKopf)));
        const QRectF r = rahmen(lagen.back(), QPointF(x, kKopf));
        if (i < beschriftungen.size())
            beschrifte(szene, beschriftungen[i], r.center().x(), 12);
        x += r.width() + kSpalte;
    }
    szene->setSceneRect(szene->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
}

void TUebenBild::markierePlatz(int platz, const QColor& farbe) {
    const auto i = static_cast<std::size_t>(platz - 1);
    if (platz >= 1 && i < bilder.size())
        markiere(bilder[i], 0, farbe);
}

void TUebenBild::markierePfad(const std::string& pfad, const QColor& farbe) {
    if (lagen.empty())
        return;
    const TBaumLage& lage = lagen.front();
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        if (pfadCode(lage, i) == pfad) {
            baumbild::markierePfad(bilder.front(), lage, static_cast<int>(i), farbe);
            return;
        }
    }
}
