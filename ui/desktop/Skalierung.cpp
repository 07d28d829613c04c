// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Skalierung.h"

#include "ui/desktop/Einpassen.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStringList>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// The scale a text fragment's own size was last set for; a fragment
// without it is as its page was written, at 100 %.
constexpr int kFragmentFaktor = QTextFormat::UserProperty + 0x5c;

int mal(int wert, double faktor) {
    return static_cast<int>(std::lround(wert * faktor));
}

QFont skaliert(QFont schrift, double faktor) {
    // A cell's font that names only its weight takes the size of its view.
    if (schrift.resolveMask() != 0 && !(schrift.resolveMask() & QFont::SizeResolved))
        return schrift;
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    else if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, mal(schrift.pixelSize(), faktor)));
    return schrift;
}

// A size bound of a control: 0 and the largest size mean "none" and stay.
int grenze(int wert, double faktor) {
    return wert == 0 || wert >= QWIDGETSIZE_MAX ? wert
                                                : std::min(mal(wert, faktor), QWIDGETSIZE_MAX);
}

QSize grenzen(QSize groesse, double faktor) {
    return {grenze(groesse.width(), faktor), grenze(groesse.height(), faktor)};
}

// Controls of Qt's own (scroll area parts, tab bars) place themselves.
bool eigenesBauteil(const QWidget& w) {
    const QString name = w.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Placed by hand: its parent arranges nothing by a layout.
bool vonHandPlatziert(const QWidget& w) {
    const QWidget* eltern = w.parentWidget();
    return !w.isWindow() && eltern && !eltern->layout() && eigenesBauteil(w) &&
           (eltern->isWindow() || eigenesBauteil(*eltern)) &&
           !qobject_cast<const QAbstractScrollArea*>(eltern);
}

// Pages give some fragments sizes of their own, in points; those follow the
// scale here, and a page set again later follows it when it is set.
void skaliereDokument(QTextDocument& dokument, double faktor) {
    QTextCursor cursor(&dokument);
    bool begonnen = false;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (!teil.isValid())
                continue;
            const QTextCharFormat format = teil.charFormat();
            const bool punkte = format.hasProperty(QTextFormat::FontPointSize);
            const bool pixel = format.hasProperty(QTextFormat::FontPixelSize);
            if (!punkte && !pixel)
                continue;
            const double bisher =
                format.hasProperty(kFragmentFaktor) ? format.doubleProperty(kFragmentFaktor) : 1.0;
            if (bisher == faktor)
                continue;
            QTextCharFormat neu;
            if (punkte)
                neu.setFontPointSize(format.fontPointSize() / bisher * faktor);
            else
                neu.setProperty(QTextFormat::FontPixelSize,
                                std::max(1, mal(format.intProperty(QTextFormat::FontPixelSize),
                                                faktor / bisher)));
            neu.setProperty(kFragmentFaktor, faktor);
            if (!begonnen) {
                // One step, kept out of the undo history.
                cursor.beginEditBlock();
                begonnen = true;
            }
            cursor.setPosition(teil.position());
            cursor.setPosition(teil.position() + teil.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(neu);
        }
    }
    if (begonnen)
        cursor.endEditBlock();
}

} // namespace

struct TSkalierung::TFenster {
    QPointer<QWidget> fenster;
    // The client area at 100 %: every change of scale sizes the window
    // from it anew, within the screen.
    QSize flaeche;

    struct TSchrift {
        QPointer<QWidget> bauteil;
        QFont basis;
    };
    struct TLage {
        QPointer<QWidget> bauteil;
        QRect basis;
    };
    struct TGrenzen {
        QPointer<QWidget> bauteil;
        QSize mindestens;
        QSize hoechstens;
    };
    struct TRand {
        QPointer<QLayout> layout;
        QMargins rand;
        int abstand = -1;
        int waagrecht = -1;
        int senkrecht = -1;
    };
    std::vector<TSchrift> schriften;
    std::vector<TLage> lagen;
    std::vector<TGrenzen> grenzen;
    std::vector<TRand> raender;
    std::vector<QPointer<QWidget>> bauteile;
    // A page being set is scaled at once, without the next page waiting.
    bool dokumentInArbeit = false;
};

bool TSkalierung::istStufe(int prozent) {
    return std::find(kStufen.begin(), kStufen.end(), prozent) != kStufen.end();
}

TSkalierung::TSkalierung() : anwendungsSchrift_(QApplication::font()) {}

TSkalierung::~TSkalierung() {
    QApplication::setFont(anwendungsSchrift_);
}

// Menu bars are not part of a main window's client area.
static int menuehoehe(const QWidget& fenster) {
    const auto* haupt = qobject_cast<const QMainWindow*>(&fenster);
    return haupt && haupt->menuWidget() ? haupt->menuWidget()->sizeHint().height() : 0;
}

void TSkalierung::melde(QWidget* fenster) {
    Q_ASSERT(fenster && fenster->isWindow());
    auto eintrag = std::make_unique<TFenster>();
    TFenster& f = *eintrag;
    f.fenster = fenster;
    f.flaeche = fenster->size() - QSize(0, menuehoehe(*fenster));

    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    for (QWidget* w : alle) {
        // Popup menus are windows of their own and inherit no font; a
        // control with a style sheet keeps the font it had then.
        // A header of a window first shown at a scale kept the font it
        // had before; set, it follows like the rest.
        if (w == fenster || w->testAttribute(Qt::WA_SetFont) || qobject_cast<QMenu*>(w) ||
            qobject_cast<QHeaderView*>(w) || !w->styleSheet().isEmpty()) {
            // Its size as it is now, even where the font names only some
            // other property and took its size from its parent.
            QFont schrift = w->font();
            if (schrift.pointSizeF() > 0)
                schrift.setPointSizeF(schrift.pointSizeF());
            else if (schrift.pixelSize() > 0)
                schrift.setPixelSize(schrift.pixelSize());
            f.schriften.push_back({w, schrift});
        }
        if (vonHandPlatziert(*w))
            f.lagen.push_back({w, w->geometry()});
        if (w->minimumSize() != QSize(0, 0) ||
            w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            f.grenzen.push_back({w, w->minimumSize(), w->maximumSize()});
        if (dynamic_cast<TSkaliert*>(w) || qobject_cast<QAbstractItemView*>(w) ||
            qobject_cast<QTextEdit*>(w))
            f.bauteile.push_back(w);
        if (auto* text = qobject_cast<QTextEdit*>(w)) {
            connect(text->document(), &QTextDocument::contentsChanged, text, [this, &f, text] {
                if (f.dokumentInArbeit)
                    return;
                f.dokumentInArbeit = true;
                skaliereDokument(*text->document(), faktor());
                f.dokumentInArbeit = false;
            });
        }
    }
    for (QLayout* layout : fenster->findChildren<QLayout*>()) {
        TFenster::TRand rand{layout, layout->contentsMargins()};
        if (auto* raster = qobject_cast<QGridLayout*>(layout)) {
            rand.waagrecht = raster->horizontalSpacing();
            rand.senkrecht = raster->verticalSpacing();
        } else {
            rand.abstand = layout->spacing();
        }
        f.raender.push_back(rand);
    }
    // The window goes first when it is destroyed before the scale.
    connect(fenster, &QObject::destroyed, this, [this, fenster] {
        std::erase_if(fenster_, [fenster](const auto& e) {
            return e->fenster == nullptr || e->fenster == fenster;
        });
    });
    fenster_.push_back(std::move(eintrag));
    if (prozent_ != 100)
        anwenden(f, 1.0, faktor());
    else if (fenster->size() != eingepasst(*fenster, fenster->size()))
        fenster->resize(eingepasst(*fenster, fenster->size()));
}

void TSkalierung::setze(int prozent) {
    if (!istStufe(prozent) || prozent == prozent_)
        return;
    const double alt = faktor();
    prozent_ = prozent;
    for (const auto& f : fenster_)
        if (f->fenster)
            anwenden(*f, alt, faktor());
    // Message boxes and file dialogs, which register nowhere, take the
    // application's font; after the windows, whose tables read their sizes
    // at the old fonts.
    QApplication::setFont(skaliert(anwendungsSchrift_, faktor()));
    emit geaendert(prozent_);
}

void TSkalierung::groesser() {
    const auto it = std::upper_bound(kStufen.begin(), kStufen.end(), prozent_);
    if (it != kStufen.end())
        setze(*it);
}

void TSkalierung::kleiner() {
    const auto it = std::lower_bound(kStufen.begin(), kStufen.end(), prozent_);
    if (it != kStufen.begin())
        setze(*std::prev(it));
}

void TSkalierung::normal() {
    setze(100);
}

void TSkalierung::anwenden(TFenster& f, double alt, double neu) {
    QWidget& fenster = *f.fenster;
    const double verhaeltnis = neu / alt;

    // Tables first: a header's least section size follows its font unless
    // it was set, so it is taken before the fonts grow.
    for (const auto& b : f.bauteile) {
        if (!b)
            continue;
        if (auto* ansicht = qobject_cast<QAbstractItemView*>(b.data())) {
            // Rows and columns of a fixed size, and the fonts that single
            // cells were given.
            if (auto* tabelle = qobject_cast<QTableView*>(ansicht)) {
                for (QHeaderView* kopf : {tabelle->horizontalHeader(), tabelle->verticalHeader()}) {
                    // The sections' sizes before the default moves, which
                    // moves those of them that nobody sized.
                    std::vector<int> breiten;
                    for (int i = 0; i < kopf->count(); ++i)
                        breiten.push_back(kopf->sectionSize(i));
                    kopf->setMinimumSectionSize(
                        std::max(1, mal(kopf->minimumSectionSize(), verhaeltnis)));
                    kopf->setDefaultSectionSize(mal(kopf->defaultSectionSize(), verhaeltnis));
                    for (int i = 0; i < kopf->count(); ++i)
                        if (kopf->sectionResizeMode(i) == QHeaderView::Fixed ||
                            kopf->sectionResizeMode(i) == QHeaderView::Interactive)
                            kopf->resizeSection(
                                i, mal(breiten[static_cast<std::size_t>(i)], verhaeltnis));
                }
            }
            if (auto* tabelle = qobject_cast<QTableWidget*>(ansicht)) {
                for (int z = 0; z < tabelle->rowCount(); ++z)
                    for (int s = 0; s < tabelle->columnCount(); ++s)
                        if (QTableWidgetItem* zelle = tabelle->item(z, s);
                            zelle && zelle->data(Qt::FontRole).isValid())
                            zelle->setFont(skaliert(zelle->font(), verhaeltnis));
            }
            if (auto* liste = qobject_cast<QListWidget*>(ansicht)) {
                for (int i = 0; i < liste->count(); ++i)
                    if (QListWidgetItem* eintrag = liste->item(i);
                        eintrag->data(Qt::FontRole).isValid())
                        eintrag->setFont(skaliert(eintrag->font(), verhaeltnis));
            }
        }
    }
    for (const auto& s : f.schriften)
        if (s.bauteil)
            s.bauteil->setFont(skaliert(s.basis, neu));
    for (const auto& l : f.lagen)
        if (l.bauteil)
            l.bauteil->setGeometry(mal(l.basis.x(), neu), mal(l.basis.y(), neu),
                                   mal(l.basis.width(), neu), mal(l.basis.height(), neu));
    for (const auto& g : f.grenzen) {
        if (!g.bauteil)
            continue;
        // A window never asks for more than the screen; its content
        // scrolls instead.
        QSize mindestens = grenzen(g.mindestens, neu);
        if (g.bauteil->isWindow())
            mindestens = eingepasst(*g.bauteil, mindestens);
        // Growing, the upper bound moves first, so that the lower one never
        // passes it; shrinking, the other way round.
        if (verhaeltnis >= 1) {
            g.bauteil->setMaximumSize(grenzen(g.hoechstens, neu));
            g.bauteil->setMinimumSize(mindestens);
        } else {
            g.bauteil->setMinimumSize(mindestens);
            g.bauteil->setMaximumSize(grenzen(g.hoechstens, neu));
        }
    }
    for (const auto& r : f.raender) {
        if (!r.layout)
            continue;
        r.layout->setContentsMargins(mal(r.rand.left(), neu), mal(r.rand.top(), neu),
                                     mal(r.rand.right(), neu), mal(r.rand.bottom(), neu));
        if (auto* raster = qobject_cast<QGridLayout*>(r.layout.data())) {
            raster->setHorizontalSpacing(grenze(r.waagrecht, neu));
            raster->setVerticalSpacing(grenze(r.senkrecht, neu));
        } else if (r.abstand >= 0) {
            r.layout->setSpacing(mal(r.abstand, neu));
        }
    }
    for (const auto& b : f.bauteile) {
        if (!b)
            continue;
        if (auto* text = qobject_cast<QTextEdit*>(b.data())) {
            f.dokumentInArbeit = true;
            skaliereDokument(*text->document(), neu);
            f.dokumentInArbeit = false;
        }
        if (auto* teil = dynamic_cast<TSkaliert*>(b.data()))
            teil->skaliere(neu);
    }

    // Splitters share out a larger window by their stretch alone; each part
    // keeps its share instead, so that a list beside a page stays readable.
    std::vector<std::pair<QSplitter*, QList<int>>> teilungen;
    for (QSplitter* teiler : fenster.findChildren<QSplitter*>()) {
        QList<int> groessen = teiler->sizes();
        for (int& g : groessen)
            g = mal(g, verhaeltnis);
        teilungen.emplace_back(teiler, groessen);
    }

    // A window of a fixed size has it from its bounds by now. Any other
    // takes its scaled size as built, so that going back to 100 % gives
    // back the window as it was; within the screen.
    if (fenster.minimumSize() != fenster.maximumSize()) {
        // The menu bar fits its font to the new width, which may change its
        // height: once more then.
        for (int runde = 0; runde < 2; ++runde) {
            const QSize ziel = QSize(mal(f.flaeche.width(), neu), mal(f.flaeche.height(), neu)) +
                               QSize(0, menuehoehe(fenster));
            if (fenster.size() == eingepasst(fenster, ziel))
                break;
            fenster.resize(eingepasst(fenster, ziel));
        }
        legeAufSchirm(fenster);
    }
    for (auto& [teiler, groessen] : teilungen)
        teiler->setSizes(groessen);
}
