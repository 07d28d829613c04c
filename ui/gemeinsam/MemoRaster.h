// SPDX-License-Identifier: GPL-3.0-or-later
// Where a display memo puts the bytes of its lines: one fixed-width cell per
// byte, one row per line, a margin around the text; in the text kind a tab
// reaches to the next tab stop. A plain value, so that the mapping between
// points and bytes is tested without painting.
//
// Every mapping is linear in the line at most: a line without a tab before
// the point maps directly (x / character width), any other line is walked
// once. A line of millions of characters answers a click at its end at once.
#pragma once

#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class TMemoRaster {
  public:
    // Pixels between the edge of the view and the text, as in the input
    // memo, so that the marks above capitals of the first line ("Ü") show.
    static constexpr int kRand = 4;
    // A tab reaches to the next multiple of this many columns, in the input
    // memo and in the text memos alike.
    static constexpr std::size_t kTabSpalten = 8;

    int zeichenBreite = 8;
    int zeilenHoehe = 16;
    // A tab reaches to the next tab stop; without, a tab is one cell like
    // any other byte (the packed memo).
    bool tabs = true;

    // The column after a byte that begins in column spalte.
    std::size_t naechsteSpalte(std::size_t spalte, char byte) const {
        return tabs && byte == '\t' ? (spalte / kTabSpalten + 1) * kTabSpalten : spalte + 1;
    }
    // The column where byte `byte` begins; places beyond the line's end
    // take one column each.
    std::size_t spalte(std::string_view zeile, std::size_t byte) const;

    // The left edge of a column on the text, where column 0 begins at 0.
    std::int64_t textX(std::size_t spalte) const {
        return static_cast<std::int64_t>(spalte) * zeichenBreite;
    }
    // The left edge of a column in the viewport, scrolled by `links` pixels.
    int x(std::size_t spalte, int links) const {
        return static_cast<int>(textX(spalte) - links + kRand);
    }

    // A point of the viewport on the text: x from the left edge of column
    // 0, and the row counted over all lines; left of or above the text the
    // values lie below `links` and `ersteZeile`.
    struct TTextPunkt {
        std::int64_t x = 0;
        std::int64_t zeile = 0;
    };
    TTextPunkt textPunkt(QPoint punkt, int links, std::size_t ersteZeile) const;

    // The place between two bytes nearest to x on the text: 0 before the
    // first byte, zeile.size() behind the last.
    std::size_t stelleBei(std::string_view zeile, std::int64_t x) const;
    // The byte whose cell holds x on the text; nothing left of the text or
    // right of the last byte.
    std::optional<std::size_t> byteBei(std::string_view zeile, std::int64_t x) const;

    // True when none of the first `bis` bytes is a tab that reaches to its
    // stop: each of them, and the byte behind them, stands in the column
    // of its index.
    bool ohneTab(std::string_view zeile, std::size_t bis) const;
};
