// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "&Ansicht" of the scale: its steps and the commands Größer,
// Kleiner and Normalgröße, whose shortcuts work from every window.
#pragma once

#include "ui/desktop/Skalierung.h"

class QAction;
class QMenu;
class QMenuBar;

// The menu, put into the bar before the command vor; it follows and sets
// the scale.
QMenu* ansichtsMenue(TSkalierung& skalierung, QMenuBar* leiste, QAction* vor);
