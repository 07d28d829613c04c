// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/MemoRaster.h"

#include <algorithm>
#include <cstring>

// Converts between bytes of a line and pixels on the text. ohneTab chooses the way: where no tab
// counts before the place, column and byte index are equal and arithmetic is enough; otherwise the
// line is walked, adding each byte's width through naechsteSpalte. A point of the viewport goes
// through textPunkt first, and the x it returns is what stelleBei and byteBei expect. stelleBei
// settles on some place in the line for every x, while byteBei returns nothing outside the cells.
bool TMemoRaster::ohneTab(std::string_view zeile, std::size_t bis) const {
    bis = std::min(bis, zeile.size());
    return !tabs || bis == 0 || std::memchr(zeile.data(), '\t', bis) == nullptr;
}

std::size_t TMemoRaster::spalte(std::string_view zeile, std::size_t byte) const {
    const std::size_t bis = std::min(byte, zeile.size());
    if (ohneTab(zeile, bis))
        return byte;
    std::size_t s = 0;
    for (std::size_t i = 0; i < bis; ++i)
        s = naechsteSpalte(s, zeile[i]);
    // Without tabs in front, byte 5 of a 3-byte line is column 5; with a tab as its first byte,
    // columns 8, 9 and 10 follow, and byte 5 is column 12.
    return s + (byte - bis);
}

TMemoRaster::TTextPunkt TMemoRaster::textPunkt(QPoint punkt, int links,
                                               std::size_t ersteZeile) const {
    // Division truncates towards zero, so negative values are rounded away from it below: at a row
    // height of 16, y = -1 and y = -16 both give row -1, and y = -17 gives -2. The row is not
    // limited to lines that exist; the caller has to check it.
    const int y = punkt.y() - kRand;
    // Rows above the first one shown count downwards from it.
    const std::int64_t reihe = y >= 0 ? y / zeilenHoehe : -((-y + zeilenHoehe - 1) / zeilenHoehe);
    return {static_cast<std::int64_t>(punkt.x()) - kRand + links,
            static_cast<std::int64_t>(ersteZeile) + reihe};
}

std::size_t TMemoRaster::stelleBei(std::string_view zeile, std::int64_t x) const {
    if (x < 0)
        return 0;
    // Where no tab stands before it, the byte under x is the column under x;
    // the place is before it or behind it, whichever is nearer.
    const auto unter = static_cast<std::size_t>(x / zeichenBreite);
    // One more than unter, because the byte under x must not be a tab itself: its cell would be
    // wider than one column.
    if (ohneTab(zeile, unter + 1)) {
        const std::size_t stelle = x < (textX(unter) + textX(unter + 1)) / 2 ? unter : unter + 1;
        return std::min(stelle, zeile.size());
    }
    std::size_t s = 0;
    for (std::size_t byte = 0; byte < zeile.size(); ++byte) {
        const std::size_t n = naechsteSpalte(s, zeile[byte]);
        // The middle of the cell divides the two places: a leading tab at 8 pixels a character
        // covers 0 to 63, so x = 31 gives place 0 and x = 32 gives place 1.
        if (x < (textX(s) + textX(n)) / 2)
            return byte;
        s = n;
    }
    return zeile.size();
}

std::optional<std::size_t> TMemoRaster::byteBei(std::string_view zeile, std::int64_t x) const {
    if (x < 0)
        return std::nullopt;
    const auto unter = static_cast<std::size_t>(x / zeichenBreite);
    if (ohneTab(zeile, unter + 1))
        return unter < zeile.size() ? std::optional(unter) : std::nullopt;
    std::size_t s = 0;
    for (std::size_t byte = 0; byte < zeile.size(); ++byte) {
        // s is now the right edge of this byte; the earlier rounds have shown that x is not left
        // of its cell.
        s = naechsteSpalte(s, zeile[byte]);
        if (x < textX(s))
            return byte;
    }
    return std::nullopt;
}
