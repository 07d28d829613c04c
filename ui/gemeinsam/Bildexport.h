// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a scene as the bytes of a PNG, SVG or PDF file, the format
// chosen by the file name's extension. The caller writes the bytes.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <stdexcept>

class QGraphicsScene;

enum class TBildformat { Png, Svg, Pdf };

// A picture that is not made: empty, too large to be read, or not drawn.
// Nothing touched the disk then, and the text says so.
class EBildNichtErzeugt : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A PNG has at most this many pixels and this many on its longer side; a
// picture that would have to shrink below kKleinsterMassstab to fit is
// refused in every format, since its nodes and letters could not be read.
inline constexpr double kHoechstePixel = 16'000'000;
inline constexpr double kLaengsteSeite = 16'000;
inline constexpr double kKleinsterMassstab = 0.25;

// The format for a file name; a name without one of the three extensions
// becomes a PNG and gets ".png".
TBildformat bildformatFuer(QString& name);

// The scale of a PNG of that part of a scene: twice its size, less when
// that would pass the pixel limits.
double pngMassstab(const QSizeF& groesse);

// The part `quelle` of the scene in that format: a PNG at pngMassstab, an
// SVG at the scene's size, a PDF of one A4 page, landscape for a wide
// picture. Fails with EBildNichtErzeugt.
QByteArray bildDaten(QGraphicsScene& szene, const QRectF& quelle, TBildformat format,
                     const QString& titel);
