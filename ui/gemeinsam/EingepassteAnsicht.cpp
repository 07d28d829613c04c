// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/EingepassteAnsicht.h"

#include <QGraphicsScene>
#include <QResizeEvent>

#include <algorithm>

// Shows a scene either fitted to a remembered rectangle or at a zoom of the user's own.
// eingepasst_ decides which: einpassen sets it and runs passeEin, zoomen clears it. While it is
// set and the rectangle is not empty, a resize or a new program scale fits again; otherwise a
// resize leaves the scale alone and skaliere only multiplies it. The bounds are kept unscaled and
// multiplied by skalierung_ where they are used.
QGraphicsScene* weisseSzene(QObject* eltern) {
    auto* szene = new QGraphicsScene(eltern);
    szene->setBackgroundBrush(Qt::white);
    return szene;
}

// The zoom limit is never below the fitted limit: with hoechstens 2 and bisZu left at 0, zooming
// may go up to 2.
TEingepassteAnsicht::TEingepassteAnsicht(QGraphicsScene* szene, QWidget* eltern, double hoechstens,
                                         double mindestens, double bisZu)
    : QGraphicsView(szene, eltern), hoechstens_(hoechstens), mindestens_(mindestens),
      bisZu_(std::max(bisZu, hoechstens)) {}

void TEingepassteAnsicht::einpassen(const QRectF& rahmen) {
    rahmen_ = rahmen;
    eingepasst_ = true;
    passeEin();
}

// The bounds are taken once; items added to the scene later do not widen the rectangle until this
// is called again.
void TEingepassteAnsicht::einpassenUmInhalt(double rand) {
    einpassen(scene()->itemsBoundingRect().adjusted(-rand, -rand, rand, rand));
}

void TEingepassteAnsicht::zoomen(double faktor) {
    eingepasst_ = false;
    const double neu = std::clamp(zoom() * faktor, mindestens_ * skalierung_, bisZu_ * skalierung_);
    setTransform(QTransform::fromScale(neu, neu));
}

void TEingepassteAnsicht::skaliere(double faktor) {
    // Needs the old skalierung_, so it comes before the assignment: going from 1 to 1.5 turns a
    // zoom of 0.8 into 1.2.
    const double verhaeltnis = faktor / skalierung_;
    skalierung_ = faktor;
    if (eingepasst_ && !rahmen_.isEmpty()) {
        passeEin();
    } else {
        const double neu = zoom() * verhaeltnis;
        setTransform(QTransform::fromScale(neu, neu));
    }
}

void TEingepassteAnsicht::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (eingepasst_ && !rahmen_.isEmpty())
        passeEin();
}

void TEingepassteAnsicht::passeEin() {
    setSceneRect(rahmen_);
    fitInView(rahmen_, Qt::KeepAspectRatio);
    // fitInView has already set the transform, so zoom() reads the fitted scale here: with
    // hoechstens 1.5 and skalierung_ 2, a fit of 4 is cut to 3.
    const double massstab =
        std::clamp(zoom(), mindestens_ * skalierung_, hoechstens_ * skalierung_);
    if (massstab != zoom())
        setTransform(QTransform::fromScale(massstab, massstab));
}
