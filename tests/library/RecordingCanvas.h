// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that records every call as one line of text.
#pragma once

#include "platform/Canvas.h"

#include <string>
#include <vector>

// Turns canvas calls into strings appended to calls in the order they arrive, so a test can
// compare a whole drawing with a plain list of strings. Coordinates go through point, which gives
// "lineTo 3,4" for lineTo(3, 4). The drawing method copies out the entries that begin with a
// position word and leaves the settings behind.
class TRecordingCanvas : public platform::TCanvas {
  public:
    void setFontName(const std::string& name) override { log("font " + name); }
    void setFontSize(int points) override { log("size " + std::to_string(points)); }
    void setFontColor(platform::TColor color) override { log("color " + std::to_string(color)); }
    void setFontStyle(platform::TFontStyles style) override {
        log("style " + std::to_string(style));
    }
    void setPenColor(platform::TColor color) override { log("pen " + std::to_string(color)); }
    void moveTo(std::int32_t x, std::int32_t y) override { log(point("moveTo", x, y)); }
    void lineTo(std::int32_t x, std::int32_t y) override { log(point("lineTo", x, y)); }
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override {
        log(point("text", x, y) + " " + text);
    }

    // The calls other than the font and pen settings.
    std::vector<std::string> drawing() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            // rfind with position 0 matches only at the start, so "font text" is not taken for a
            // text call. The words must stay those passed to point above.
            if (c.rfind("moveTo", 0) == 0 || c.rfind("lineTo", 0) == 0 || c.rfind("text", 0) == 0)
                out.push_back(c);
        }
        return out;
    }

    std::vector<std::string> calls;

  private:
    void log(std::string call) { calls.push_back(std::move(call)); }
    static std::string point(const char* what, std::int32_t x, std::int32_t y) {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    }
};
