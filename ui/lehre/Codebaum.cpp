#include "ui/lehre/Codebaum.h"

#include "coder/Huffman.h"
#include "teaching/Zahlen.h"
#include "ui/desktop/Desktop.h"
#include "ui/gemeinsam/Baumbild.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

using namespace baumbild;

constexpr double kZoomSchritt = 1.25;
constexpr double kZoomMin = 0.02;
constexpr double kZoomMax = 8;

// Zooms with Ctrl + wheel and reports clicks on leaves.
class TBaumAnsicht : public QGraphicsView {
  public:
    TBaumAnsicht(QGraphicsScene* szene, QWidget* eltern) : QGraphicsView(szene, eltern) {}
    std::function<void(double)> zoom;
    std::function<void(int)> blattGeklickt;

  protected:
    void wheelEvent(QWheelEvent* event) override {
        if (event->modifiers() & Qt::ControlModifier) {
            const int stufen = event->angleDelta().y() / 120;
            if (stufen != 0 && zoom)
                zoom(std::pow(kZoomSchritt, stufen));
            event->accept();
            return;
        }
        QGraphicsView::wheelEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && blattGeklickt) {
            for (QGraphicsItem* item = itemAt(event->position().toPoint()); item != nullptr;
                 item = item->parentItem()) {
                const QVariant index = item->data(kIndexSchluessel);
                if (index.isValid()) {
                    blattGeklickt(index.toInt());
                    break;
                }
            }
        }
        QGraphicsView::mousePressEvent(event);
    }
};

enum class Bildformat { Png, Svg, Pdf };

} // namespace

FormCodebaum::FormCodebaum(TDesktop* desktop, std::function<const Tkomprimierung*()> coder,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), coder_(std::move(coder)) {
    setObjectName(QStringLiteral("FormCodebaum"));
    setWindowTitle(QStringLiteral("Codebaum"));
    erzeugeSteuerelemente();
    resize(900, 600);
}

FormCodebaum::~FormCodebaum() = default;

void FormCodebaum::erzeugeSteuerelemente() {
    QFont schrift = font();
    schrift.setPointSizeF(std::max(10.0, schrift.pointSizeF()));
    setFont(schrift);

    szene_ = new QGraphicsScene(this);
    szene_->setBackgroundBrush(Qt::white);
    auto* ansicht = new TBaumAnsicht(szene_, this);
    ansicht->setObjectName(QStringLiteral("AnsichtBaum"));
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setDragMode(QGraphicsView::ScrollHandDrag);
    ansicht->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    ansicht->zoom = [this](double faktor) { zoomen(faktor); };
    ansicht->blattGeklickt = [this](int index) { blattGewaehlt(index); };
    AnsichtBaum = ansicht;

    auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tipp);
        b->setAutoDefault(false);
        return b;
    };
    ButtonVergroessern = knopf("ButtonVergroessern", QStringLiteral("+"),
                               QStringLiteral("Vergrößern (Strg + Mausrad)"));
    ButtonVerkleinern = knopf("ButtonVerkleinern", QStringLiteral("−"),
                              QStringLiteral("Verkleinern (Strg + Mausrad)"));
    ButtonEinpassen = knopf("ButtonEinpassen", QStringLiteral("Einpassen"),
                            QStringLiteral("Den ganzen Baum ins Fenster einpassen"));
    ButtonBildSpeichern = knopf("ButtonBildSpeichern", QStringLiteral("Bild speichern …"),
                                QStringLiteral("Den Baum als PNG-, SVG- oder PDF-Datei speichern"));
    for (QPushButton* b : {ButtonVergroessern, ButtonVerkleinern})
        b->setFixedWidth(b->sizeHint().height() + 8);

    LabelCode = new QLabel(this);
    LabelCode->setObjectName(QStringLiteral("LabelCode"));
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
    if (!event->spontaneous())
        aktualisieren();
}

void FormCodebaum::aktualisieren() {
    szene_->clear();
    formen_.clear();
    kanten_.clear();
    const Tkomprimierung* coder = coder_();
    lage_ = {};
    baum_ = coder != nullptr && coder->baum != nullptr && coder->baum->root
                ? coder->baum->root->copyNode()
                : nullptr;
    const TBinTreeNode* wurzel = baum_.get();
    lage_ = baumLage(wurzel);
    ButtonBildSpeichern->setEnabled(wurzel != nullptr);
    if (wurzel == nullptr) {
        auto* text = szene_->addSimpleText(
            QStringLiteral("Kein Codebaum vorhanden: bitte zuerst einen Text codieren "
                           "oder eine Codedatei laden."),
            baumSchrift(12, false));
        text->setBrush(kTinte);
        szene_->setSceneRect(szene_->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
        LabelCode->clear();
        return;
    }
    // A tree read from a code file holds no frequencies: its root has 0.
    haeufigkeiten_ = haeufigkeitVon(*wurzel) != 0;

    TBaumBild bild = zeichne(szene_, lage_, haeufigkeiten_);
    formen_ = std::move(bild.formen);
    kanten_ = std::move(bild.kanten);
    for (std::size_t i = 0; i < lage_.knoten.size(); ++i) {
        if (lage_.knoten[i].blatt) {
            formen_[i]->setCursor(Qt::PointingHandCursor);
            formen_[i]->setToolTip(QStringLiteral("Klicken zeigt das Codewort"));
        }
    }
    szene_->setSceneRect(rahmen(lage_));
    LabelCode->setText(haeufigkeiten_
                           ? QStringLiteral("Ein Klick auf ein Blatt zeigt den Weg von der "
                                            "Wurzel und das Codewort des Zeichens.")
                           : QStringLiteral("Codebaum aus einer Codedatei: sie speichert keine "
                                            "Häufigkeiten. Ein Klick auf ein Blatt zeigt sein "
                                            "Codewort."));
    einpassen();
}

double FormCodebaum::zoom() const {
    return AnsichtBaum->transform().m11();
}

void FormCodebaum::zoomen(double faktor) {
    const double neu = std::clamp(zoom() * faktor, kZoomMin, kZoomMax);
    AnsichtBaum->setTransform(QTransform::fromScale(neu, neu));
}

void FormCodebaum::einpassen() {
    AnsichtBaum->fitInView(szene_->sceneRect(), Qt::KeepAspectRatio);
    // A small tree is not blown up beyond a comfortable size.
    if (zoom() > 1.5)
        AnsichtBaum->setTransform(QTransform::fromScale(1.5, 1.5));
    else if (zoom() < kZoomMin)
        AnsichtBaum->setTransform(QTransform::fromScale(kZoomMin, kZoomMin));
}

QPointF FormCodebaum::knotenPosition(std::size_t index) const {
    return formen_.at(index)->pos();
}

void FormCodebaum::blattGewaehlt(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= lage_.knoten.size() || !lage_.knoten[i].blatt)
        return;
    hebePfadHervor(index);
    const auto* element = dynamic_cast<const TbaumElement*>(lage_.knoten[i].knoten->getValue());
    const int code = element != nullptr ? element->getZeichen() : 0;
    const std::string codewort = pfadCode(lage_, i);
    LabelCode->setText(
        QStringLiteral("Zeichen „%1“ (Code %2): Codewort %3 (%4 Bit)")
            .arg(zeichenText(*lage_.knoten[i].knoten))
            .arg(code)
            .arg(codewort.empty() ? QStringLiteral("(leer)") : QString::fromStdString(codewort))
            .arg(codewort.size()));
}

void FormCodebaum::hebePfadHervor(int index) {
    TBaumBild bild{formen_, kanten_};
    normal(bild, lage_);
    markierePfad(bild, lage_, index);
}

void FormCodebaum::bildSpeichern() {
    const std::optional<QString> antwort = desktop_->speichernUnter(
        this, TDateiArt{QStringLiteral("Bilder (*.png *.svg *.pdf)"), QStringLiteral("png")});
    if (!antwort)
        return;
    QString name = *antwort;
    const QString endung = QFileInfo(name).suffix().toLower();
    Bildformat format = Bildformat::Png;
    if (endung == QLatin1String("svg"))
        format = Bildformat::Svg;
    else if (endung == QLatin1String("pdf"))
        format = Bildformat::Pdf;
    else if (endung != QLatin1String("png"))
        name += QStringLiteral(".png");

    const QRectF quelle = szene_->sceneRect();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bool gerendert = true;
    if (format == Bildformat::Png) {
        // Twice the scene size gives crisp print, within a size any viewer opens.
        const double massstab = std::min(2.0, 16000.0 / std::max(quelle.width(), quelle.height()));
        QImage bild((quelle.size() * massstab).toSize(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        szene_->render(&maler, QRectF(QPointF(0, 0), bild.size()), quelle);
        maler.end();
        gerendert = bild.save(&puffer, "PNG");
    } else if (format == Bildformat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(quelle.size().toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), quelle.size()));
        svg.setTitle(QStringLiteral("Codebaum"));
        QPainter maler;
        gerendert = maler.begin(&svg);
        if (gerendert) {
            szene_->render(&maler, QRectF(QPointF(0, 0), quelle.size()), quelle);
            maler.end();
        }
    } else {
        // One page, landscape for a wide tree, the tree scaled to fit.
        QPdfWriter pdf(&puffer);
        pdf.setTitle(QStringLiteral("Codebaum"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(quelle.width() > quelle.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter maler;
        gerendert = maler.begin(&pdf);
        if (gerendert) {
            maler.setRenderHint(QPainter::Antialiasing);
            const QRect seite = maler.viewport();
            szene_->render(&maler, QRectF(seite), quelle, Qt::KeepAspectRatio);
            maler.end();
        }
    }
    puffer.close();

    QSaveFile datei(name);
    const bool geschrieben = gerendert && datei.open(QIODevice::WriteOnly) &&
                             datei.write(daten) == daten.size() && datei.commit();
    if (!geschrieben)
        desktop_->zeigeFehler(
            this, QStringLiteral("Das Bild konnte nicht in die Datei „%1“ geschrieben werden.")
                      .arg(name));
}
