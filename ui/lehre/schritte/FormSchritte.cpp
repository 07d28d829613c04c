#include "ui/lehre/schritte/FormSchritte.h"

#include "teaching/Zahlen.h"
#include "ui/gemeinsam/Baumbild.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

using namespace baumbild;

// Large enough to read at the back of a classroom from a projector.
constexpr double kSchriftPunkte = 13;
constexpr double kTitelPunkte = 17;
constexpr int kTempoStandard = 3; // steps per second
constexpr int kZeichenJeZeile = 12;
constexpr int kGruppenJeZeile = 6;

const QColor kGenommen(0x1e, 0x88, 0x3c);
const QColor kFehlt(0xc0, 0x10, 0x10);

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString html(const std::string& text) {
    return utf8(text).toHtmlEscaped();
}

QString sichtbar(unsigned char c) {
    return utf8(sichtbaresZeichen(c)).toHtmlEscaped();
}

QString sichtbar(const std::string& text) {
    QString s;
    for (const char c : text)
        s += sichtbar(static_cast<unsigned char>(c));
    return s;
}

QFont monoSchrift() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(kSchriftPunkte);
    return f;
}

// The choice of a line or pair, 40 characters wide. Its width does not come
// from measuring every entry, which takes long for a text of many lines.
QComboBox* zeilenWahl(QWidget* eltern, const char* name) {
    auto* wahl = new QComboBox(eltern);
    wahl->setObjectName(QString::fromLatin1(name));
    wahl->setMinimumContentsLength(40);
    wahl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return wahl;
}

QLabel* titelEtikett(QWidget* eltern, const char* name) {
    auto* titel = new QLabel(eltern);
    titel->setObjectName(QString::fromLatin1(name));
    QFont f = titel->font();
    f.setPointSizeF(kTitelPunkte);
    f.setBold(true);
    titel->setFont(f);
    return titel;
}

QListWidget* pseudocodeListe(QWidget* eltern, const char* name,
                             const std::vector<std::string>& zeilen) {
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(QString::fromLatin1(name));
    QFont schrift = monoSchrift();
    schrift.setPointSizeF(kSchriftPunkte - 1);
    liste->setFont(schrift);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setWordWrap(true);
    // Wide enough for the longest line in bold, so that no line of the
    // algorithm breaks while the window has its usual size.
    QFont fett = schrift;
    fett.setBold(true);
    const QFontMetrics mass(fett);
    int breite = 0;
    for (const std::string& z : zeilen) {
        const QString zeile = QStringLiteral("   ") + utf8(z);
        liste->addItem(zeile);
        breite = std::max(breite, mass.horizontalAdvance(zeile));
    }
    liste->setMinimumWidth(breite + 2 * liste->frameWidth() + mass.averageCharWidth() * 3);
    return liste;
}

// The current line gets an arrow and a coloured background.
void markiereZeile(QListWidget* liste, int aktuell) {
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* item = liste->item(i);
        QString text = item->text().mid(3);
        const bool an = i == aktuell;
        item->setText((an ? QStringLiteral("▶  ") : QStringLiteral("   ")) + text);
        item->setBackground(an ? QColor(0xff, 0xe0, 0x99) : QColor(Qt::transparent));
        QFont f = item->font();
        f.setBold(an);
        item->setFont(f);
    }
    if (aktuell >= 0 && aktuell < liste->count())
        liste->scrollToItem(liste->item(aktuell));
}

// A picture fitted into its view, without blowing a small one up too far.
// It is fitted again whenever the view's size changes: a window opened for
// the first time gets its size only after its first picture is set.
class TEingepassteAnsicht : public QGraphicsView {
  public:
    using QGraphicsView::QGraphicsView;

    void einpassen(const QRectF& rahmen) {
        rahmen_ = rahmen;
        passeEin();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        if (!rahmen_.isEmpty())
            passeEin();
    }

  private:
    void passeEin() {
        setSceneRect(rahmen_);
        fitInView(rahmen_, Qt::KeepAspectRatio);
        if (transform().m11() > 1.6)
            setTransform(QTransform::fromScale(1.6, 1.6));
    }

    QRectF rahmen_;
};

QGraphicsView* neueAnsicht(QGraphicsScene* szene, QWidget* eltern, const char* name) {
    auto* ansicht = new TEingepassteAnsicht(szene, eltern);
    ansicht->setObjectName(QString::fromLatin1(name));
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setDragMode(QGraphicsView::ScrollHandDrag);
    ansicht->setMinimumSize(320, 240);
    return ansicht;
}

// Every picture view is made by neueAnsicht.
void einpassen(QGraphicsView* ansicht, const QRectF& rahmen) {
    static_cast<TEingepassteAnsicht*>(ansicht)->einpassen(rahmen);
}

// Wraps a text browser's text in the page's font.
QString seite(const QString& inhalt) {
    return QStringLiteral("<div style='font-size:%1pt'>").arg(kSchriftPunkte) + inhalt +
           QStringLiteral("</div>");
}

const QString kMono = QStringLiteral("font-family:monospace;");

QString zeilenText(std::string_view zeile) {
    // Each character shows as one; only the first 40 are shown.
    constexpr std::size_t kZeigen = 40;
    QString text;
    for (const char c : zeile.substr(0, kZeigen))
        text += utf8(sichtbaresZeichen(static_cast<unsigned char>(c)));
    if (text.isEmpty())
        text = QStringLiteral("(leere Zeile)");
    if (zeile.size() > kZeigen)
        text += QStringLiteral(" …");
    return text;
}

// The picture on the left and, beside it, the algorithm above the
// explanation of the current step; the two columns share a splitter.
QSplitter* nebenDemAlgorithmus(QWidget* seite, QWidget* bild, QListWidget* pseudocode,
                               QTextBrowser* erklaerung, int anteilPseudocode, int anteilErklaerung,
                               int breiteBild, int breiteRechts) {
    auto* rechts = new QWidget(seite);
    auto* rechtsSpalte = new QVBoxLayout(rechts);
    rechtsSpalte->setContentsMargins(0, 0, 0, 0);
    rechtsSpalte->addWidget(new QLabel(QStringLiteral("Algorithmus"), rechts));
    rechtsSpalte->addWidget(pseudocode, anteilPseudocode);
    rechtsSpalte->addWidget(erklaerung, anteilErklaerung);
    auto* teiler = new QSplitter(Qt::Horizontal, seite);
    teiler->addWidget(bild);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    teiler->setSizes({breiteBild, breiteRechts});
    return teiler;
}

} // namespace

// ---------------------------------------------------------------- page

TSchrittSeite::TSchrittSeite(QWidget* parent) : QWidget(parent) {
    Inhalt = new QVBoxLayout;
    const auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tipp);
        b->setAutoDefault(false);
        b->setMinimumWidth(56);
        return b;
    };
    BtnErster = knopf("BtnErster", QStringLiteral("|<"), QStringLiteral("Zum ersten Schritt"));
    BtnZurueck = knopf("BtnZurueck", QStringLiteral("<"), QStringLiteral("Einen Schritt zurück"));
    BtnVor = knopf("BtnVor", QStringLiteral(">"), QStringLiteral("Einen Schritt vor"));
    BtnLetzter = knopf("BtnLetzter", QStringLiteral(">|"), QStringLiteral("Zum letzten Schritt"));
    BtnAbspielen = knopf("BtnAbspielen", QStringLiteral("Abspielen"),
                         QStringLiteral("Die Schritte nacheinander zeigen"));
    BtnAbspielen->setMinimumWidth(110);
    Tempo = new QSlider(Qt::Horizontal, this);
    Tempo->setObjectName(QStringLiteral("Tempo"));
    Tempo->setRange(1, 10);
    Tempo->setValue(kTempoStandard);
    Tempo->setToolTip(QStringLiteral("Schritte je Sekunde beim Abspielen"));
    Tempo->setMaximumWidth(160);
    auto* tempoText = new QLabel(QStringLiteral("Tempo:"), this);
    LabelSchritt = new QLabel(this);
    LabelSchritt->setObjectName(QStringLiteral("LabelSchritt"));
    Zeitgeber = new QTimer(this);
    Zeitgeber->setObjectName(QStringLiteral("Zeitgeber"));

    auto* leiste = new QHBoxLayout;
    for (QPushButton* b : {BtnErster, BtnZurueck, BtnVor, BtnLetzter})
        leiste->addWidget(b);
    leiste->addSpacing(16);
    leiste->addWidget(BtnAbspielen);
    leiste->addWidget(tempoText);
    leiste->addWidget(Tempo);
    leiste->addStretch();
    leiste->addWidget(LabelSchritt);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(Inhalt, 1);
    spalte->addLayout(leiste);

    connect(BtnErster, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::erster); });
    connect(BtnZurueck, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::zurueck); });
    connect(BtnVor, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::vor); });
    connect(BtnLetzter, &QPushButton::clicked, this, [this] { gehe(&TSchrittZeiger::letzter); });
    connect(BtnAbspielen, &QPushButton::clicked, this, &TSchrittSeite::abspielenOderAnhalten);
    connect(Tempo, &QSlider::valueChanged, this, &TSchrittSeite::setzeTakt);
    connect(Zeitgeber, &QTimer::timeout, this, &TSchrittSeite::takt);
    setzeTakt();
    anzeigen();
}

void TSchrittSeite::setAnzahl(std::size_t anzahl) {
    anhalten();
    zeiger_ = TSchrittZeiger(anzahl);
    anzeigen();
}

bool TSchrittSeite::spieltAb() const {
    return Zeitgeber->isActive();
}

void TSchrittSeite::anhalten() {
    Zeitgeber->stop();
    BtnAbspielen->setText(QStringLiteral("Abspielen"));
}

void TSchrittSeite::gehe(void (TSchrittZeiger::*schritt)()) {
    anhalten();
    (zeiger_.*schritt)();
    anzeigen();
}

void TSchrittSeite::abspielenOderAnhalten() {
    if (spieltAb()) {
        anhalten();
        return;
    }
    if (zeiger_.anzahl() < 2)
        return;
    // Played to the end, it starts again from the first step.
    if (zeiger_.amEnde()) {
        zeiger_.erster();
        anzeigen();
    }
    BtnAbspielen->setText(QStringLiteral("Anhalten"));
    Zeitgeber->start();
}

void TSchrittSeite::takt() {
    zeiger_.vor();
    anzeigen();
    if (zeiger_.amEnde())
        anhalten();
}

void TSchrittSeite::setzeTakt() {
    Zeitgeber->setInterval(1000 / Tempo->value());
}

void TSchrittSeite::anzeigen() {
    BtnErster->setEnabled(!zeiger_.amAnfang());
    BtnZurueck->setEnabled(!zeiger_.amAnfang());
    BtnVor->setEnabled(!zeiger_.amEnde());
    BtnLetzter->setEnabled(!zeiger_.amEnde());
    BtnAbspielen->setEnabled(zeiger_.anzahl() > 1);
    LabelSchritt->setText(
        zeiger_.anzahl() == 0
            ? QString()
            : QStringLiteral("Schritt %1 von %2").arg(zeiger_.index() + 1).arg(zeiger_.anzahl()));
    if (zeigen && zeiger_.anzahl() > 0)
        zeigen(zeiger_.index());
}

// ---------------------------------------------------------------- window

FormSchritte::FormSchritte(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormSchritte"));
    setWindowTitle(QStringLiteral("Schritt für Schritt"));
    QFont schrift = font();
    schrift.setPointSizeF(kSchriftPunkte - 2);
    setFont(schrift);
    Seiten = new QTabWidget(this);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Seiten);
    erzeugeAufbau();
    erzeugePacken();
    erzeugeDekodieren();
    resize(1280, 800);
}

FormSchritte::~FormSchritte() = default;

void FormSchritte::erzeugeAufbau() {
    SeiteAufbau = new TSchrittSeite(Seiten);
    SeiteAufbau->setObjectName(QStringLiteral("SeiteAufbau"));
    Seiten->addTab(SeiteAufbau, QStringLiteral("Aufbau"));
    titelAufbau_ = titelEtikett(SeiteAufbau, "TitelAufbau");
    szeneAufbau_ = new QGraphicsScene(this);
    szeneAufbau_->setBackgroundBrush(Qt::white);
    ansichtAufbau_ = neueAnsicht(szeneAufbau_, SeiteAufbau, "BildAufbau");
    pseudocodeAufbau_ = pseudocodeListe(SeiteAufbau, "PseudocodeAufbau", kPseudocodeAufbau);
    erklaerungAufbau_ = new QTextBrowser(SeiteAufbau);
    erklaerungAufbau_->setObjectName(QStringLiteral("ErklaerungAufbau"));

    auto* teiler = nebenDemAlgorithmus(SeiteAufbau, ansichtAufbau_, pseudocodeAufbau_,
                                       erklaerungAufbau_, 2, 3, 680, 580);
    SeiteAufbau->Inhalt->addWidget(titelAufbau_);
    SeiteAufbau->Inhalt->addWidget(teiler, 1);
    SeiteAufbau->zeigen = [this](std::size_t i) { zeigeAufbau(i); };
}

void FormSchritte::erzeugePacken() {
    SeitePacken = new TSchrittSeite(Seiten);
    SeitePacken->setObjectName(QStringLiteral("SeitePacken"));
    Seiten->addTab(SeitePacken, QStringLiteral("Packen"));
    AuswahlZeile = zeilenWahl(SeitePacken, "AuswahlZeile");
    titelPacken_ = titelEtikett(SeitePacken, "TitelPacken");
    bildPacken_ = new QTextBrowser(SeitePacken);
    bildPacken_->setObjectName(QStringLiteral("BildPacken"));
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(new QLabel(QStringLiteral("Eingabezeile:"), SeitePacken));
    wahl->addWidget(AuswahlZeile);
    wahl->addStretch();
    SeitePacken->Inhalt->addLayout(wahl);
    SeitePacken->Inhalt->addWidget(titelPacken_);
    SeitePacken->Inhalt->addWidget(bildPacken_, 1);
    SeitePacken->zeigen = [this](std::size_t i) { zeigePacken(i); };
    connect(AuswahlZeile, &QComboBox::currentIndexChanged, this, &FormSchritte::zeileGewaehlt);
}

void FormSchritte::erzeugeDekodieren() {
    SeiteDekodieren = new TSchrittSeite(Seiten);
    SeiteDekodieren->setObjectName(QStringLiteral("SeiteDekodieren"));
    Seiten->addTab(SeiteDekodieren, QStringLiteral("Dekodieren"));
    AuswahlPaar = zeilenWahl(SeiteDekodieren, "AuswahlPaar");
    titelDekodieren_ = titelEtikett(SeiteDekodieren, "TitelDekodieren");
    bitsDekodieren_ = new QTextBrowser(SeiteDekodieren);
    bitsDekodieren_->setObjectName(QStringLiteral("BitsDekodieren"));
    szeneDekodieren_ = new QGraphicsScene(this);
    szeneDekodieren_->setBackgroundBrush(Qt::white);
    ansichtDekodieren_ = neueAnsicht(szeneDekodieren_, SeiteDekodieren, "BildDekodieren");
    pseudocodeDekodieren_ =
        pseudocodeListe(SeiteDekodieren, "PseudocodeDekodieren", kPseudocodeDekodieren);
    erklaerungDekodieren_ = new QTextBrowser(SeiteDekodieren);
    erklaerungDekodieren_->setObjectName(QStringLiteral("ErklaerungDekodieren"));

    auto* links = new QSplitter(Qt::Vertical, SeiteDekodieren);
    links->addWidget(bitsDekodieren_);
    links->addWidget(ansichtDekodieren_);
    links->setStretchFactor(0, 2);
    links->setStretchFactor(1, 3);
    links->setSizes({200, 400});
    auto* teiler = nebenDemAlgorithmus(SeiteDekodieren, links, pseudocodeDekodieren_,
                                       erklaerungDekodieren_, 3, 2, 760, 500);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(new QLabel(QStringLiteral("Gepacktes Zeilenpaar:"), SeiteDekodieren));
    wahl->addWidget(AuswahlPaar);
    wahl->addStretch();
    SeiteDekodieren->Inhalt->addLayout(wahl);
    SeiteDekodieren->Inhalt->addWidget(titelDekodieren_);
    SeiteDekodieren->Inhalt->addWidget(teiler, 1);
    SeiteDekodieren->zeigen = [this](std::size_t i) { zeigeDekodieren(i); };
    connect(AuswahlPaar, &QComboBox::currentIndexChanged, this, &FormSchritte::paarGewaehlt);
}

void FormSchritte::uebernehmen(const Tkomprimierung& coder, const TZeilen& eingabe) {
    eingabe_ = eingabe;
    codes_ = coder.codierTabelle;
    decoder_ = std::make_unique<Tkomprimierung>();
    if (coder.baum && coder.baum->root)
        decoder_->baum->root = coder.baum->root->copyNode();
    lageDekodieren_ = baumLage(decoder_->baum->root.get());
    aufbau_ = aufbauSchritte(coder.haeufigkeit);
    SeiteAufbau->setAnzahl(aufbau_.schritte.size());

    // Only lines the encoding took: all of them after one that went through.
    const QSignalBlocker sperreZeile(AuswahlZeile);
    const QSignalBlocker sperrePaar(AuswahlPaar);
    // All entries in one step: one at a time, each costs an update of the
    // model, which adds up over 40,000 lines.
    QStringList zeilen;
    QStringList paare;
    zeilen.reserve(static_cast<qsizetype>(eingabe_.size()));
    paare.reserve(static_cast<qsizetype>(eingabe_.size()));
    for (std::size_t i = 0; i < eingabe_.size(); ++i) {
        zeilen.push_back(QStringLiteral("Zeile %1: %2").arg(i + 1).arg(zeilenText(eingabe_[i])));
        paare.push_back(QStringLiteral("Paar zu ") + zeilen.back());
    }
    AuswahlZeile->clear();
    AuswahlPaar->clear();
    AuswahlZeile->addItems(zeilen);
    AuswahlPaar->addItems(paare);
    zeileGewaehlt(eingabe_.empty() ? -1 : 0);
    paarGewaehlt(eingabe_.empty() ? -1 : 0);
}

void FormSchritte::zeileGewaehlt(int zeile) {
    packen_ = zeile >= 0 && static_cast<std::size_t>(zeile) < eingabe_.size()
                  ? packSchritte(codes_, eingabe_[static_cast<std::size_t>(zeile)])
                  : TPacken{};
    SeitePacken->setAnzahl(packen_.schritte.size());
}

void FormSchritte::paarGewaehlt(int paar) {
    if (paar >= 0 && static_cast<std::size_t>(paar) < eingabe_.size() && decoder_) {
        // The pair as codieren wrote it for this line.
        const TPacken p = packSchritte(codes_, eingabe_[static_cast<std::size_t>(paar)]);
        dekodierung_ = dekodierSchritte(*decoder_, p.gepackt, p.positionen);
    } else {
        dekodierung_ = TDekodierung{};
    }
    SeiteDekodieren->setAnzahl(dekodierung_.schritte.size());
}

// ---------------------------------------------------------------- Aufbau

void FormSchritte::zeigeAufbau(std::size_t index) {
    const TAufbauSchritt& s = aufbau_.schritte.at(index);
    titelAufbau_->setText(utf8(s.titel));
    markiereZeile(pseudocodeAufbau_, s.pseudocodeZeile);
    szeneAufbau_->clear();
    // The work list as a row of subtrees, in list order.
    double x = 0;
    const QFont platzSchrift = baumSchrift(12, true);
    for (std::size_t i = 0; i < s.liste.size(); ++i) {
        const TBaumLage lage = baumLage(s.liste[i].get());
        const QPointF ursprung(x, 30);
        TBaumBild bild = zeichne(szeneAufbau_, lage, true, ursprung);
        if (s.art != TAufbauSchritt::Art::Fertig) {
            auto* platz =
                szeneAufbau_->addSimpleText(QStringLiteral("%1.").arg(i + 1), platzSchrift);
            platz->setBrush(kTinte);
            // Above the subtree's root.
            const QPointF wurzel = bild.formen.front()->pos();
            platz->setPos(wurzel.x() - platz->boundingRect().width() / 2, ursprung.y() - 4);
        }
        if (static_cast<int>(i) == s.neu) {
            markiere(bild, 0, kHervor);
            for (std::size_t k = 1; k < lage.knoten.size(); ++k) {
                if (lage.knoten[k].eltern == 0)
                    markiere(bild, k, kGenommen);
            }
        }
        x = rahmen(lage, ursprung).right();
    }
    einpassen(ansichtAufbau_, szeneAufbau_->itemsBoundingRect().adjusted(-10, -10, 10, 10));

    QString text = QStringLiteral("<p>") + html(s.erklaerung) + QStringLiteral("</p>");
    if (s.art == TAufbauSchritt::Art::Verbinden)
        text += QStringLiteral("<p><span style='color:%1'><b>■</b> der neue Knoten</span> &nbsp; "
                               "<span style='color:%2'><b>■</b> die beiden genommenen "
                               "Knoten</span></p>")
                    .arg(kHervor.name(), kGenommen.name());
    if (s.art == TAufbauSchritt::Art::Fertig) {
        text += QStringLiteral("<table cellspacing='0' cellpadding='3' border='1'>"
                               "<tr><th>Zeichen</th><th>Häufigkeit</th><th>Codewort</th></tr>");
        for (const TCodeEintrag& e : aufbau_.codes)
            text += QStringLiteral("<tr><td align='center'>%1</td><td align='right'>%2</td>"
                                   "<td style='%3'>%4</td></tr>")
                        .arg(sichtbar(e.zeichen))
                        .arg(e.haeufigkeit)
                        .arg(kMono, utf8(e.code));
        text += QStringLiteral("</table>");
    }
    erklaerungAufbau_->setHtml(seite(text));
}

// ---------------------------------------------------------------- Packen

void FormSchritte::zeigePacken(std::size_t index) {
    const TPacken& p = packen_;
    const TPackSchritt& s = p.schritte.at(index);
    titelPacken_->setText(utf8(s.titel));
    QString text = QStringLiteral("<p style='background:#fff3d6'>") + html(s.erklaerung) +
                   QStringLiteral("</p>");

    // The line's characters with each code under its character.
    text += QStringLiteral("<h3>Bitfolge: jedes Zeichen und sein Codewort</h3>");
    if (p.zeile.empty())
        text += QStringLiteral("<p>(leere Zeile: keine Bits)</p>");
    for (std::size_t anfang = 0; anfang < p.zeile.size(); anfang += kZeichenJeZeile) {
        QString oben, unten;
        for (std::size_t i = anfang; i < std::min(p.zeile.size(), anfang + kZeichenJeZeile); ++i) {
            const QString farbe =
                i % 2 == 0 ? QStringLiteral("#dbe9f7") : QStringLiteral("#fff1bf");
            oben += QStringLiteral("<td align='center' bgcolor='%1'><b>%2</b></td>")
                        .arg(farbe, sichtbar(static_cast<unsigned char>(p.zeile[i])));
            unten += QStringLiteral("<td align='center' bgcolor='%1' style='%2'>%3</td>")
                         .arg(farbe, kMono, utf8(p.codes[i]));
        }
        text += QStringLiteral("<table cellspacing='2' cellpadding='4'><tr>") + oben +
                QStringLiteral("</tr><tr>") + unten + QStringLiteral("</tr></table>");
    }

    if (index >= 1) {
        text += QStringLiteral("<h3>Gruppen zu 8 Bits (Füllbits rot)</h3>"
                               "<table cellspacing='6' cellpadding='3'>");
        for (std::size_t j = 0; j < p.gruppen.size(); ++j) {
            if (j % kGruppenJeZeile == 0)
                text += QStringLiteral("<tr>");
            const TPackGruppe& g = p.gruppen[j];
            const bool aktuell = s.art == TPackSchritt::Art::Gruppe && s.gruppe == j;
            const std::size_t code = 8 - g.padBits;
            text += QStringLiteral("<td bgcolor='%1' style='%2'><small>%3:</small> %4<span "
                                   "style='color:#c01010'><u>%5</u></span></td>")
                        .arg(aktuell ? QStringLiteral("#ffe099") : QStringLiteral("#f0f0f0"), kMono)
                        .arg(g.nummer)
                        .arg(utf8(g.bits.substr(0, code)), utf8(g.bits.substr(code)));
            if (j % kGruppenJeZeile == kGruppenJeZeile - 1 || j + 1 == p.gruppen.size())
                text += QStringLiteral("</tr>");
        }
        text += QStringLiteral("</table>");
    }

    const std::size_t bisGruppe = s.art == TPackSchritt::Art::Gruppe     ? s.gruppe + 1
                                  : s.art == TPackSchritt::Art::Ergebnis ? p.gruppen.size()
                                                                         : 0;
    if (bisGruppe > 0) {
        text += QStringLiteral(
            "<h3>Jede Gruppe als Zahl</h3><table cellspacing='0' cellpadding='4' border='1'>"
            "<tr><th>Gruppe</th><th>binär</th><th>dezimal</th><th>hex</th>"
            "<th>in die gepackte Zeile</th><th>in die Positionszeile</th></tr>");
        for (std::size_t j = 0; j < bisGruppe; ++j) {
            const TPackGruppe& g = p.gruppen[j];
            const bool aktuell = s.art == TPackSchritt::Art::Gruppe && s.gruppe == j;
            const QString gepackt =
                g.wert != 0
                    ? QStringLiteral("„%1“").arg(sichtbar(static_cast<unsigned char>(g.wert)))
                    : QStringLiteral("—");
            const QString position =
                g.wert != 0       ? QString()
                : g.nummer <= 255 ? QStringLiteral("Nummer %1 → Zeichen mit Code %1: „%2“")
                                        .arg(g.nummer)
                                        .arg(sichtbar(static_cast<unsigned char>(g.nummer)))
                                  : QStringLiteral("Nummer %1 passt in kein Zeichen").arg(g.nummer);
            text += QStringLiteral("<tr%1><td align='right'>%2</td><td style='%3'>%4</td>"
                                   "<td align='right'>%5</td><td>%6</td><td "
                                   "align='center'>%7</td><td>%8</td></tr>")
                        .arg(aktuell ? QStringLiteral(" bgcolor='#ffe099'") : QString())
                        .arg(g.nummer)
                        .arg(kMono, utf8(g.bits))
                        .arg(g.wert)
                        .arg(utf8(hexZahl(g.wert)), gepackt, position);
        }
        text += QStringLiteral("</table>");
    }

    if (s.art == TPackSchritt::Art::Ergebnis && !p.zuVieleGruppen) {
        const std::string daten = p.gepackt.substr(0, p.gepackt.size() - 1);
        text +=
            QStringLiteral("<h3>So schreibt das Programm das Paar</h3>"
                           "<p>Gepackte Zeile: <span style='%1 font-size:%2pt'>%3"
                           "<span style='color:#c01010'><b>%4</b></span></span>"
                           " &nbsp; (Zeichen der Gruppen, dann die Füllziffer)</p>"
                           "<p>Positionszeile: <span style='%1 font-size:%2pt'>%5</span>"
                           " &nbsp; (Codes: %6)</p>")
                .arg(kMono)
                .arg(kSchriftPunkte + 3)
                .arg(sichtbar(daten), QString::number(p.pad),
                     p.positionen.empty() ? QStringLiteral("(leer)") : sichtbar(p.positionen), [&] {
                         QStringList codes;
                         for (const char c : p.positionen)
                             codes << QString::number(static_cast<unsigned char>(c));
                         return codes.isEmpty() ? QStringLiteral("keine")
                                                : codes.join(QStringLiteral(", "));
                     }());
    }
    bildPacken_->setHtml(seite(text));
    if (s.art == TPackSchritt::Art::Gruppe || s.art == TPackSchritt::Art::Ergebnis)
        bildPacken_->moveCursor(QTextCursor::End);
}

// ------------------------------------------------------------- Dekodieren

void FormSchritte::zeigeDekodieren(std::size_t index) {
    const TDekodierung& d = dekodierung_;
    const TDekodierSchritt& s = d.schritte.at(index);
    using Art = TDekodierSchritt::Art;
    titelDekodieren_->setText(utf8(s.titel));
    markiereZeile(pseudocodeDekodieren_, s.pseudocodeZeile);
    erklaerungDekodieren_->setHtml(
        seite(QStringLiteral("<p>") + html(s.erklaerung) + QStringLiteral("</p>")));

    QString text = QStringLiteral("<p>Gepackte Zeile: <span style='%1'>").arg(kMono);
    if (!d.gepackt.empty()) {
        text += sichtbar(d.gepackt.substr(0, d.gepackt.size() - 1));
        const bool pad = s.art == Art::Pad;
        text += QStringLiteral("<span style='color:#c01010'>%1%2%3</span>")
                    .arg(pad ? QStringLiteral("<b><u>") : QString(),
                         sichtbar(d.gepackt.substr(d.gepackt.size() - 1)),
                         pad ? QStringLiteral("</u></b>") : QString());
    }
    text +=
        QStringLiteral("</span> &nbsp; Positionszeile: <span style='%1'>%2</span></p>")
            .arg(kMono, d.positionen.empty() ? QStringLiteral("(leer)") : sichtbar(d.positionen));
    // Bits in groups of eight; runs of one style share one span, so that
    // long lines stay quick to show.
    const auto gruppenText = [](const std::string& bits, const auto& stil) {
        QString t;
        QString offen;
        for (std::size_t i = 0; i < bits.size(); ++i) {
            const QString f = stil(i);
            if (f != offen) {
                if (!offen.isEmpty())
                    t += QStringLiteral("</span>");
                if (!f.isEmpty())
                    t += QStringLiteral("<span style='%1'>").arg(f);
                offen = f;
            }
            if (i > 0 && i % 8 == 0)
                t += QLatin1Char(' ');
            t += QLatin1Char(bits[i]);
        }
        if (!offen.isEmpty())
            t += QStringLiteral("</span>");
        return t;
    };
    if (s.art == Art::Erweitern) {
        text += QStringLiteral("<table cellspacing='6' cellpadding='3'><tr>");
        for (std::size_t i = 0; i + 1 < d.gepackt.size(); ++i) {
            const auto c = static_cast<unsigned char>(d.gepackt[i]);
            text += QStringLiteral("<td align='center' bgcolor='#f0f0f0'>„%1“ = %2<br><span "
                                   "style='%3'>%4</span></td>")
                        .arg(sichtbar(c))
                        .arg(c)
                        .arg(kMono, utf8(Tkomprimierung::zahlZuBinaer(c)));
            if (i % kGruppenJeZeile == kGruppenJeZeile - 1)
                text += QStringLiteral("</tr><tr>");
        }
        text += QStringLiteral("</tr></table>");
    } else if (s.art == Art::Nullgruppen) {
        // The groups that came back from the positions line.
        std::vector<bool> eingesetzt(d.bitsMitNullgruppen.size() / 8, false);
        for (const char ch : d.positionen) {
            const auto k = static_cast<std::size_t>(static_cast<unsigned char>(ch));
            if (k >= 1 && k - 1 < eingesetzt.size())
                eingesetzt[k - 1] = true;
        }
        text += QStringLiteral("<p style='%1'>").arg(kMono) +
                gruppenText(d.bitsMitNullgruppen,
                            [&](std::size_t i) {
                                return eingesetzt[i / 8]
                                           ? QStringLiteral("color:#1e883c;font-weight:bold")
                                           : QString();
                            }) +
                QStringLiteral("</p>");
    } else if (s.art == Art::PadEntfernen) {
        text += QStringLiteral("<p style='%1'>").arg(kMono) +
                gruppenText(d.bitsMitNullgruppen,
                            [&](std::size_t i) {
                                return i >= d.bitZahl
                                           ? QStringLiteral("color:#c01010;text-decoration:"
                                                            "line-through")
                                           : QString();
                            }) +
                QStringLiteral("</p>");
    } else if (s.art != Art::Pad && s.art != Art::Fehler) {
        // The walk: bits read grey, the current code orange, the rest black.
        const std::size_t codeAnfang = s.bitPos - std::min(s.bitPos, s.pfad.size());
        text += QStringLiteral("<p style='%1'>").arg(kMono) +
                gruppenText(d.bitsMitNullgruppen.substr(0, d.bitZahl),
                            [&](std::size_t i) {
                                if (i >= s.bitPos)
                                    return QString();
                                if (i >= codeAnfang)
                                    return QStringLiteral("color:#d9480f;font-weight:bold;"
                                                          "text-decoration:underline");
                                return QStringLiteral("color:#9aa0a6");
                            }) +
                QStringLiteral("</p>");
        text += QStringLiteral("<p>Ausgabe: <span style='%1 font-size:%2pt'><b>%3</b></span></p>")
                    .arg(kMono)
                    .arg(kSchriftPunkte + 3)
                    .arg(sichtbar(d.ausgabe.substr(0, s.ausgabeLaenge)));
    }
    bitsDekodieren_->setHtml(seite(text));

    // The tree with the current path.
    szeneDekodieren_->clear();
    if (lageDekodieren_.knoten.empty()) {
        auto* leer = szeneDekodieren_->addSimpleText(QStringLiteral("Kein Codebaum"),
                                                     baumSchrift(14, false));
        leer->setBrush(kTinte);
    } else {
        TBaumBild bild = zeichne(szeneDekodieren_, lageDekodieren_, true);
        // The node reached by the path; a missing child leaves its parent.
        std::string pfad = s.pfad;
        if (s.fehlendesKind && !pfad.empty())
            pfad.pop_back();
        for (std::size_t i = 0; i < lageDekodieren_.knoten.size(); ++i) {
            if (!pfad.empty() && pfadCode(lageDekodieren_, i) == pfad) {
                const QColor farbe = s.fehlendesKind         ? kFehlt
                                     : s.art == Art::Zeichen ? kGenommen
                                                             : kHervor;
                markierePfad(bild, lageDekodieren_, static_cast<int>(i), farbe);
                break;
            }
        }
        if (s.art == Art::Bit || s.art == Art::Zeichen || s.art == Art::Fertig)
            markiere(bild, 0, s.fehlendesKind ? kFehlt : kHervor);
    }
    einpassen(ansichtDekodieren_, szeneDekodieren_->itemsBoundingRect().adjusted(-10, -10, 10, 10));
}
