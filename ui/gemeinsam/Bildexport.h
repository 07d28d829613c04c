// A picture of a scene as the bytes of a PNG, SVG or PDF file, the format
// chosen by the file name's extension. The caller writes the bytes.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <optional>

class QGraphicsScene;

enum class TBildformat { Png, Svg, Pdf };

// The format for a file name; a name without one of the three extensions
// becomes a PNG and gets ".png".
TBildformat bildformatFuer(QString& name);

// The part `quelle` of the scene in that format: a PNG at twice the
// scene's size within 16,000 pixels a side, an SVG at the scene's size, a
// PDF of one A4 page, landscape for a wide picture. Nothing when the
// picture cannot be drawn.
std::optional<QByteArray> bildDaten(QGraphicsScene& szene, const QRectF& quelle, TBildformat format,
                                    const QString& titel);
