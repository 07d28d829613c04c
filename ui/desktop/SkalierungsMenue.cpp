// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SkalierungsMenue.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

// Builds the menu from which a scale is picked and keeps its check marks in step with that scale.
// A chosen step goes to setze; the signal geaendert leads back to the marks, and the commands
// below the separator reach them by the same way. The bar owns the menu, and the menu owns its
// group and actions. The scale is held by reference and must outlive the menu.
QMenu* ansichtsMenue(TSkalierung& skalierung, QMenuBar* leiste, QAction* vor) {
    auto* menue = new QMenu(TSkalierung::tr("&Ansicht"), leiste);
    menue->setObjectName(QStringLiteral("Ansicht"));
    menue->menuAction()->setObjectName(QStringLiteral("Ansicht"));
    leiste->insertMenu(vor, menue);

    auto* stufen = new QActionGroup(menue);
    stufen->setExclusive(true);
    for (int stufe : TSkalierung::kStufen) {
        QAction* aktion = menue->addAction(TSkalierung::tr("%1 %").arg(stufe));
        aktion->setObjectName(QStringLiteral("Skalierung%1").arg(stufe));
        aktion->setCheckable(true);
        aktion->setData(stufe);
        aktion->setChecked(stufe == skalierung.prozent());
        stufen->addAction(aktion);
    }
    // The check follows the scale, however it changed; a step chosen that
    // is the scale already keeps its check.
    const auto haken = [stufen, &skalierung] {
        // The percent stored in an action decides its mark: at 150 the action with 150 is checked
        // and the other five are not.
        for (QAction* a : stufen->actions())
            a->setChecked(a->data().toInt() == skalierung.prozent());
    };
    QObject::connect(stufen, &QActionGroup::triggered, menue,
                     [&skalierung, haken](QAction* aktion) {
                         skalierung.setze(aktion->data().toInt());
                         haken();
                     });
    // With the menu as context the connection ends when the menu is destroyed, so haken does not
    // reach a deleted group.
    QObject::connect(&skalierung, &TSkalierung::geaendert, menue, haken);
    menue->addSeparator();

    const auto befehl = [&skalierung, menue](const char* name, const QString& text,
                                             QList<QKeySequence> tasten,
                                             void (TSkalierung::*was)()) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        // The platform's zoom keys and the plain ones, each once.
        QList<QKeySequence> eindeutig;
        // Where the platform's ZoomIn is Ctrl++ itself, the second entry is dropped. A platform
        // without such a key gives an empty sequence, which is dropped too.
        for (const QKeySequence& t : tasten)
            if (!t.isEmpty() && !eindeutig.contains(t))
                eindeutig.push_back(t);
        aktion->setShortcuts(eindeutig);
        aktion->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(aktion, &QAction::triggered, &skalierung, was);
        return aktion;
    };
    befehl("AnsichtGroesser", TSkalierung::tr("Größer"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(QKeySequence::ZoomIn)},
           &TSkalierung::groesser);
    befehl("AnsichtKleiner", TSkalierung::tr("Kleiner"),
           {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(QKeySequence::ZoomOut)},
           &TSkalierung::kleiner);
    befehl("AnsichtNormal", TSkalierung::tr("Normalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
           &TSkalierung::normal);
    return menue;
}
