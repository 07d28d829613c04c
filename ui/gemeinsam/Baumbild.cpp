// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Baumbild.h"

#include "coder/Huffman.h"
#include "teaching/Zahlen.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace baumbild {
namespace {

// A slot is wider than any shape, so nodes on one level never touch.
constexpr double kBlattBreite = 54;
constexpr double kInnenBreite = 58;
constexpr double kInnenHoehe = 36;

using namespace farben;

// A node's centre in the scene. k.x counts slots and may be a fraction, k.tiefe counts levels from
// 0. With ursprung at 0, slot 0 on level 0 gives (40 + 32, 40 + 28) = (72, 68), and one level
// deeper adds 96 to y. TGrosserBaum turns this formula round in paint and blattBei, so a change
// here must be carried over there.
QPointF mitte(const TKnotenLage& k, QPointF ursprung) {
    return ursprung +
           QPointF(kRand + kSpalte / 2 + k.x * kSpalte, kRand + kBlattHoehe / 2 + k.tiefe * kEbene);
}

// The distance from the centre to the upper or lower outline, 28 for a leaf and 18 for an inner
// node. Edges begin and end there, so they meet the outline and do not run into the shape.
double halbeHoehe(const TKnotenLage& k) {
    return (k.blatt ? kBlattHoehe : kInnenHoehe) / 2;
}

// The size comes from the font the text has now, so the font must be set before this call; a later
// change of font would leave the text off centre. For a child item, punkt counts from the parent's
// centre.
void zentriereText(QGraphicsSimpleTextItem* text, QPointF punkt) {
    const QRectF r = text->boundingRect();
    text->setPos(punkt.x() - r.width() / 2, punkt.y() - r.height() / 2);
}

// The Unicode control pictures from NUL to DEL, with the one for space among them. Only a text of
// exactly one such character counts.
bool istSteuerbild(const QString& text) {
    return text.size() == 1 && text[0].unicode() >= 0x2400 && text[0].unicode() <= 0x2421;
}

} // namespace

QFont baumSchrift(double punkte, bool fett) {
    // FreeSans has the control pictures that DejaVu Sans lacks.
    QFont schrift;
    schrift.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSans"), QStringLiteral("FreeSerif")});
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

// A negative zeichen means that the node carries no character, and the text is then empty.
QString zeichenText(const TKnoten& knoten) {
    return knoten.zeichen >= 0 ? QString::fromStdString(
                                     sichtbaresZeichen(static_cast<unsigned char>(knoten.zeichen)))
                               : QString();
}

// The scene owns every item made here, and the texts inside a shape belong to that shape.
// TBaumBild only holds plain pointers, so it must not be used once the scene has been cleared or
// destroyed.
TBaumBild zeichne(QGraphicsScene* szene, const TCodebaum& baum, const TBaumLage& lage,
                  bool haeufigkeiten, QPointF ursprung) {
    const QFont zahlSchrift = baumSchrift(11, false);
    const QFont zeichenSchrift = baumSchrift(17, true);
    const QFont bitSchrift = baumSchrift(13, true);
    const QPen kantenStift(kKante, 2);
    TBaumBild bild;
    // Both lists run parallel to lage.knoten, so one layout index finds the node, its shape and
    // its edge. An edge entry that stays nullptr marks a node without a parent.
    bild.formen.resize(lage.knoten.size(), nullptr);
    bild.kanten.resize(lage.knoten.size(), nullptr);
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const TKnotenLage& k = lage.knoten[i];
        // k.index leads into the tree, while i and k.eltern count within the layout. The two
        // numberings must not be mixed.
        const TKnoten& knoten = baum.knoten[static_cast<std::size_t>(k.index)];
        const QPointF p = mitte(k, ursprung);
        if (k.eltern >= 0) {
            const TKnotenLage& e = lage.knoten[static_cast<std::size_t>(k.eltern)];
            const QPointF von = mitte(e, ursprung) + QPointF(0, halbeHoehe(e));
            const QPointF nach = p - QPointF(0, halbeHoehe(k));
            auto* kante = szene->addLine(QLineF(von, nach), kantenStift);
            // Edges lie below the shapes, whatever the order in which they were added.
            kante->setZValue(-1);
            bild.kanten[i] = kante;
            auto* bit = szene->addSimpleText(QString(QChar::fromLatin1(k.bit)), bitSchrift);
            bit->setBrush(kBit);
            // The bit stands beside the middle of its edge, outside the angle.
            const QPointF m = (von + nach) / 2;
            // Bit 0 goes 11 pixels to the left and bit 1 the same to the right, as the children
            // lie on those sides of their parent.
            zentriereText(bit, m + QPointF(k.bit == '0' ? -11 : 11, -4));
        }
        // The shape is built around (0, 0) and moved to its place by setPos at the end, which
        // takes the child texts along.
        QPainterPath form;
        QGraphicsPathItem* item = nullptr;
        if (k.blatt) {
            form.addRoundedRect(
                QRectF(-kBlattBreite / 2, -kBlattHoehe / 2, kBlattBreite, kBlattHoehe), 8, 8);
            item = szene->addPath(form, QPen(kBlattRand, 2), kBlattFlaeche);
            auto* zeichen = new QGraphicsSimpleTextItem(zeichenText(knoten), item);
            // Control pictures exist only in regular fonts.
            QFont schrift = zeichenSchrift;
            schrift.setBold(!istSteuerbild(zeichen->text()));
            zeichen->setFont(schrift);
            zeichen->setBrush(kTinte);
            if (haeufigkeiten) {
                zentriereText(zeichen, QPointF(0, -9));
                auto* zahl = new QGraphicsSimpleTextItem(QString::number(knoten.h), item);
                zahl->setFont(zahlSchrift);
                zahl->setBrush(kTinte);
                zentriereText(zahl, QPointF(0, 15));
            } else {
                zentriereText(zeichen, QPointF(0, 0));
            }
        } else {
            form.addEllipse(QRectF(-kInnenBreite / 2, -kInnenHoehe / 2, kInnenBreite, kInnenHoehe));
            item = szene->addPath(form, QPen(kInnenRand, 2), kInnenFlaeche);
            if (haeufigkeiten) {
                auto* zahl = new QGraphicsSimpleTextItem(QString::number(knoten.h), item);
                zahl->setFont(zahlSchrift);
                zahl->setBrush(kTinte);
                zentriereText(zahl, QPointF(0, 0));
            }
        }
        // The layout index, not the tree index, so a shape found in the scene leads straight to
        // its entries in formen and kanten.
        item->setData(kIndexSchluessel, static_cast<int>(i));
        item->setPos(p);
        bild.formen[i] = item;
    }
    return bild;
}

QRectF rahmen(const TBaumLage& lage, QPointF ursprung) {
    // At least one slot, so a layout without leaves still has a width. Three leaves and a depth of
    // 2 give 80 + 192 = 272 wide and 80 + 56 + 192 = 328 high.
    const double breite = 2 * kRand + std::max(1, lage.blaetter) * kSpalte;
    const double hoehe = 2 * kRand + kBlattHoehe + lage.maxTiefe * kEbene;
    return {ursprung, QSizeF(breite, hoehe)};
}

// Resets the pens only. The dashed frame of the selected character goes as well, but its tint is a
// brush and stays. lage must be the layout the picture was drawn from.
void normal(TBaumBild& bild, const TBaumLage& lage) {
    for (std::size_t i = 0; i < bild.formen.size(); ++i) {
        bild.formen[i]->setPen(QPen(lage.knoten[i].blatt ? kBlattRand : kInnenRand, 2));
        if (bild.kanten[i] != nullptr)
            bild.kanten[i]->setPen(QPen(kKante, 2));
    }
}

// index must lie within the layout. The root has no edge, so only its shape changes.
void markiere(TBaumBild& bild, std::size_t index, const QColor& farbe) {
    bild.formen[index]->setPen(QPen(farbe, 4));
    if (bild.kanten[index] != nullptr)
        bild.kanten[index]->setPen(QPen(farbe, 5));
}

void markierePfad(TBaumBild& bild, const TBaumLage& lage, int index, const QColor& farbe) {
    // Climbs from the node to its parent until eltern is negative; an index of -1 therefore marks
    // nothing. Marks set earlier remain until normal is called.
    for (int i = index; i >= 0; i = lage.knoten[static_cast<std::size_t>(i)].eltern)
        markiere(bild, static_cast<std::size_t>(i), farbe);
}

void markiereGewaehltesZeichen(TBaumBild& bild, const TCodebaum& baum, const TBaumLage& lage,
                               unsigned char zeichen) {
    // The loop goes on after a hit, since the same character may stand at several leaves.
    for (std::size_t k = 0; k < lage.knoten.size(); ++k) {
        const TKnoten& knoten = baum.knoten[static_cast<std::size_t>(lage.knoten[k].index)];
        if (lage.knoten[k].blatt && knoten.zeichen == zeichen) {
            // Dashed, so that it tells itself from a step's marks without colour.
            bild.formen[k]->setPen(QPen(kHervor, 5, Qt::DashLine));
            bild.formen[k]->setBrush(kAuswahlFlaeche);
        }
    }
}

TGrosserBaum::TGrosserBaum(const TCodebaum& baum, const TBaumLage& lage, bool haeufigkeiten)
    : baum_(baum), lage_(lage), haeufigkeiten_(haeufigkeiten), markiert_(lage.knoten.size(), 0) {
    // The part in sight comes in exposedRect.
    setFlag(ItemUsesExtendedStyleOption);
    // One list for each level from 0 to maxTiefe, so no node may lie deeper than that. The binary
    // searches in paint and blattBei rely on the order within these lists.
    ebenen_.resize(static_cast<std::size_t>(lage.maxTiefe) + 1);
    // Preorder visits each level from left to right.
    for (std::size_t i = 0; i < lage.knoten.size(); ++i)
        ebenen_[static_cast<std::size_t>(lage.knoten[i].tiefe)].push_back(static_cast<int>(i));
}

QRectF TGrosserBaum::boundingRect() const {
    return rahmen(lage_);
}

QPointF TGrosserBaum::position(std::size_t index) const {
    return mitte(lage_.knoten[index], {});
}

void TGrosserBaum::paint(QPainter* maler, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF sicht = option->exposedRect;
    const double lod = option->levelOfDetailFromTransform(maler->worldTransform());
    // The levels in sight, one more above for the edges that come down.
    const auto ebeneBei = [](double y) {
        return static_cast<int>(std::floor((y - kRand - kBlattHoehe / 2) / kEbene));
    };
    // Widened by a leaf's height, so a shape that reaches into the sight from outside is drawn
    // too.
    const int von = std::max(0, ebeneBei(sicht.top() - kBlattHoehe));
    // An edge is drawn together with its lower node, so the range goes one level further down.
    // With the sight ending at 400, (456 - 68) / 96 gives level 4, and level 5 is included.
    const int bis =
        std::min(static_cast<int>(ebenen_.size()) - 1, ebeneBei(sicht.bottom() + kBlattHoehe) + 1);
    const double links = sicht.left() - kSpalte;
    const double rechts = sicht.right() + kSpalte;
    const QFont zeichenSchrift = baumSchrift(17, true);
    const QFont zahlSchrift = baumSchrift(11, false);
    // At a scale of 0.3 a card is about 17 pixels high on screen; at 0.05 it is under 3, and
    // shapes give way to dots.
    const bool mitText = lod >= 0.3;
    const bool mitFormen = lod >= 0.05;
    for (int t = von; t <= bis; ++t) {
        const std::vector<int>& ebene = ebenen_[static_cast<std::size_t>(t)];
        // Edges keep their order within a level, so the ones that cross the
        // sight are the run between these two: the first whose right end is
        // past its left side, and the last whose left end is before its right.
        const auto xVon = [this](int i) {
            // The span of the edge in slots, from its left end to its right. A node without a
            // parent spans just its own place.
            const TKnotenLage& k = lage_.knoten[static_cast<std::size_t>(i)];
            const double px =
                k.eltern < 0 ? k.x : lage_.knoten[static_cast<std::size_t>(k.eltern)].x;
            return std::pair{std::min(k.x, px), std::max(k.x, px)};
        };
        const auto xInSzene = [](double slot) { return kRand + kSpalte / 2 + slot * kSpalte; };
        // With links at 136, an edge from slot 0 to 0.5 ends at 104 and is passed over, while one
        // from slot 0 to 1 ends at 136 and is kept.
        const auto anfang = std::partition_point(
            ebene.begin(), ebene.end(), [&](int i) { return xInSzene(xVon(i).second) < links; });
        const auto ende = std::partition_point(
            anfang, ebene.end(), [&](int i) { return xInSzene(xVon(i).first) <= rechts; });
        for (auto it = anfang; it != ende; ++it) {
            const auto i = static_cast<std::size_t>(*it);
            const TKnotenLage& k = lage_.knoten[i];
            const QColor farbe = markiert_[i] ? kHervor : kKante;
            const QPointF p = mitte(k, {});
            if (k.eltern >= 0) {
                const TKnotenLage& e = lage_.knoten[static_cast<std::size_t>(k.eltern)];
                QPen stift(farbe, markiert_[i] ? 5 : 2);
                // Shown very small, an edge keeps a visible width on screen.
                if (!mitFormen) {
                    stift.setCosmetic(true);
                    stift.setWidthF(markiert_[i] ? 3 : 1.5);
                }
                maler->setPen(stift);
                maler->drawLine(mitte(e, {}) + QPointF(0, halbeHoehe(e)),
                                p - QPointF(0, halbeHoehe(k)));
            }
            // The edge may cross the sight although its node stands beside it. So this test comes
            // after the edge is drawn and skips only the shape.
            if (xInSzene(k.x) < links || xInSzene(k.x) > rechts)
                continue;
            if (!mitFormen) {
                // A leaf too small to draw is a dot.
                if (k.blatt) {
                    QPen punkt(markiert_[i] ? kHervor : kBlattRand, 4);
                    punkt.setCosmetic(true);
                    maler->setPen(punkt);
                    maler->drawPoint(p);
                }
                continue;
            }
            const QColor rand = markiert_[i] ? kHervor : k.blatt ? kBlattRand : kInnenRand;
            maler->setPen(QPen(rand, markiert_[i] ? 4 : 2));
            const TKnoten& knoten = baum_.knoten[static_cast<std::size_t>(k.index)];
            if (k.blatt) {
                maler->setBrush(kBlattFlaeche);
                const QRectF karte(p.x() - kBlattBreite / 2, p.y() - kBlattHoehe / 2, kBlattBreite,
                                   kBlattHoehe);
                maler->drawRoundedRect(karte, 8, 8);
                if (mitText) {
                    maler->setPen(kTinte);
                    maler->setFont(zeichenSchrift);
                    // With a frequency the character keeps the upper 33.6 of 56 pixels, and the
                    // number gets the lower half.
                    const QRectF oben =
                        haeufigkeiten_ ? karte.adjusted(0, 0, 0, -kBlattHoehe / 2.5) : karte;
                    maler->drawText(oben, Qt::AlignCenter, zeichenText(knoten));
                    if (haeufigkeiten_) {
                        maler->setFont(zahlSchrift);
                        maler->drawText(karte.adjusted(0, kBlattHoehe / 2, 0, 0), Qt::AlignCenter,
                                        QString::number(knoten.h));
                    }
                }
            } else {
                maler->setBrush(kInnenFlaeche);
                maler->drawEllipse(p, kInnenBreite / 2, kInnenHoehe / 2);
                if (mitText && haeufigkeiten_) {
                    maler->setPen(kTinte);
                    maler->setFont(zahlSchrift);
                    maler->drawText(QRectF(p.x() - kInnenBreite / 2, p.y() - kInnenHoehe / 2,
                                           kInnenBreite, kInnenHoehe),
                                    Qt::AlignCenter, QString::number(knoten.h));
                }
            }
        }
    }
}

int TGrosserBaum::blattBei(QPointF punkt) const {
    // The band of a level begins at the top of its cards, so y = 180 gives 140 / 96 and level 1.
    // floor rounds a point in the upper margin down to -1, where a plain cast would make it level
    // 0.
    const int t = static_cast<int>(std::floor((punkt.y() - kRand) / kEbene));
    if (t < 0 || t >= static_cast<int>(ebenen_.size()))
        return -1;
    const std::vector<int>& ebene = ebenen_[static_cast<std::size_t>(t)];
    const double slot = (punkt.x() - kRand - kSpalte / 2) / kSpalte;
    // Finds the first node no more than half a slot left of the point. Half a slot is 32 pixels
    // and half a card 27, so a card under the point is not passed over. For x = 150 the slot is
    // about 1.22, and a leaf at slot 1 has its centre at 136, 14 away: a hit.
    const auto it = std::partition_point(ebene.begin(), ebene.end(), [&](int i) {
        return lage_.knoten[static_cast<std::size_t>(i)].x < slot - 0.5;
    });
    if (it == ebene.end())
        return -1;
    const TKnotenLage& k = lage_.knoten[static_cast<std::size_t>(*it)];
    const QPointF p = mitte(k, {});
    const bool drin = std::abs(punkt.x() - p.x()) <= kBlattBreite / 2 &&
                      std::abs(punkt.y() - p.y()) <= kBlattHoehe / 2;
    // The search may end at an inner node or at a card beside the point; both give -1.
    return k.blatt && drin ? *it : -1;
}

void TGrosserBaum::markierePfad(int index) {
    // Unlike the free function of the same name, this drops the former path first, so -1 clears
    // all marks. paint reads markiert_, hence the update at the end.
    std::fill(markiert_.begin(), markiert_.end(), 0);
    for (int i = index; i >= 0; i = lage_.knoten[static_cast<std::size_t>(i)].eltern)
        markiert_[static_cast<std::size_t>(i)] = 1;
    update();
}

} // namespace baumbild
