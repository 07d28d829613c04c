// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks of a worksheet as a Moodle quiz: the pictures its questions
// show, painted black on white as on the sheet, and the file, written
// through the program's one safe path.
#pragma once

#include "practice/Arbeitsblatt.h"
#include "practice/Moodle.h"

#include <string>

namespace arbeitsblatt {

class TMoodleBilder final : public TMoodleMaler {
  public:
    TMoodleBild bild(const TBlattTabelle& tabelle) const override;
    TMoodleBild bild(const TBlattBaum& baum) const override;
};

// The quiz of the sheet's tasks, as the bytes of its XML file.
std::string moodle(const TArbeitsblatt& blatt);

// Writes the quiz: a failing write leaves an old file whole and raises an
// error that names the file and the cause.
void schreibeMoodle(const std::string& pfad, const TArbeitsblatt& blatt);

} // namespace arbeitsblatt
