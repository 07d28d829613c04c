// SPDX-License-Identifier: GPL-3.0-or-later
// Building the controls of the windows: each one gets its objectName, its
// parent and its place in pixels, as the layouts give them. And showing a
// window that a command opens.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <utility>

// A control of kind W, made as W(args..., eltern).
template <class W, class... Args>
W* neuesBauteil(QWidget* eltern, const char* name, QRect lage, Args&&... args) {
    auto* bauteil = new W(std::forward<Args>(args)..., eltern);
    bauteil->setObjectName(QString::fromLatin1(name));
    bauteil->setGeometry(lage);
    return bauteil;
}

inline QLabel* neuesEtikett(QWidget* eltern, const char* name, const QString& text, QRect lage) {
    return neuesBauteil<QLabel>(eltern, name, lage, text);
}

// A push button that is never the window's default button.
inline QPushButton* neuerKnopf(QWidget* eltern, const char* name, const QString& text, QRect lage,
                               Qt::FocusPolicy fokus = Qt::StrongFocus) {
    auto* knopf = neuesBauteil<QPushButton>(eltern, name, lage, text);
    knopf->setAutoDefault(false);
    knopf->setDefault(false);
    knopf->setFocusPolicy(fokus);
    return knopf;
}

// A push button placed by a layout, with its tooltip; never the window's
// default button.
inline QPushButton* neuerKnopf(QWidget* eltern, const char* name, const QString& text,
                               const QString& tipp) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setToolTip(tipp);
    knopf->setAutoDefault(false);
    return knopf;
}

// Shows the window, or brings it to the front when it is open already.
inline void zeigeVorn(QWidget* fenster) {
    if (!fenster)
        return;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}
