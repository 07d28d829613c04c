// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting what a user typed: whole characters only, and nothing invisible.
// A message that quotes input never cuts a UTF-8 sequence in half, never
// lets a control or direction mark act on the sentence around it, and
// counts characters where the user reads a length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Code points in UTF-8 text; a malformed sequence counts as one.
std::size_t zeichenZahl(std::string_view utf8);

// The first maxZeichen characters of the text, whole; "…" follows when
// something was cut. Controls (C0, DEL, C1) show as their pictures or as
// "⟨U+0085⟩", and the marks that turn or hide text (U+200B–U+200F,
// U+202A–U+202E, U+2060–U+206F, U+061C, U+FEFF) as "⟨U+202E⟩", so that
// a quote can never reverse or hide the message around it. Malformed bytes
// show as "�".
std::string zitat(std::string_view utf8, std::size_t maxZeichen = 40);

// Lower case for option values and codes, beyond ASCII: Latin-1, Latin
// Extended-A, Greek and Cyrillic capitals, and "ẞ". Other characters stay.
std::string kleinbuchstaben(std::string_view utf8);

} // namespace platform
