// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebung/AntwortSeite.h"

#include "ui/gemeinsam/Farben.h"

// Defaults for pages without marks: the place counts as not found, and nothing needs clearing.
bool TAntwortSeite::markiere(const TMarke&) {
    return false;
}

void TAntwortSeite::entferneMarken() {}

QColor markenFarbe() {
    return farben::kAktuell;
}
