// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the windows, named by what they mean, in one place. HTML
// takes them as QColor::name(), so a picture and the text beside it agree.
#pragma once

#include <QColor>

namespace farben {

// Dark on light with strong edges, so that a tree reads on a projector.
inline const QColor kTinte(0x10, 0x18, 0x20);
inline const QColor kInnenRand(0x1f, 0x3b, 0x5c);
inline const QColor kBlattRand(0x7a, 0x5c, 0x00);
inline const QColor kKante(0x44, 0x4c, 0x56);
inline const QColor kBit(0x0b, 0x4f, 0x9c);
// Inner nodes and leaves; the characters of a line and their code words
// take them in turn.
inline const QColor kInnenFlaeche(0xdb, 0xe9, 0xf7);
inline const QColor kBlattFlaeche(0xff, 0xf1, 0xbf);

// What a step points at: the current node or code, the two nodes taken,
// and what is wrong or left over (a missing child, pad bits).
inline const QColor kHervor(0xd9, 0x48, 0x0f);
inline const QColor kGenommen(0x1e, 0x88, 0x3c);
inline const QColor kFehlt(0xc0, 0x10, 0x10);
// Bits already read.
inline const QColor kGelesen(0x9a, 0xa0, 0xa6);
// The current line of the algorithm and the current group.
inline const QColor kAktuell(0xff, 0xe0, 0x99);
// Behind a step's explanation, and behind a group that is not current.
inline const QColor kErklaerung(0xff, 0xf3, 0xd6);
inline const QColor kGruppe(0xf0, 0xf0, 0xf0);

// The marked cells of the packed memo: control bytes, and the no-break
// space and soft hyphen.
inline const QColor kSteuerZelle(255, 214, 150);
inline const QColor kSteuerSchrift(120, 40, 0);
inline const QColor kLeerZelle(200, 225, 255);
inline const QColor kLeerSchrift(0, 60, 140);

// The character selected in every view: its underline or frame is
// kHervor, and this tint lies under it; pink, so that it never looks like
// the marked cells of the packed memo.
inline const QColor kAuswahlFlaeche(0xfb, 0xcf, 0xe8);

// A note the user should not miss.
inline const QColor kHinweis(0x8a, 0x3b, 0x00);

} // namespace farben
