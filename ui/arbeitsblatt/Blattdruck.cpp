// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arbeitsblatt/Blattdruck.h"

#include "platform/Dateistrom.h"
#include "practice/TexteBlatt.h"
#include "teaching/Baumlage.h"
#include "teaching/Texte.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QAbstractGraphicsShapeItem>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace arbeitsblatt {

namespace {

// Readable on paper at arm's length; titles stand out by size and weight.
constexpr double kTextPunkte = 12;
constexpr double kTitelPunkte = 15;
constexpr double kKopfPunkte = 19;
constexpr double kFussPunkte = 9;
// Handwriting needs more room than print.
constexpr double kLinienAbstand = 28;
constexpr double kAbstand = 8;
constexpr double kAbschnittAbstand = 22;
// A tree is drawn at most at four fifths of its size on screen, where one
// scene pixel is three quarters of a point.
constexpr double kBaumPunkteJePixel = 0.8 * 0.75;

QFont schrift(double punkte, bool fett = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkte);
    // Without ligatures: "ff" stays two letters in the text a reader copies.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setBold(fett);
    return f;
}

// A piece of a page: its height in device pixels, and how it draws itself
// with its top left corner at a point.
struct TBlock {
    double hoehe = 0;
    std::function<void(QPainter&, QPointF)> zeichne;
    // A title or a caption: it never ends a page.
    bool mitFolgendem = false;
};

class TSeiten {
  public:
    TSeiten(QPagedPaintDevice& geraet, QPainter& maler)
        : geraet_(geraet), maler_(maler), dpi_(geraet.logicalDpiY()) {
        const QRect r = maler.viewport();
        breite_ = r.width();
        hoehe_ = r.height() - pt(kFussPunkte * 2.5);
    }

    double pt(double punkte) const { return punkte * dpi_ / 72.0; }
    double breite() const { return breite_; }
    double hoehe() const { return hoehe_; }
    QPaintDevice* geraet() const { return &geraet_; }
    int seiten() const { return seite_; }

    // Blocks that belong together go on one page when they fit on one.
    void setze(const std::vector<TBlock>& bloecke, bool zusammen, double davor) {
        double summe = 0;
        for (const TBlock& b : bloecke)
            summe += b.hoehe + pt(kAbstand);
        if (y_ > 0)
            y_ += davor;
        if (zusammen && y_ > 0 && y_ + summe > hoehe_ && summe <= hoehe_)
            neueSeite();
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            // A title or caption stays with what follows it, down to the
            // first block that is neither.
            double mitNaechstem = 0;
            for (std::size_t j = i; j < bloecke.size(); ++j) {
                mitNaechstem += bloecke[j].hoehe + pt(kAbstand);
                if (!bloecke[j].mitFolgendem)
                    break;
            }
            mitNaechstem -= pt(kAbstand);
            if (y_ > 0 && y_ + mitNaechstem > hoehe_)
                neueSeite();
            bloecke[i].zeichne(maler_, QPointF(0, y_));
            y_ += bloecke[i].hoehe + pt(kAbstand);
        }
    }

    void neueSeite() {
        fuss();
        geraet_.newPage();
        ++seite_;
        y_ = 0;
    }

    void ende() { fuss(); }

  private:
    void fuss() {
        maler_.save();
        maler_.setFont(schrift(kFussPunkte));
        maler_.setPen(Qt::black);
        const QRectF zeile(0, hoehe_ + pt(kFussPunkte), breite_, pt(kFussPunkte * 1.5));
        maler_.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromStdString(blattTitel()));
        maler_.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter,
                        QString::fromStdString(blattSeite(seite_)));
        maler_.restore();
    }

    QPagedPaintDevice& geraet_;
    QPainter& maler_;
    double dpi_;
    double breite_ = 0, hoehe_ = 0;
    double y_ = 0;
    int seite_ = 1;
};

// ------------------------------------------------------------- text

std::shared_ptr<QTextDocument> dokument(const TSeiten& s, const QString& inhalt, double punkte) {
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(s.geraet());
    doc->setDefaultFont(schrift(punkte));
    doc->setDocumentMargin(0);
    QTextOption umbruch;
    // Long bit strings break anywhere rather than run off the page.
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(umbruch);
    doc->setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; } "
                                             "th, td { border: 1px solid black; }"));
    doc->setHtml(inhalt);
    doc->setTextWidth(s.breite());
    return doc;
}

TBlock htmlBlock(const TSeiten& s, const QString& inhalt, double punkte = kTextPunkte) {
    auto doc = dokument(s, inhalt, punkte);
    const double hoehe = doc->size().height();
    return {hoehe, [doc](QPainter& m, QPointF p) {
                m.save();
                m.translate(p);
                doc->drawContents(&m);
                m.restore();
            }};
}

QString absatzHtml(const TBlattAbsatz& a) {
    const QString text = schritte::html(a.text);
    const QString rand = QStringLiteral("margin-top:0; margin-bottom:4px;");
    if (a.festeBreite)
        return QStringLiteral("<p style='%1 %2'>%3</p>").arg(rand, schritte::mono(), text);
    return QStringLiteral("<p style='%1'>%2</p>").arg(rand, text);
}

QString tabellenHtml(const TBlattTabelle& t) {
    // Empty cells are for writing in: wide, with room for a hand.
    QString h = QStringLiteral("<table border='1' cellspacing='0' cellpadding='5'><tr>");
    for (const std::string& spalte : t.spalten)
        h += QStringLiteral("<th align='left'>%1</th>").arg(schritte::html(spalte));
    h += QStringLiteral("</tr>");
    // Code words and bits in fixed width, so that they compare column by
    // column; the characters in bold.
    std::vector<bool> bits;
    for (const std::string& spalte : t.spalten)
        bits.push_back(spalte == spalteCodewort() || spalte == spalteBits());
    for (const auto& zeile : t.zeilen) {
        h += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const QString inhalt = schritte::html(zeile[i]);
            if (zeile[i].empty())
                h += QStringLiteral("<td width='160'>&nbsp;<br>&nbsp;</td>");
            else if (i < bits.size() && bits[i])
                h += QStringLiteral("<td style='%1'>%2</td>").arg(schritte::mono(), inhalt);
            else if (i == 0)
                h += QStringLiteral("<td><b>%1</b></td>").arg(inhalt);
            else
                h += QStringLiteral("<td>%1</td>").arg(inhalt);
        }
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

// ------------------------------------------------------------- trees

// Black on white: leaves are cards and inner nodes ovals, so the drawing
// needs no colour to tell them apart.
void schwarzWeiss(QGraphicsScene& szene) {
    for (QGraphicsItem* item : szene.items()) {
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            text->setBrush(Qt::black);
            text->setPen(Qt::NoPen);
        } else if (auto* form = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
            form->setPen(QPen(Qt::black, 2));
            form->setBrush(Qt::white);
        } else if (auto* linie = dynamic_cast<QGraphicsLineItem*>(item)) {
            linie->setPen(QPen(Qt::black, 1.5));
        }
    }
}

TBlock baumBlock(const TSeiten& s, const TBlattBaum& b) {
    QGraphicsScene szene;
    const TBaumLage lage = baumLage(b.baum);
    baumbild::zeichne(&szene, b.baum, lage, b.haeufigkeiten);
    schwarzWeiss(szene);
    const QRectF quelle = baumbild::rahmen(lage);
    // Recorded as a picture, whose text keeps its size to the shapes on
    // a device of any resolution.
    auto bild = std::make_shared<QPicture>();
    {
        QPainter m(bild.get());
        m.setRenderHint(QPainter::Antialiasing);
        szene.render(&m, QRectF(QPointF(0, 0), quelle.size()), quelle);
    }
    // A deep tree keeps room for its title and the table beside it.
    const double massstab = std::min({s.pt(kBaumPunkteJePixel), s.breite() / quelle.width(),
                                      s.hoehe() * 0.55 / quelle.height()});
    const double breite = quelle.width() * massstab;
    const double links = (s.breite() - breite) / 2;
    return {quelle.height() * massstab, [bild, massstab, links](QPainter& m, QPointF p) {
                m.save();
                m.translate(p + QPointF(links, 0));
                // drawPicture itself scales from the picture's resolution
                // to the device's.
                const double dpi = m.device()->logicalDpiX();
                m.scale(massstab * bild->logicalDpiX() / dpi, massstab * bild->logicalDpiY() / dpi);
                m.drawPicture(0, 0, *bild);
                m.restore();
            }};
}

TBlock baumPlatzBlock(const TSeiten& s, const TBlattBaumPlatz& p) {
    const double hoehe = s.pt(std::min(90.0 + 18.0 * p.blaetter, 280.0));
    const QString text = QString::fromStdString(p.beschriftung);
    const double rand = s.pt(6);
    return {hoehe, [=, breite = s.breite()](QPainter& m, QPointF o) {
                m.save();
                m.setPen(QPen(Qt::black, s.pt(0.6), Qt::DashLine));
                m.setBrush(Qt::NoBrush);
                m.drawRect(QRectF(o, QSizeF(breite, hoehe)));
                m.setFont(schrift(kTextPunkte - 2));
                m.drawText(QRectF(o + QPointF(rand, rand), QSizeF(breite, hoehe)),
                           Qt::AlignLeft | Qt::AlignTop, text);
                m.restore();
            }};
}

// The caption, then a line to write on; more lines below it.
TBlock schreibraumBlock(const TSeiten& s, const TBlattSchreibraum& r) {
    const QString text = QString::fromStdString(r.beschriftung);
    const double zeile = s.pt(kLinienAbstand);
    const double hoehe = zeile * std::max(1, r.zeilen);
    return {hoehe, [=, breite = s.breite()](QPainter& m, QPointF o) {
                m.save();
                const QFont f = schrift(kTextPunkte);
                m.setFont(f);
                m.setPen(Qt::black);
                const QFontMetricsF mass(f, m.device());
                const double textBreite = mass.horizontalAdvance(text) + mass.averageCharWidth();
                const double unten = o.y() + zeile - s.pt(6);
                m.drawText(QPointF(o.x(), unten - s.pt(2)), text);
                m.setPen(QPen(Qt::black, s.pt(0.5)));
                m.drawLine(QPointF(o.x() + textBreite, unten), QPointF(o.x() + breite, unten));
                for (int i = 1; i < r.zeilen; ++i)
                    m.drawLine(QPointF(o.x(), unten + i * zeile),
                               QPointF(o.x() + breite, unten + i * zeile));
                m.restore();
            }};
}

TBlock block(const TSeiten& s, const TBlattBaustein& baustein) {
    return std::visit(
        [&](const auto& b) -> TBlock {
            using B = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<B, TBlattAbsatz>)
                return htmlBlock(s, absatzHtml(b));
            else if constexpr (std::is_same_v<B, TBlattTabelle>)
                return htmlBlock(s, tabellenHtml(b));
            else if constexpr (std::is_same_v<B, TBlattBaum>)
                return baumBlock(s, b);
            else if constexpr (std::is_same_v<B, TBlattBaumPlatz>)
                return baumPlatzBlock(s, b);
            else
                return schreibraumBlock(s, b);
        },
        baustein);
}

// A section's title; a task's code stands on the right, framed, so that it
// is found at a glance on task and solution pages alike.
TBlock titelBlock(const TSeiten& s, const TBlattAbschnitt& a) {
    const bool gross =
        a.art == TBlattAbschnitt::Art::Kopf || a.art == TBlattAbschnitt::Art::Loesungen;
    const double punkte = gross ? kKopfPunkte : kTitelPunkte;
    QString html = QStringLiteral("<table width='100%' cellspacing='0' cellpadding='0' "
                                  "style='border:none'><tr><td style='border:none'>"
                                  "<b>%1</b></td>")
                       .arg(schritte::html(a.titel));
    if (!a.code.empty())
        html += QStringLiteral("<td align='right' style='border:none'>"
                               "<span style='%1 font-size:%2pt'><b>%3</b></span></td>")
                    .arg(schritte::mono())
                    .arg(kTextPunkte)
                    .arg(schritte::html(blattCode(a.code)));
    html += QStringLiteral("</tr></table>");
    TBlock titel = htmlBlock(s, html, punkte);
    // A rule under the title.
    const double linie = s.pt(4);
    return {titel.hoehe + linie,
            [titel, linie, breite = s.breite()](QPainter& m, QPointF p) {
                titel.zeichne(m, p);
                m.save();
                m.setPen(QPen(Qt::black, linie / 4));
                const double y = p.y() + titel.hoehe + linie / 2;
                m.drawLine(QPointF(p.x(), y), QPointF(p.x() + breite, y));
                m.restore();
            },
            true};
}

} // namespace

int zeichne(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt) {
    QPainter maler(&geraet);
    if (!maler.isActive())
        throw std::runtime_error(QCoreApplication::translate("Arbeitsblatt",
                                                             "Der Drucker nimmt das Arbeitsblatt "
                                                             "nicht an.")
                                     .toStdString());
    maler.setRenderHint(QPainter::Antialiasing);
    TSeiten seiten(geraet, maler);
    bool ersterAbschnitt = true;
    for (const TBlattAbschnitt& a : blatt.abschnitte) {
        if (a.art == TBlattAbschnitt::Art::Loesungen && !ersterAbschnitt)
            seiten.neueSeite();
        std::vector<TBlock> bloecke{titelBlock(seiten, a)};
        // Paragraphs in a row are one block, set like lines of one text.
        QString absaetze;
        for (const TBlattBaustein& b : a.bausteine) {
            if (const auto* absatz = std::get_if<TBlattAbsatz>(&b)) {
                absaetze += absatzHtml(*absatz);
                continue;
            }
            if (!absaetze.isEmpty()) {
                bloecke.push_back(htmlBlock(seiten, std::exchange(absaetze, QString())));
                bloecke.back().mitFolgendem = true;
            }
            bloecke.push_back(block(seiten, b));
        }
        if (!absaetze.isEmpty())
            bloecke.push_back(htmlBlock(seiten, absaetze));
        // A task or solution of one page never breaks.
        seiten.setze(bloecke, a.art != TBlattAbschnitt::Art::Kopf, seiten.pt(kAbschnittAbstand));
        ersterAbschnitt = false;
    }
    seiten.ende();
    return seiten.seiten();
}

QByteArray pdf(const TArbeitsblatt& blatt) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(QString::fromStdString(blattTitel()));
        schreiber.setCreator(QStringLiteral("Bitwerk"));
        schreiber.setResolution(300);
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageOrientation(QPageLayout::Portrait);
        schreiber.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
        zeichne(schreiber, blatt);
    }
    puffer.close();
    return daten;
}

void schreibePdf(const std::string& pfad, const TArbeitsblatt& blatt) {
    const QByteArray daten = pdf(blatt);
    platform::schreibeDatei(
        pfad, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
}

} // namespace arbeitsblatt
