// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arbeitsblatt/MoodleExport.h"

#include "ui/arbeitsblatt/Blattdruck.h"

#include "platform/Dateistrom.h"
#include "practice/TexteBlatt.h"
#include "teaching/Baumlage.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace arbeitsblatt {

namespace {

// Sharp on a screen of twice the usual density, which browsers scale down.
constexpr double kMassstab = 2;
// In pixels of the finished image and not scaled by kMassstab, so the margin shows as 4 pixels in
// the quiz.
constexpr int kRand = 8;

// Gives the PNG bytes together with the size at which the picture is to be shown, which is half
// the image's own size. An image 217 pixels wide is reported as 109, since 108.5 rounds up.
TMoodleBild alsPng(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // Black on white needs no colour: grey levels keep the edges smooth at
    // a third of the bytes, packed as tightly as PNG packs.
    bild.convertToFormat(QImage::Format_Grayscale8).save(&puffer, "PNG", 0);
    return {std::string(daten.constData(), static_cast<std::size_t>(daten.size())),
            static_cast<int>(std::lround(bild.width() / kMassstab)),
            static_cast<int>(std::lround(bild.height() / kMassstab))};
}

// Takes the size in unscaled units and rounds up, so that the last row and column are not cut off.
// A width of 100.2 becomes 201 pixels, plus a margin on both sides: 217.
QImage leeresBild(QSizeF groesse) {
    QImage bild(static_cast<int>(std::ceil(groesse.width() * kMassstab)) + 2 * kRand,
                static_cast<int>(std::ceil(groesse.height() * kMassstab)) + 2 * kRand,
                QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    bild.fill(Qt::white);
    return bild;
}

} // namespace

// Builds the table as HTML, lets QTextDocument lay it out and paints the result. A row may be
// longer than the headings: the index is checked before a heading is read, and surplus cells count
// as ordinary text.
TMoodleBild TMoodleBilder::bild(const TBlattTabelle& t) const {
    QString h = QStringLiteral("<table border='1' cellspacing='0' cellpadding='5'><tr>");
    for (const std::string& spalte : t.spalten)
        h += QStringLiteral("<th align='left'>%1</th>").arg(schritte::html(spalte));
    h += QStringLiteral("</tr>");
    for (const auto& zeile : t.zeilen) {
        h += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const QString inhalt = schritte::html(zeile[i]);
            const bool bits = i < t.spalten.size() &&
                              (t.spalten[i] == spalteCodewort() || t.spalten[i] == spalteBits());
            // Code words in fixed width, so that they compare column by
            // column; the characters in bold.
            if (bits)
                h += QStringLiteral("<td style='%1'>%2</td>").arg(schritte::mono(), inhalt);
            else if (i == 0)
                h += QStringLiteral("<td><b>%1</b></td>").arg(inhalt);
            else
                h += QStringLiteral("<td>%1</td>").arg(inhalt);
        }
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");

    QTextDocument doc;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(15);
    doc.setDefaultFont(schrift);
    doc.setDocumentMargin(0);
    // Must come before setHtml, because a default style sheet does not reach content that is
    // already set.
    doc.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; } "
                                            "th, td { border: 1px solid black; }"));
    doc.setHtml(h);
    // Fixes the width the content asks for before the size is read for the image.
    doc.setTextWidth(doc.idealWidth());
    QImage flaeche = leeresBild(doc.size());
    QPainter maler(&flaeche);
    maler.setRenderHint(QPainter::Antialiasing);
    // Shifted before scaling, so the margin counts in image pixels as in leeresBild; the other way
    // round it would be 16.
    maler.translate(kRand, kRand);
    maler.scale(kMassstab, kMassstab);
    doc.drawContents(&maler);
    maler.end();
    return alsPng(flaeche);
}

// Draws the tree into a scene of its own and renders just the frame computed from the layout. A
// frame 400 wide becomes 300 points, an image of 616 pixels, and is shown at 308.
TMoodleBild TMoodleBilder::bild(const TBlattBaum& b) const {
    QGraphicsScene szene;
    const TBaumLage lage = baumLage(b.baum);
    baumbild::zeichne(&szene, b.baum, lage, b.haeufigkeiten);
    schwarzWeiss(szene);
    const QRectF quelle = baumbild::rahmen(lage);
    // A scene pixel is three quarters of a point, as on screen.
    const double punkte = 0.75;
    QImage flaeche = leeresBild(quelle.size() * punkte);
    QPainter maler(&flaeche);
    maler.setRenderHint(QPainter::Antialiasing);
    // Rendering keeps the proportions by default, so the rounding up in leeresBild does not
    // distort the tree.
    szene.render(
        &maler, QRectF(kRand, kRand, flaeche.width() - 2.0 * kRand, flaeche.height() - 2.0 * kRand),
        quelle);
    maler.end();
    return alsPng(flaeche);
}

std::string moodle(const TArbeitsblatt& blatt) {
    return moodleXml(blatt.aufgaben, TMoodleBilder());
}

// The whole XML is built before the file is touched, so an error while painting leaves an old file
// as it was.
void schreibeMoodle(const std::string& pfad, const TArbeitsblatt& blatt) {
    platform::schreibeDatei(pfad, moodle(blatt));
}

} // namespace arbeitsblatt
