// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Einpassen.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char* const kLangerName = "bitwerkLangerName";
const char* const kKurzerName = "bitwerkKurzerName";
// Below this a menu is no longer read.
constexpr double kKleinstePunkte = 6;

QScrollArea* neueRollflaeche(QWidget* eltern) {
    auto* flaeche = new QScrollArea(eltern);
    flaeche->setObjectName(QStringLiteral("Rollflaeche"));
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    // Tab moves between the controls, not onto the scroll area itself.
    flaeche->setFocusPolicy(Qt::NoFocus);
    return flaeche;
}

// The width the menu bar needs to show every command, as its style
// measures an item.
int noetigeBreite(const QMenuBar& leiste) {
    const QStyle* stil = leiste.style();
    const int rahmen = stil->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &leiste);
    const int rand = stil->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &leiste);
    const int abstand = stil->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &leiste);
    int breite = 2 * (rahmen + rand) + abstand;
    for (QAction* befehl : leiste.actions()) {
        if (!befehl->isVisible())
            continue;
        QStyleOptionMenuItem option;
        option.initFrom(&leiste);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = befehl->text();
        option.fontMetrics = leiste.fontMetrics();
        const QSize text = leiste.fontMetrics().size(Qt::TextShowMnemonic, befehl->text());
        breite += stil->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &leiste).width() +
                  abstand;
    }
    return breite;
}

void zeigeNamen(QMenuBar& leiste, bool kurz) {
    for (QAction* befehl : leiste.actions()) {
        const QVariant lang = befehl->property(kLangerName);
        if (!lang.isValid())
            continue;
        const QString name = kurz ? befehl->property(kKurzerName).toString() : lang.toString();
        if (befehl->text() != name)
            befehl->setText(name);
    }
}

// Chooses the names again whenever the bar's width or font changes.
class TMenueEinpasser final : public QObject {
  public:
    explicit TMenueEinpasser(QMenuBar* leiste) : QObject(leiste), leiste_(leiste) {
        setObjectName(QStringLiteral("MenueEinpasser"));
        leiste->installEventFilter(this);
        // A bar whose font was set here hears of no change of the
        // window's font; the window does.
        if (QWidget* fenster = leiste->window(); fenster != leiste)
            fenster->installEventFilter(this);
    }

    void passeEin() {
        if (arbeitet_ || leiste_->width() <= 0)
            return;
        arbeitet_ = true;
        // The window's font first, with the long names.
        leiste_->setFont(QFont());
        zeigeNamen(*leiste_, false);
        const int breite = leiste_->width();
        if (noetigeBreite(*leiste_) > breite)
            zeigeNamen(*leiste_, true);
        // Where even the short names do not fit, the bar's font gives way
        // to the window's width rather than hide a command behind "»".
        QFont schrift = leiste_->font();
        for (int schritt = 0; schritt < 40 && noetigeBreite(*leiste_) > breite; ++schritt) {
            const double anteil = static_cast<double>(breite) / noetigeBreite(*leiste_);
            if (schrift.pointSizeF() > 0) {
                const double punkte = std::min(schrift.pointSizeF() - 0.25,
                                               std::floor(schrift.pointSizeF() * anteil * 4) / 4);
                if (punkte < kKleinstePunkte)
                    break;
                schrift.setPointSizeF(punkte);
            } else {
                const int pixel = std::min(schrift.pixelSize() - 1,
                                           static_cast<int>(schrift.pixelSize() * anteil));
                if (pixel < kKleinstePunkte)
                    break;
                schrift.setPixelSize(pixel);
            }
            leiste_->setFont(schrift);
        }
        arbeitet_ = false;
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const bool leiste = objekt == leiste_ && (ereignis->type() == QEvent::Resize ||
                                                  ereignis->type() == QEvent::FontChange ||
                                                  ereignis->type() == QEvent::Show);
        if (leiste || (objekt != leiste_ && ereignis->type() == QEvent::FontChange))
            passeEin();
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    QMenuBar* leiste_;
    bool arbeitet_ = false;
};

// Once a window shows, its frame is known: it is fitted again within it.
class TFensterEinpasser final : public QObject {
  public:
    explicit TFensterEinpasser(QWidget* fenster) : QObject(fenster) {
        fenster->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && objekt->isWidgetType()) {
            auto* fenster = static_cast<QWidget*>(objekt);
            if (fenster->isWindow()) {
                if (eingepasst(*fenster, fenster->size()) != fenster->size())
                    fenster->resize(eingepasst(*fenster, fenster->size()));
                legeAufSchirm(*fenster);
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

void machRollbar(QWidget* fenster) {
    new TFensterEinpasser(fenster);
    // Once the window scrolls, a choice need not shrink below its longest
    // entry, where "leicht" would read "lei…".
    for (QComboBox* wahl : fenster->findChildren<QComboBox*>()) {
        QSizePolicy politik = wahl->sizePolicy();
        if (politik.horizontalPolicy() == QSizePolicy::Expanding)
            politik.setHorizontalPolicy(QSizePolicy::MinimumExpanding);
        else if (politik.horizontalPolicy() == QSizePolicy::Preferred)
            politik.setHorizontalPolicy(QSizePolicy::Minimum);
        wahl->setSizePolicy(politik);
    }
    if (auto* haupt = qobject_cast<QMainWindow*>(fenster)) {
        QWidget* inhalt = haupt->takeCentralWidget();
        if (!inhalt)
            return;
        // Placed by hand: it needs the client area it was built for.
        if (!inhalt->layout())
            inhalt->setMinimumSize(
                haupt->size() -
                QSize(0, haupt->menuWidget() ? haupt->menuWidget()->sizeHint().height() : 0));
        QScrollArea* flaeche = neueRollflaeche(haupt);
        flaeche->setWidget(inhalt);
        haupt->setCentralWidget(flaeche);
        return;
    }

    // A window that nobody sized takes the size its content asks for, as
    // it would when shown; the scroll area would ask for less.
    const bool ungesetzt = !fenster->testAttribute(Qt::WA_Resized);
    const QSize natuerlich = fenster->sizeHint();
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    if (QLayout* aufbau = fenster->layout()) {
        // The layout moves with the controls it arranges.
        inhalt->setLayout(aufbau);
    } else {
        // Placed by hand: every control moves and keeps its place, and the
        // content needs at least the room it was built in.
        for (QWidget* kind : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!kind->isWindow())
                kind->setParent(inhalt);
        inhalt->setMinimumSize(fenster->size());
    }
    QScrollArea* flaeche = neueRollflaeche(fenster);
    flaeche->setWidget(inhalt);
    auto* aufbau = new QVBoxLayout(fenster);
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->addWidget(flaeche);
    if (ungesetzt && natuerlich.isValid())
        fenster->resize(natuerlich);
}

QSize groessteGroesse(const QWidget& fenster) {
    const QScreen* schirm = fenster.screen();
    if (!schirm)
        return {};
    QSize rahmen = fenster.frameGeometry().size() - fenster.geometry().size();
    if (!fenster.isVisible() || rahmen.width() < 0 || rahmen.height() < 0)
        rahmen = QSize(0, 0);
    return schirm->availableGeometry().size() - rahmen;
}

QSize eingepasst(const QWidget& fenster, QSize groesse) {
    const QSize groesste = groessteGroesse(fenster);
    return groesste.isEmpty() ? groesse : groesse.boundedTo(groesste);
}

void legeAufSchirm(QWidget& fenster) {
    const QScreen* schirm = fenster.screen();
    if (!schirm)
        return;
    const QRect frei = schirm->availableGeometry();
    const QRect rahmen = fenster.frameGeometry();
    const int x = std::max(frei.left(), std::min(rahmen.x(), frei.right() + 1 - rahmen.width()));
    const int y = std::max(frei.top(), std::min(rahmen.y(), frei.bottom() + 1 - rahmen.height()));
    if (x != rahmen.x() || y != rahmen.y())
        fenster.move(x, y);
}

void setzeKurzname(QAction* befehl, const QString& kurz) {
    befehl->setProperty(kLangerName, befehl->text());
    befehl->setProperty(kKurzerName, kurz);
}

void passeMenueEin(QMenuBar* leiste) {
    auto* einpasser = static_cast<TMenueEinpasser*>(
        leiste->findChild<QObject*>(QStringLiteral("MenueEinpasser"), Qt::FindDirectChildrenOnly));
    if (!einpasser)
        einpasser = new TMenueEinpasser(leiste);
    einpasser->passeEin();
}
