// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer goes to the grader of its task's kind.
#include "practice/Bewertung.h"

#include "practice/Art.h"

TBefund bewerte(const TAufgabe& aufgabe, const TAntwort& antwort) {
    return artVon(aufgabe.kopf.art).bewerte(aufgabe, antwort);
}
