// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Bilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Paints one small code tree in two settings: at full size on a gradient for a picture, and
// shrunk, without edge labels, for an icon in five sizes. A shared helper holds the tree's
// coordinates, in a space 200 wide and 147 high, and scales the painter itself. Both callers
// therefore paint their background first, in target pixels, and the tree last.
struct Knoten {
    QPointF mitte;
    QString text;
};

// The scale stays on the painter after the call, and pen widths and letters shrink with the
// coordinates. Without mitBeschriftung only the 0 and 1 beside the edges are left out; the leaves
// keep their letters.
void zeichneBaum(QPainter& maler, qreal masstab, bool mitBeschriftung) {
    maler.scale(masstab, masstab);
    const QColor kante(40, 60, 110);
    const QColor innen(70, 110, 190);
    const QColor blatt(240, 170, 40);
    // The tree of "abc": a 0, c 10, b 11.
    const Knoten wurzel{{100, 28}, QString()};
    const Knoten links{{55, 78}, QStringLiteral("a")};
    const Knoten rechts{{145, 78}, QString()};
    const Knoten rl{{115, 124}, QStringLiteral("c")};
    const Knoten rr{{175, 124}, QStringLiteral("b")};
    QPen stift(kante, 3);
    maler.setPen(stift);
    // Edges run from centre to centre and come first, so that the nodes painted later cover their
    // ends.
    maler.drawLine(wurzel.mitte, links.mitte);
    maler.drawLine(wurzel.mitte, rechts.mitte);
    maler.drawLine(rechts.mitte, rl.mitte);
    maler.drawLine(rechts.mitte, rr.mitte);
    if (mitBeschriftung) {
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPixelSize(13);
        schrift.setBold(true);
        maler.setFont(schrift);
        maler.setPen(kante);
        maler.drawText(QPointF(68, 48), QStringLiteral("0"));
        maler.drawText(QPointF(124, 48), QStringLiteral("1"));
        maler.drawText(QPointF(118, 103), QStringLiteral("0"));
        maler.drawText(QPointF(164, 103), QStringLiteral("1"));
    }
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(17);
    schrift.setBold(true);
    maler.setFont(schrift);
    for (const Knoten& k : {wurzel, rechts}) {
        maler.setPen(QPen(kante, 2));
        maler.setBrush(innen);
        maler.drawEllipse(k.mitte, 12, 12);
    }
    for (const Knoten& k : {links, rl, rr}) {
        // Set anew for each leaf, since drawing the letter replaces the pen.
        maler.setPen(QPen(kante, 2));
        maler.setBrush(blatt);
        const QRectF feld(k.mitte.x() - 15, k.mitte.y() - 15, 30, 30);
        maler.drawRoundedRect(feld, 6, 6);
        maler.setPen(kante);
        maler.drawText(feld, Qt::AlignCenter, k.text);
    }
}

} // namespace

QPixmap bitwerkBild() {
    QPixmap bild(200, 147);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, 147);
    verlauf.setColorAt(0, QColor(225, 236, 252));
    verlauf.setColorAt(1, QColor(190, 210, 240));
    maler.fillRect(bild.rect(), verlauf);
    zeichneBaum(maler, 1.0, true);
    return bild;
}

QIcon bitwerkIcon() {
    QIcon icon;
    for (int groesse : {16, 32, 48, 64, 128}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        QPainterPath rahmen;
        // With the half pixel inset, a pen one pixel wide, as at size 32, fills exactly the
        // outermost pixels.
        rahmen.addRoundedRect(QRectF(0.5, 0.5, groesse - 1, groesse - 1), groesse / 6.0,
                              groesse / 6.0);
        maler.fillPath(rahmen, QColor(225, 236, 252));
        maler.setPen(QPen(QColor(40, 60, 110), groesse / 32.0));
        maler.drawPath(rahmen);
        // Fit the 200 x 147 tree into the square, leaving a margin.
        const qreal masstab = groesse / 210.0;
        // The shift precedes the scaling in zeichneBaum, so it counts in icon pixels. At size 64
        // the scale is about 0.305: the tree's space becomes about 61 by 45 pixels, starting near
        // (0.6, 9.6).
        maler.translate(groesse * 0.01, groesse * 0.15);
        zeichneBaum(maler, masstab, false);
        maler.end();
        icon.addPixmap(bild);
    }
    return icon;
}
