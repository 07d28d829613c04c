// SPDX-License-Identifier: GPL-3.0-or-later
// An abstract drawing canvas: what the library's drawing operations use.
// The window side draws with QPainter on an image; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A colour number as 0x00BBGGRR.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;

enum TFontStyle : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};
using TFontStyles = unsigned; // a set of TFontStyle bits

class TCanvas {
  public:
    virtual ~TCanvas() = default;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontColor(TColor color) = 0;
    virtual void setFontStyle(TFontStyles style) = 0;
    virtual void setPenColor(TColor color) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    // Text in code page 1252, top-left corner at (x, y).
    virtual void textOut(std::int32_t x, std::int32_t y, const std::string& text) = 0;
};

} // namespace platform
