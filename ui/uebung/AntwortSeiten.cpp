// SPDX-License-Identifier: GPL-3.0-or-later
// The page of each answer form: a new form is a new page and a line here.
#include "ui/uebung/AntwortSeite.h"
#include "ui/uebung/SeiteAuswahl.h"
#include "ui/uebung/SeiteCodewoerter.h"
#include "ui/uebung/SeiteVerbinden.h"
#include "ui/uebung/SeitenFelder.h"

// Turns an answer form into a newly allocated page, handing eltern to its constructor. The switch
// has no default, so a compiler that warns about unhandled enumerators can point out a form
// without a page.
TAntwortSeite* neueAntwortSeite(TAntwortForm form, QWidget* eltern) {
    switch (form) {
    case TAntwortForm::Verbinden:
        return new TAntwortseiteVerbinden(eltern);
    case TAntwortForm::Codewoerter:
        return new TAntwortseiteCodewoerter(eltern);
    case TAntwortForm::Bits:
        return new TAntwortseiteBits(eltern);
    case TAntwortForm::Text:
        return new TAntwortseiteText(eltern);
    case TAntwortForm::Kennzahlen:
        return new TAntwortseiteKennzahlen(eltern);
    case TAntwortForm::Praefix:
        return new TAntwortseitePraefix(eltern);
    case TAntwortForm::Auswahl:
        return new TAntwortseiteAuswahl(eltern);
    case TAntwortForm::Packen:
        return new TAntwortseitePacken(eltern);
    case TAntwortForm::Vergleich:
        return new TAntwortseiteVergleich(eltern);
    }
    // Reached only when form holds none of the values above; the caller then gets null.
    return nullptr;
}
