#include "ui/gemeinsam/Bildexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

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

std::optional<QByteArray> bildDaten(QGraphicsScene& szene, const QRectF& quelle, TBildformat format,
                                    const QString& titel) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bool gerendert = true;
    if (format == TBildformat::Png) {
        // Twice the scene size gives crisp print, within a size any viewer opens.
        const double massstab = std::min(2.0, 16000.0 / std::max(quelle.width(), quelle.height()));
        QImage bild((quelle.size() * massstab).toSize(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        szene.render(&maler, QRectF(QPointF(0, 0), bild.size()), quelle);
        maler.end();
        gerendert = bild.save(&puffer, "PNG");
    } else if (format == TBildformat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(quelle.size().toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), quelle.size()));
        svg.setTitle(titel);
        QPainter maler;
        gerendert = maler.begin(&svg);
        if (gerendert) {
            szene.render(&maler, QRectF(QPointF(0, 0), quelle.size()), quelle);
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
            const QRect seite = maler.viewport();
            szene.render(&maler, QRectF(seite), quelle, Qt::KeepAspectRatio);
            maler.end();
        }
    }
    puffer.close();
    if (!gerendert)
        return std::nullopt;
    return daten;
}
