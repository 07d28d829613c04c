// SPDX-License-Identifier: GPL-3.0-or-later
// A picture fitted into its view, for the code tree and the pages of the
// step window: a small picture is not blown up beyond a comfortable size, a
// large one is not shrunk below a readable one. The view fits the picture
// again whenever its size changes, until the user zooms: a window opened
// for the first time gets its size only after its first picture is set.
#pragma once

#include "ui/desktop/Skalierung.h"

#include <QGraphicsView>
#include <QRectF>

class QGraphicsScene;

// A white scene, as every picture of the windows has, owned by eltern.
QGraphicsScene* weisseSzene(QObject* eltern);

// The program's scale multiplies the fitted bounds and the user's zoom.
class TEingepassteAnsicht : public QGraphicsView, public TSkaliert {
    Q_OBJECT
  public:
    // Scales stay between mindestens and hoechstens when fitted; zooming
    // may go up to bisZu.
    TEingepassteAnsicht(QGraphicsScene* szene, QWidget* eltern, double hoechstens,
                        double mindestens = 0, double bisZu = 0);

    // Fits this part of the scene into the view and keeps it fitted.
    void einpassen(const QRectF& rahmen);
    // Fits everything the scene holds, with a margin around it.
    void einpassenUmInhalt(double rand);
    double zoom() const { return transform().m11(); }
    // Scales by the factor, within the bounds; the view keeps that scale
    // when its size changes.
    void zoomen(double faktor);
    void skaliere(double faktor) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void passeEin();

    QRectF rahmen_;
    double hoechstens_;
    double mindestens_;
    double bisZu_;
    bool eingepasst_ = false;
    double skalierung_ = 1;
};
