// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Hexziffern.h"

#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/Farben.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

// Hexadecimal digits in 3 x 5 dots, as hex boxes draw them: at 9 points a
// character cell has room for two such digits above each other, where
// glyphs of a font would be too small to read.
constexpr std::uint16_t kZiffernPunkte[16] = {
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'010'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111, 0b010'101'111'101'101, 0b110'101'110'101'110,
    0b011'100'100'100'011, 0b110'101'101'101'110, 0b111'100'111'100'111, 0b111'100'111'100'100,
};

} // namespace

void zeichneZiffer(QPainter& maler, int ziffer, QPoint ecke, int punkt) {
    const QColor farbe = maler.pen().color();
    for (int zeile = 0; zeile < 5; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            if (kZiffernPunkte[ziffer] & (1u << (14 - 3 * zeile - spalte)))
                maler.fillRect(ecke.x() + spalte * punkt, ecke.y() + zeile * punkt, punkt, punkt,
                               farbe);
}

void zeichneMarkierteZelle(QPainter& maler, unsigned char byte, const QRect& zelle, int grundlinie,
                           std::optional<QColor> schleier) {
    const bool steuer = istSteuerByte(byte);
    maler.fillRect(zelle, steuer ? farben::kSteuerZelle : farben::kLeerZelle);
    maler.setPen(steuer ? farben::kSteuerSchrift : farben::kLeerSchrift);
    const int links = zelle.left() + 1;
    const int rechts = zelle.left() + zelle.width() - 1;
    if (steuer) {
        // Two digits of five dots, one above the other, with a gap of one.
        const int punkt = std::max(1, std::min(zelle.width() / 4, (zelle.height() - 1) / 11));
        const int oben = zelle.y() + std::max(0, (zelle.height() - 11 * punkt) / 2);
        const int x = zelle.x() + (zelle.width() - 3 * punkt + 1) / 2;
        zeichneZiffer(maler, byte >> 4, QPoint(x, oben), punkt);
        zeichneZiffer(maler, byte & 15, QPoint(x, oben + 6 * punkt), punkt);
    } else if (byte == 0xA0) {
        // No-break space: a small bracket under the cell.
        maler.drawLine(links, grundlinie - 3, links, grundlinie);
        maler.drawLine(links, grundlinie, rechts, grundlinie);
        maler.drawLine(rechts, grundlinie - 3, rechts, grundlinie);
    } else {
        // Soft hyphen: a short dash.
        const int mitte = zelle.top() + zelle.height() / 2;
        maler.drawLine(links, mitte, rechts, mitte);
    }
    if (schleier)
        maler.fillRect(zelle, *schleier);
}
