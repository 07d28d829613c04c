#include "ui/gemeinsam/Baumbild.h"

#include "coder/Huffman.h"
#include "teaching/Zahlen.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace baumbild {
namespace {

// A slot is wider than any shape, so nodes on one level never touch.
constexpr double kBlattBreite = 54;
constexpr double kInnenBreite = 58;
constexpr double kInnenHoehe = 36;

using namespace farben;

QPointF mitte(const TKnotenLage& k, QPointF ursprung) {
    return ursprung +
           QPointF(kRand + kSpalte / 2 + k.x * kSpalte, kRand + kBlattHoehe / 2 + k.tiefe * kEbene);
}

double halbeHoehe(const TKnotenLage& k) {
    return (k.blatt ? kBlattHoehe : kInnenHoehe) / 2;
}

void zentriereText(QGraphicsSimpleTextItem* text, QPointF punkt) {
    const QRectF r = text->boundingRect();
    text->setPos(punkt.x() - r.width() / 2, punkt.y() - r.height() / 2);
}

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

QString zeichenText(const TKnoten& knoten) {
    return knoten.zeichen >= 0 ? QString::fromStdString(
                                     sichtbaresZeichen(static_cast<unsigned char>(knoten.zeichen)))
                               : QString();
}

TBaumBild zeichne(QGraphicsScene* szene, const TCodebaum& baum, const TBaumLage& lage,
                  bool haeufigkeiten, QPointF ursprung) {
    const QFont zahlSchrift = baumSchrift(11, false);
    const QFont zeichenSchrift = baumSchrift(17, true);
    const QFont bitSchrift = baumSchrift(13, true);
    const QPen kantenStift(kKante, 2);
    TBaumBild bild;
    bild.formen.resize(lage.knoten.size(), nullptr);
    bild.kanten.resize(lage.knoten.size(), nullptr);
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        const TKnotenLage& k = lage.knoten[i];
        const TKnoten& knoten = baum.knoten[static_cast<std::size_t>(k.index)];
        const QPointF p = mitte(k, ursprung);
        if (k.eltern >= 0) {
            const TKnotenLage& e = lage.knoten[static_cast<std::size_t>(k.eltern)];
            const QPointF von = mitte(e, ursprung) + QPointF(0, halbeHoehe(e));
            const QPointF nach = p - QPointF(0, halbeHoehe(k));
            auto* kante = szene->addLine(QLineF(von, nach), kantenStift);
            kante->setZValue(-1);
            bild.kanten[i] = kante;
            auto* bit = szene->addSimpleText(QString(QChar::fromLatin1(k.bit)), bitSchrift);
            bit->setBrush(kBit);
            // The bit stands beside the middle of its edge, outside the angle.
            const QPointF m = (von + nach) / 2;
            zentriereText(bit, m + QPointF(k.bit == '0' ? -11 : 11, -4));
        }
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
        item->setData(kIndexSchluessel, static_cast<int>(i));
        item->setPos(p);
        bild.formen[i] = item;
    }
    return bild;
}

QRectF rahmen(const TBaumLage& lage, QPointF ursprung) {
    const double breite = 2 * kRand + std::max(1, lage.blaetter) * kSpalte;
    const double hoehe = 2 * kRand + kBlattHoehe + lage.maxTiefe * kEbene;
    return {ursprung, QSizeF(breite, hoehe)};
}

void normal(TBaumBild& bild, const TBaumLage& lage) {
    for (std::size_t i = 0; i < bild.formen.size(); ++i) {
        bild.formen[i]->setPen(QPen(lage.knoten[i].blatt ? kBlattRand : kInnenRand, 2));
        if (bild.kanten[i] != nullptr)
            bild.kanten[i]->setPen(QPen(kKante, 2));
    }
}

void markiere(TBaumBild& bild, std::size_t index, const QColor& farbe) {
    bild.formen[index]->setPen(QPen(farbe, 4));
    if (bild.kanten[index] != nullptr)
        bild.kanten[index]->setPen(QPen(farbe, 5));
}

void markierePfad(TBaumBild& bild, const TBaumLage& lage, int index, const QColor& farbe) {
    for (int i = index; i >= 0; i = lage.knoten[static_cast<std::size_t>(i)].eltern)
        markiere(bild, static_cast<std::size_t>(i), farbe);
}

} // namespace baumbild
