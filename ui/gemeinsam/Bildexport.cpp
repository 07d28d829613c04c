// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Bildexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Renders a rectangle of a graphics scene into memory as PNG, SVG or PDF. The size checks come
// first and hold for all three formats; then one branch per format paints through its own Qt
// device into a shared buffer. A failure to draw is only noted in a flag, so that the buffer is
// closed before the error is thrown. Errors leave through one helper, which adds a second line
// saying that no file was written.
[[noreturn]] void nichtErzeugt(const QString& grund) {
    throw EBildNichtErzeugt(
        (grund + QLatin1Char('\n') +
         QCoreApplication::translate("Bildexport", "Es wurde keine Datei geschrieben."))
            .toStdString());
}

} // namespace

// The extension is compared without regard to case, and the name changes only when none fits:
// "baum.SVG" stays as it is, "baum" becomes "baum.png" and "baum.txt" becomes "baum.txt.png".
TBildformat bildformatFuer(QString& name) {
    const QString endung = QFileInfo(name).suffix().toLower();
    if (endung == QLatin1String("svg"))
        return TBildformat::Svg;
    if (endung == QLatin1String("pdf"))
        return TBildformat::Pdf;
    if (endung != QLatin1String("png"))
        name += QStringLiteral(".png");
    return TBildformat::Png;
}

// Both sides must be above zero, since they are divisors; bildDaten checks that first. For 10000 x
// 4000 the side allows 1.6 and the area about 0.63, so the area decides.
double pngMassstab(const QSizeF& groesse) {
    // Twice the scene size gives crisp print, within a size any viewer opens.
    const double seite = kLaengsteSeite / std::max(groesse.width(), groesse.height());
    const double flaeche = std::sqrt(kHoechstePixel / (groesse.width() * groesse.height()));
    return std::min({2.0, seite, flaeche});
}

QByteArray bildDaten(QGraphicsScene& szene, const QRectF& quelle, TBildformat format,
                     const QString& titel) {
    if (quelle.isEmpty())
        nichtErzeugt(QCoreApplication::translate("Bildexport", "Das Bild wäre leer."));
    // A scene 80000 wide and 100 high gets 16000 / 80000 = 0.2 and is refused; exactly 0.25 still
    // passes.
    if (pngMassstab(quelle.size()) < kKleinsterMassstab)
        nichtErzeugt(QCoreApplication::translate(
                         "Bildexport",
                         "Der Baum ist zu groß für ein lesbares Bild: %1 × %2 Bildpunkte "
                         "müssten auf weniger als ein Viertel verkleinert werden.")
                         .arg(std::ceil(quelle.width()), 0, 'f', 0)
                         .arg(std::ceil(quelle.height()), 0, 'f', 0));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bool gerendert = true;
    if (format == TBildformat::Png) {
        const double massstab = pngMassstab(quelle.size());
        QImage bild((quelle.size() * massstab).toSize(), QImage::Format_RGB32);
        // The image is null when its memory cannot be had, or when a very thin side rounds to 0
        // pixels.
        gerendert = !bild.isNull();
        if (gerendert) {
            bild.fill(Qt::white);
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            szene.render(&maler, QRectF(QPointF(0, 0), bild.size()), quelle);
            maler.end();
            gerendert = bild.save(&puffer, "PNG");
        }
    } else if (format == TBildformat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(quelle.size().toSize());
        // The size above is rounded to whole units while the view box keeps the fractions, so a
        // width of 300.4 is fitted into 300 and not cut off.
        svg.setViewBox(QRectF(QPointF(0, 0), quelle.size()));
        svg.setTitle(titel);
        QPainter maler;
        gerendert = maler.begin(&svg);
        if (gerendert) {
            szene.render(&maler, QRectF(QPointF(0, 0), quelle.size()), quelle);
            // Ending the painter completes the document in the buffer, so it must come before the
            // buffer is closed; the same holds for the PDF.
            maler.end();
        }
    } else {
        // One page, landscape for a wide picture, the picture scaled to fit.
        QPdfWriter pdf(&puffer);
        pdf.setTitle(titel);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(quelle.width() > quelle.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter maler;
        gerendert = maler.begin(&pdf);
        if (gerendert) {
            maler.setRenderHint(QPainter::Antialiasing);
            // The viewport is the page's drawing area in device units, so the picture is fitted to
            // the page whatever the writer's resolution.
            const QRect seite = maler.viewport();
            szene.render(&maler, QRectF(seite), quelle, Qt::KeepAspectRatio);
            maler.end();
        }
    }
    puffer.close();
    if (!gerendert)
        nichtErzeugt(
            QCoreApplication::translate("Bildexport", "Das Bild konnte nicht gezeichnet werden."));
    return daten;
}
