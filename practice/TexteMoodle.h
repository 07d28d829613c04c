// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of a Moodle quiz made of tasks: what each question asks
// where Moodle checks it otherwise than the window, the captions of its
// fields and choices, and the command line's messages.
#pragma once

#include "practice/Befund.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a question asks, where Moodle's field types need other words than
// the window's statement.
std::string moodleBaumBauen();
std::string moodleBaumBits();
std::string moodleVerbindung(int nummer);
std::string moodleCodetabelle(bool huffman);
std::string moodleCodieren();
std::string moodleAblesen();
std::string moodleOhneLeerzeichen();
std::string moodleLeerzeichen();
std::string moodleKennzahlen();
std::string moodlePraefixfrei();
std::string moodleGruppe(int nummer);
std::string moodleNullgruppen();
// A choice of "Fehler finden": a code word, or the bits of a character of
// the sample text.
std::string moodleCodewort(unsigned char zeichen, std::string_view wort);
std::string moodleProbeBits(int nummer, unsigned char zeichen, std::string_view bits);
// The heading of the worked solution in the feedback.
std::string moodleLoesung();
// The alternative text of a picture.
std::string moodleBildBaum();
std::string moodleBildTabelle();

// The command line.
enum class TMoodleFehler { KeineDatei, MitArbeitsblatt, LoesungenImTest };
std::string text(TMoodleFehler fehler);
std::vector<std::string> moodleHilfe();
