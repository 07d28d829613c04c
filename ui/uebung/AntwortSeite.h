// SPDX-License-Identifier: GPL-3.0-or-later
// The answer pages of the practice window, one per answer form, behind one
// small interface: show the empty form for a task, read the answer, mark a
// finding of a verdict. The window chooses the page by the kind's form.
#pragma once

#include "practice/Art.h"

#include <QWidget>

#include <memory>
#include <vector>

class TAntwortSeite : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // Empties the form for this task.
    virtual void zeige(const TAufgabe& aufgabe) = 0;
    // The answer as typed or chosen.
    virtual TAntwort antwort() const = 0;
    // Marks the place a verdict names; false when the place is not on this
    // page, so that the task view marks it.
    virtual bool markiere(const TMarke& marke);
    virtual void entferneMarken();
    // The controls in the order Tab walks them.
    virtual std::vector<QWidget*> tabFolge() const = 0;
};

// The page for this form, owned by eltern.
TAntwortSeite* neueAntwortSeite(TAntwortForm form, QWidget* eltern);

// The colour of a marked place on the pages.
QColor markenFarbe();
