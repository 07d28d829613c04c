// SPDX-License-Identifier: GPL-3.0-or-later
// A worked solution in the practice window: the same section the
// worksheet prints, set as HTML. Its tree is drawn in the window's picture.
#pragma once

#include "practice/Blattabschnitt.h"

#include <QString>

QString loesungsHtml(const TBlattAbschnitt& abschnitt);
