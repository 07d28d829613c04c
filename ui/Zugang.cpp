// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zugang.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>

namespace {

// Some controls give the focus to a part of their own: a picture's
// surface, a spin box's text field. A screen reader reads the control's
// name there too.
void benenneInnen(QWidget* bauteil, const QString& name) {
    // The viewport is named only if it can take the focus itself; otherwise the name on the outer
    // control is enough.
    if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(bauteil);
        flaeche && flaeche->viewport()->focusPolicy() != Qt::NoFocus)
        flaeche->viewport()->setAccessibleName(name);
    // A spin box's lineEdit() is protected, so its text field is looked up among the direct
    // children.
    if (qobject_cast<QAbstractSpinBox*>(bauteil))
        if (auto* feld = bauteil->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            feld->setAccessibleName(name);
}

} // namespace

void benenne(QWidget* bauteil, const QString& name, const QString& beschreibung) {
    if (!bauteil)
        return;
    bauteil->setAccessibleName(name);
    // An empty description leaves an earlier one in place.
    if (!beschreibung.isEmpty())
        bauteil->setAccessibleDescription(beschreibung);
    benenneInnen(bauteil, name);
}

void benenneNachEtiketten(QWidget& fenster) {
    for (QLabel* etikett : fenster.findChildren<QLabel*>()) {
        QWidget* fuer = etikett->buddy();
        // The name is checked anew for each label, so of two labels with the same buddy the first
        // one found names it.
        if (!fuer || !fuer->accessibleName().isEmpty())
            continue;
        // A caption "&Stufe:" gives the name "Stufe".
        QString name = etikett->text();
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        fuer->setAccessibleName(name.trimmed());
        benenneInnen(fuer, name.trimmed());
    }
}

void schliesseMitEscape(QWidget& fenster) {
    auto* taste = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    taste->setObjectName(QStringLiteral("Schliessen"));
    // The key works wherever the focus is in that window, and the window owns the shortcut.
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, &fenster, &QWidget::close);
}

QString mitAltBuchstabe(QString text, QChar buchstabe) {
    if (text.contains(QLatin1Char('&')))
        return text;
    // Upper and lower case count alike, and the text keeps its own: "Schließen" with L becomes
    // "Sch&ließen".
    const auto stelle = text.indexOf(buchstabe, 0, Qt::CaseInsensitive);
    if (stelle >= 0)
        text.insert(stelle, QLatin1Char('&'));
    return text;
}

void gibAltBuchstabe(QAbstractButton* knopf, QChar buchstabe) {
    knopf->setText(mitAltBuchstabe(knopf->text(), buchstabe));
}

void setzeTabFolge(std::initializer_list<QWidget*> folge) {
    QWidget* vorher = nullptr;
    for (QWidget* w : folge) {
        if (!w)
            continue;
        // Qt links two controls at a time. A nullptr does not move vorher, so {a, nullptr, b}
        // still links a to b.
        if (vorher)
            QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}
