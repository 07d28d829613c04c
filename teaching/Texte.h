// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the teaching layer, by feature: the one translation
// path, the steps, and the code table. Practice has its own text files.
#pragma once

#include "teaching/TexteCodetabelle.h"
#include "teaching/TexteSchritte.h"
#include "teaching/Uebersetzung.h"
