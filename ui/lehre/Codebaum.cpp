// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/Codebaum.h"
#include "ui/Zugang.h"

#include "coder/Huffman.h"
#include "teaching/Codetabelle.h"
#include "teaching/Zahlen.h"
#include "ui/Bauteile.h"
#include "ui/Fehlerbericht.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/Bildexport.h"
#include "ui/gemeinsam/Dateiausgabe.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"
#include "ui/gemeinsam/Farben.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

using namespace baumbild;

// One wheel notch or one click on a button scales by this factor. Zooming out uses the inverse, 1
// / 1.25 = 0.8, so a step in and a step out cancel each other unless a zoom limit cuts in.
constexpr double kZoomSchritt = 1.25;
// A small tree is not blown up beyond a comfortable size when it is fitted;
// the user may zoom from a fiftieth to eight times.
constexpr double kEingepasstHoechstens = 1.5;
constexpr double kZoomMin = 0.02;
constexpr double kZoomMax = 8;

// Zooms with Ctrl + wheel and reports clicks on leaves.
class TBaumAnsicht : public TEingepassteAnsicht {
  public:
    TBaumAnsicht(QGraphicsScene* szene, QWidget* eltern)
        : TEingepassteAnsicht(szene, eltern, kEingepasstHoechstens, kZoomMin, kZoomMax) {}
    // Receives the node's index in the current layout. The receiver, blattGewaehlt, checks for
    // itself that the index belongs to a leaf.
    std::function<void(int)> blattGeklickt;
    // Left and right walk the leaves, for those who work without a mouse.
    std::function<bool(int)> pfeil;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int richtung = event->key() == Qt::Key_Left    ? -1
                             : event->key() == Qt::Key_Right ? 1
                                                             : 0;
        // A handler that is not set or gives false, as for an empty tree, leaves the key to the
        // base class. Arrow keys with a modifier go there too.
        if (richtung != 0 && event->modifiers() == Qt::NoModifier && pfeil && pfeil(richtung)) {
            event->accept();
            return;
        }
        TEingepassteAnsicht::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (event->modifiers() & Qt::ControlModifier) {
            // Qt reports 120 units for one notch of a usual wheel. 240 gives two steps and a
            // factor of 1.25² = 1.5625, -120 gives 0.8. A delta below 120 rounds to 0 and changes
            // nothing, but the event is still accepted, so that Ctrl + wheel does not scroll the
            // view.
            const int stufen = event->angleDelta().y() / 120;
            if (stufen != 0)
                zoomen(std::pow(kZoomSchritt, stufen));
            event->accept();
            return;
        }
        QGraphicsView::wheelEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && blattGeklickt) {
            // itemAt gives the topmost item, which may be a child of the one that carries the
            // index. The loop therefore climbs through the parents until an item has an index, or
            // is the single item of a large tree.
            for (QGraphicsItem* item = itemAt(event->position().toPoint()); item != nullptr;
                 item = item->parentItem()) {
                const QVariant index = item->data(kIndexSchluessel);
                if (index.isValid()) {
                    blattGeklickt(index.toInt());
                    break;
                }
                if (const auto* gross = dynamic_cast<TGrosserBaum*>(item)) {
                    // The large tree draws its nodes itself, so it is asked by scene position; a
                    // negative answer means that no leaf was hit.
                    const int blatt = gross->blattBei(mapToScene(event->position().toPoint()));
                    if (blatt >= 0)
                        blattGeklickt(blatt);
                    break;
                }
            }
        }
        // The base class gets the press in every case, because dragging the picture by hand starts
        // there.
        QGraphicsView::mousePressEvent(event);
    }
};

// The code tree as text for a screen reader: each leaf's character, code
// word and, when known, its frequency.
QString baumAlsText(const TCodebaum& baum) {
    if (baum.leer())
        return FormCodebaum::tr("Kein Codebaum vorhanden.");
    // A damaged tree may hold thousands of leaves; a reader stops long before.
    constexpr std::size_t kHoechstens = 300;
    // front() is the root and exists only because the empty tree has returned above. A root count
    // of 0 means that the tree has no frequencies, and the counts are then left out.
    const bool haeufigkeiten = baum.knoten.front().h != 0;
    const TCodeTabelle tabelle = codeTabelle(std::nullopt, baum);
    // The number announced is that of all rows, though at most 300 are read out: with 1000 rows
    // the text says 1000, goes through 300 and closes with 700 more.
    QString text = FormCodebaum::tr("Codebaum mit %n Blättern. Codewörter:", nullptr,
                                    static_cast<int>(tabelle.zeilen.size()));
    for (std::size_t i = 0; i < tabelle.zeilen.size() && i < kHoechstens; ++i) {
        const TCodeZeile& zeile = tabelle.zeilen[i];
        // A row without a leaf has no node to look up; its negative index must not reach the cast
        // below.
        if (zeile.codewort.blatt < 0)
            continue;
        const TKnoten& blatt = baum.knoten[static_cast<std::size_t>(zeile.codewort.blatt)];
        text += (text.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral("; ")) +
                QStringLiteral("„%1“ %2").arg(baumbild::zeichenText(blatt),
                                              QString::fromStdString(zeile.codewort.zelle));
        if (haeufigkeiten)
            text += FormCodebaum::tr(", %n-mal", nullptr, static_cast<int>(blatt.h));
    }
    if (tabelle.zeilen.size() > kHoechstens)
        text += FormCodebaum::tr("; und %n weitere", nullptr,
                                 static_cast<int>(tabelle.zeilen.size() - kHoechstens));
    return text + QLatin1Char('.');
}

} // namespace

// The coder is passed as a function and asked anew at each drawing, so the window keeps no pointer
// to a coder that may be replaced in the meantime. Qt::Window makes this a window of its own even
// with a parent.
FormCodebaum::FormCodebaum(TDesktop* desktop, std::function<const Tkomprimierung*()> coder,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), coder_(std::move(coder)) {
    setObjectName(QStringLiteral("FormCodebaum"));
    setWindowTitle(tr("Codebaum"));
    erzeugeSteuerelemente();
    resize(900, 600);
    richteZugangEin();
}

void FormCodebaum::richteZugangEin() {
    benenne(AnsichtBaum, tr("Codebaum"));
    // During construction the tree is still empty, so this first description says that there is
    // none; aktualisieren replaces it.
    AnsichtBaum->setAccessibleDescription(baumAlsText(baum_));
    benenne(ButtonVergroessern, tr("Vergrößern"));
    benenne(ButtonVerkleinern, tr("Verkleinern"));
    // Tab walks the tool bar from left to right, then the tree.
    setzeTabFolge(
        {ButtonVergroessern, ButtonVerkleinern, ButtonEinpassen, ButtonBildSpeichern, AnsichtBaum});
    gibAltBuchstabe(ButtonEinpassen, QLatin1Char('E'));
    gibAltBuchstabe(ButtonBildSpeichern, QLatin1Char('S'));
    schliesseMitEscape(*this);
}

FormCodebaum::~FormCodebaum() = default;

void FormCodebaum::erzeugeSteuerelemente() {
    QFont schrift = font();
    // At least 10 points. This also covers the -1 that Qt reports for a font whose size is set in
    // pixels.
    schrift.setPointSizeF(std::max(10.0, schrift.pointSizeF()));
    setFont(schrift);

    szene_ = weisseSzene(this);
    // The handlers belong to TBaumAnsicht, which is known only in this source file. They are set
    // through this local pointer, since AnsichtBaum has the type of the base class.
    auto* ansicht = new TBaumAnsicht(szene_, this);
    ansicht->setObjectName(QStringLiteral("AnsichtBaum"));
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setDragMode(QGraphicsView::ScrollHandDrag);
    ansicht->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Choose first, then report: meldeBlatt reads the leaf from gewaehlt_, which blattGewaehlt
    // sets.
    ansicht->blattGeklickt = [this](int index) {
        blattGewaehlt(index);
        meldeBlatt();
    };
    // The report also follows when the choice stayed at the outermost leaf; the same character is
    // then sent again. With an empty tree gewaehlt_ is -1 and nothing is sent.
    ansicht->pfeil = [this](int richtung) {
        const bool genommen = waehleNachbarblatt(richtung);
        meldeBlatt();
        return genommen;
    };
    AnsichtBaum = ansicht;

    ButtonVergroessern = neuerKnopf(this, "ButtonVergroessern", QStringLiteral("+"),
                                    tr("Vergrößern (Strg + Mausrad)"));
    ButtonVerkleinern = neuerKnopf(this, "ButtonVerkleinern", QStringLiteral("−"),
                                   tr("Verkleinern (Strg + Mausrad)"));
    ButtonEinpassen = neuerKnopf(this, "ButtonEinpassen", QStringLiteral("Einpassen"),
                                 tr("Den ganzen Baum ins Fenster einpassen"));
    ButtonBildSpeichern = neuerKnopf(this, "ButtonBildSpeichern", tr("Bild speichern …"),
                                     tr("Den Baum als PNG-, SVG- oder PDF-Datei speichern"));
    for (QPushButton* b : {ButtonVergroessern, ButtonVerkleinern})
        b->setFixedWidth(b->sizeHint().height() + 8);

    LabelCode = new QLabel(this);
    LabelCode->setObjectName(QStringLiteral("LabelCode"));
    // It names characters of the input, which are never read as markup.
    LabelCode->setTextFormat(Qt::PlainText);
    LabelCode->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(ButtonVergroessern);
    leiste->addWidget(ButtonVerkleinern);
    leiste->addWidget(ButtonEinpassen);
    leiste->addStretch();
    leiste->addWidget(ButtonBildSpeichern);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(AnsichtBaum, 1);
    spalte->addWidget(LabelCode);

    connect(ButtonVergroessern, &QPushButton::clicked, this, [this] { zoomen(kZoomSchritt); });
    connect(ButtonVerkleinern, &QPushButton::clicked, this, [this] { zoomen(1 / kZoomSchritt); });
    connect(ButtonEinpassen, &QPushButton::clicked, this, &FormCodebaum::einpassen);
    connect(ButtonBildSpeichern, &QPushButton::clicked, this, &FormCodebaum::bildSpeichern);
}

void FormCodebaum::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window
    // returns. Drawing anew then would throw away the user's zoom, so only a show by the program
    // does it.
    if (!event->spontaneous())
        aktualisieren();
}

void FormCodebaum::aktualisieren() {
    // Indices count within one layout and mean nothing in the next, so the choice is dropped with
    // the old drawing. The character in markiert_ survives and is looked up again at the end.
    gewaehlt_ = -1;
    grosserBaum_ = nullptr;
    // clear() deletes the items of the scene. grosserBaum_, formen_ and kanten_ point to such
    // items and must be emptied together with it, or later calls would reach freed memory.
    szene_->clear();
    formen_.clear();
    kanten_.clear();
    const Tkomprimierung* coder = coder_();
    // No coder and a coder without a tree are treated alike: both give an empty copy, which leads
    // to the message below.
    baum_ = coder != nullptr && coder->baum != nullptr ? codebaumVon(coder->baum->root.get())
                                                       : TCodebaum{};
    lage_ = baumLage(baum_);
    // What a screen reader reads instead of the picture.
    AnsichtBaum->setAccessibleDescription(baumAlsText(baum_));
    // Set before the early return, so that the button is also disabled when there is no tree.
    ButtonBildSpeichern->setEnabled(!baum_.leer());
    if (baum_.leer()) {
        auto* text = szene_->addSimpleText(
            tr("Kein Codebaum vorhanden: Bitte zuerst einen Text codieren oder eine Codedatei "
               "laden."),
            baumSchrift(12, false));
        text->setBrush(farben::kTinte);
        szene_->setSceneRect(szene_->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
        einpassen();
        LabelCode->clear();
        // markiert_ is left as it is, so the mark comes back with the next tree that has the
        // character.
        return;
    }
    // A tree read from a code file holds no frequencies: its root has 0.
    haeufigkeiten_ = baum_.knoten.front().h != 0;

    // From this size on, one item draws the whole tree, and formen_ and kanten_ stay empty. Code
    // that touches single nodes must therefore test grosserBaum_ first, as knotenPosition and
    // hebePfadHervor do.
    if (lage_.knoten.size() >= kGrosserBaumAb) {
        grosserBaum_ = new TGrosserBaum(baum_, lage_, haeufigkeiten_);
        // The scene takes ownership here; the member is only a pointer for later calls.
        szene_->addItem(grosserBaum_);
    } else {
        TBaumBild bild = zeichne(szene_, baum_, lage_, haeufigkeiten_);
        formen_ = std::move(bild.formen);
        kanten_ = std::move(bild.kanten);
        // formen_ runs parallel to lage_.knoten: position i is the same node in both.
        for (std::size_t i = 0; i < lage_.knoten.size(); ++i) {
            if (lage_.knoten[i].blatt) {
                formen_[i]->setCursor(Qt::PointingHandCursor);
                formen_[i]->setToolTip(tr("Klicken zeigt das Codewort"));
            }
        }
    }
    // The rectangle must be set before einpassen, which fits exactly this rectangle into the view.
    szene_->setSceneRect(rahmen(lage_));
    LabelCode->setText(haeufigkeiten_
                           ? tr("Ein Klick auf ein Blatt zeigt den Weg von der "
                                "Wurzel und das Codewort des Zeichens.")
                           : tr("Codebaum aus einer Codedatei: Sie speichert keine "
                                "Häufigkeiten. Ein Klick auf ein Blatt zeigt sein Codewort."));
    einpassen();
    // Comes last because it needs the new layout and the new shapes. Without a remembered
    // character it returns at once, since gewaehlt_ is -1.
    markiereZeichen(markiert_);
}

void FormCodebaum::markiereZeichen(std::optional<unsigned char> zeichen) {
    // Kept even when this tree has no leaf for the character; a later tree may have one.
    markiert_ = zeichen;
    if (zeichen) {
        for (std::size_t i = 0; i < lage_.knoten.size(); ++i) {
            // Two numberings meet here: i is the place in the layout, and its .index leads to the
            // node in baum_. Choice, shapes and positions use the place in the layout; character
            // and frequency are read through .index.
            const TKnoten& k = baum_.knoten[static_cast<std::size_t>(lage_.knoten[i].index)];
            // The first match in the layout wins when a damaged tree holds a character more than
            // once.
            if (lage_.knoten[i].blatt && k.zeichen == *zeichen) {
                // blattGewaehlt sends no signal. A mark set from outside is thus not reported back
                // as a choice of the user's.
                blattGewaehlt(static_cast<int>(i));
                AnsichtBaum->ensureVisible(QRectF(knotenPosition(i), QSizeF()));
                return;
            }
        }
    }
    // Reached without a character or without a leaf for it: a mark still shown is removed.
    if (gewaehlt_ < 0)
        return;
    gewaehlt_ = -1;
    if (grosserBaum_ != nullptr) {
        grosserBaum_->markierePfad(-1);
    } else {
        // The bundle holds pointers to the shapes, so normal changes the items in the scene
        // itself.
        TBaumBild bild{formen_, kanten_};
        normal(bild, lage_);
    }
}

// The leaf chosen by a click or a key is the selected character.
void FormCodebaum::meldeBlatt() {
    if (gewaehlt_ < 0)
        return;
    const auto i = static_cast<std::size_t>(gewaehlt_);
    const int zeichen = baum_.knoten[static_cast<std::size_t>(lage_.knoten[i].index)].zeichen;
    // The signal carries a byte. A leaf whose value does not fit into one is shown in the window
    // but not reported to others.
    if (zeichen < 0 || zeichen > 255)
        return;
    // Stored before the signal goes out, so that a receiver which causes a new drawing finds the
    // new mark already in place.
    markiert_ = static_cast<unsigned char>(zeichen);
    emit zeichenGewaehlt(static_cast<unsigned char>(zeichen));
}

double FormCodebaum::zoom() const {
    return AnsichtBaum->zoom();
}

void FormCodebaum::zoomen(double faktor) {
    AnsichtBaum->zoomen(faktor);
}

void FormCodebaum::einpassen() {
    AnsichtBaum->einpassen(szene_->sceneRect());
}

// The index is a place in the layout. For a tree drawn in single shapes at() throws when it is out
// of range, which includes every index while no tree is drawn.
QPointF FormCodebaum::knotenPosition(std::size_t index) const {
    if (grosserBaum_ != nullptr)
        return grosserBaum_->position(index);
    return formen_.at(index)->pos();
}

void FormCodebaum::blattGewaehlt(int index) {
    // A negative index becomes a huge value in the cast, so the one comparison rejects it together
    // with indices that are too large. Inner nodes are rejected as well, and the earlier choice
    // then stays.
    const auto i = static_cast<std::size_t>(index);
    if (i >= lage_.knoten.size() || !lage_.knoten[i].blatt)
        return;
    gewaehlt_ = index;
    hebePfadHervor(index);
    const TKnoten& knoten = baum_.knoten[static_cast<std::size_t>(lage_.knoten[i].index)];
    // A negative value in the node is shown as character code 0.
    const int code = std::max(knoten.zeichen, 0);
    const std::string codewort = pfadCode(lage_, i);
    // A damaged tree's word may be 65,534 bits: one line of that would
    // widen the window beyond any screen, so it shows shortened.
    QString gezeigt = QString::fromStdString(codewort);
    // Only the text shown is shortened, to the beginning and the end of the word; the number of
    // bits below still comes from the full word.
    if (codewort.size() > TCodewortAngabe::kGanzBis)
        gezeigt = QString::fromStdString(codewort.substr(0, TCodewortAngabe::kAnfang)) +
                  QStringLiteral("…") +
                  QString::fromStdString(codewort.substr(codewort.size() - TCodewortAngabe::kEnde));
    LabelCode->setText(tr("Zeichen „%1“ (Zeichencode %2): Codewort %3 (%4 Bit)")
                           .arg(zeichenText(knoten))
                           .arg(code)
                           .arg(codewort.empty() ? tr("(leer)") : gezeigt)
                           .arg(codewort.size()));
}

// In preorder the leaves come from left to right.
bool FormCodebaum::waehleNachbarblatt(int richtung) {
    const auto n = static_cast<int>(lage_.knoten.size());
    if (n == 0)
        return false;
    // Nothing chosen yet: the first key takes the outermost leaf.
    int i = gewaehlt_ >= 0 ? gewaehlt_ + richtung : (richtung > 0 ? 0 : n - 1);
    // The loop skips inner nodes. With leaves at 1, 3 and 4 and leaf 3 chosen, right takes 4,
    // while left passes the inner node 2 and takes 1. A further step left from 1 meets only the
    // root at 0 and ends with the choice unchanged.
    for (; i >= 0 && i < n; i += richtung) {
        if (lage_.knoten[static_cast<std::size_t>(i)].blatt) {
            blattGewaehlt(i);
            // A large tree is one item: its leaf is shown by its place.
            AnsichtBaum->ensureVisible(
                QRectF(knotenPosition(static_cast<std::size_t>(i)), QSizeF()));
            break;
        }
    }
    // At the outermost leaf the key stays taken, so that the view does not scroll.
    return true;
}

void FormCodebaum::hebePfadHervor(int index) {
    if (grosserBaum_ != nullptr) {
        grosserBaum_->markierePfad(index);
        return;
    }
    TBaumBild bild{formen_, kanten_};
    // The old path is reset first; otherwise the paths of earlier choices would stay marked beside
    // the new one.
    normal(bild, lage_);
    markierePfad(bild, lage_, index);
}

void FormCodebaum::bildSpeichern() {
    mitFehlerbericht(*desktop_, this, [&] {
        const std::optional<QString> antwort = desktop_->speichernUnter(
            this, TDateiArt{QStringLiteral("Bilder (*.png *.svg *.pdf)"), QStringLiteral("png")});
        // A cancelled dialog ends the command before anything is drawn or written.
        if (!antwort)
            return;
        QString name = *antwort;
        const TBildformat format = bildformatFuer(name);
        // Drawn in full before the file is touched: a picture that cannot be
        // made leaves the disk alone.
        const QByteArray daten =
            bildDaten(*szene_, szene_->sceneRect(), format, QStringLiteral("Codebaum"));
        // The data was drawn from the whole scene rectangle, so the file holds the entire tree,
        // whatever the zoom or the scroll position of the view.
        speichereDatei(name, [&daten](platform::TByteSenke& senke) {
            senke.writeBuffer(daten.constData(), static_cast<std::size_t>(daten.size()));
        });
    });
}
