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
#include <optional>
#include <stdexcept>
#include <utility>

namespace arbeitsblatt {

namespace {

// Readable on paper at arm's length; titles stand out by size and weight.
// The key is for the teacher and may be set smaller.
constexpr double kTextPunkte = 10.5;
constexpr double kLoesungPunkte = 9.5;
constexpr double kTitelPunkte = 12.5;
constexpr double kKopfPunkte = 17;
constexpr double kFussPunkte = 8;
// Handwriting needs more room than print: a ruled line, and a cell to
// write a code word in, are about 8 mm high.
constexpr double kLinienAbstand = 22;
constexpr double kSchreibzellePunkte = 14;
constexpr double kSchreibzelleBreite = 72;
// Lengths in HTML are pixels at 96 dpi, whatever the device.
constexpr double kHtmlPixelJePunkt = 96.0 / 72.0;
// Between rows of a section, beside each other, and between sections.
constexpr double kZeilenAbstand = 6;
constexpr double kLuecke = 10;
constexpr double kAbschnittAbstand = 12;
// A tree is drawn at most at four fifths of its size on screen, where one
// scene pixel is three quarters of a point; in the key at half of it.
constexpr double kBaumPunkteJePixel = 0.8 * 0.75;
constexpr double kLoesungBaumPunkteJePixel = 0.5 * 0.75;

QFont schrift(double punkte, bool fett = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkte);
    // Without ligatures: "ff" stays two letters in the text a reader copies.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setBold(fett);
    return f;
}

QFont festeSchrift(double punkte, bool fett = false) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// A piece of a section: its natural size in device pixels, and how it
// draws itself into a rectangle. A stretching piece takes what its row
// leaves, at least its natural width.
struct TBlock {
    double breite = 0;
    double hoehe = 0;
    bool dehnbar = false;
    std::function<void(QPainter&, QRectF)> zeichne;
};

// A row of a section: pieces side by side, drawn at a height.
struct TZeile {
    double hoehe = 0;
    std::function<void(QPainter&, double)> zeichne;
};

// The measures of one page and how a section is set on it.
struct TMass {
    double dpi = 72;
    double breite = 0;
    double hoehe = 0;
    QPaintDevice* geraet = nullptr;
    double pt(double punkte) const { return punkte * dpi / 72.0; }
};

// ------------------------------------------------------------- text

std::shared_ptr<QTextDocument> dokument(const TMass& m, const QString& inhalt, double punkte) {
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(m.geraet);
    doc->setDefaultFont(schrift(punkte));
    doc->setDocumentMargin(0);
    QTextOption umbruch;
    // Long bit strings break anywhere rather than run off the page.
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(umbruch);
    doc->setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; } "
                                             "th, td { border: 1px solid black; }"));
    doc->setHtml(inhalt);
    doc->setTextWidth(m.breite);
    return doc;
}

// A block of HTML as wide as its content needs, at most the page's width
// or the width given.
TBlock htmlBlock(const TMass& m, const QString& inhalt, double punkte, double hoechstens = 0) {
    auto doc = dokument(m, inhalt, punkte);
    if (hoechstens > 0)
        doc->setTextWidth(std::min(hoechstens, m.breite));
    const double breite = std::min(m.breite, std::ceil(doc->idealWidth()) + 1);
    doc->setTextWidth(breite);
    return {breite, doc->size().height(), false, [doc](QPainter& maler, QRectF r) {
                maler.save();
                maler.translate(r.topLeft());
                doc->drawContents(&maler);
                maler.restore();
            }};
}

QString absatzHtml(const TBlattAbsatz& a) {
    const QString text = schritte::html(a.text);
    const QString rand = QStringLiteral("margin-top:0; margin-bottom:3px;");
    if (a.festeBreite)
        return QStringLiteral("<p style='%1 %2'>%3</p>").arg(rand, schritte::mono(), text);
    return QStringLiteral("<p style='%1'>%2</p>").arg(rand, text);
}

// Code words and bits in fixed width, so that they compare column by
// column; the characters in bold.
std::vector<bool> bitSpalten(const TBlattTabelle& t) {
    std::vector<bool> bits;
    for (const std::string& spalte : t.spalten)
        bits.push_back(spalte == spalteCodewort() || spalte == spalteBits());
    return bits;
}

QString zelle(const std::string& inhalt, bool bits, bool zeichen) {
    // An empty cell is for writing in: wide, with room for a hand. Every
    // cell of a row has the same height, so the rows line up.
    if (inhalt.empty())
        return QStringLiteral("<td width='%1'><span style='font-size:%2pt'>&nbsp;</span></td>")
            .arg(std::round(kSchreibzelleBreite * kHtmlPixelJePunkt))
            .arg(kSchreibzellePunkte);
    const QString text = schritte::html(inhalt);
    if (bits)
        return QStringLiteral("<td style='%1'>%2</td>").arg(schritte::mono(), text);
    if (zeichen)
        return QStringLiteral("<td><b>%1</b></td>").arg(text);
    return QStringLiteral("<td>%1</td>").arg(text);
}

QString tabellenHtml(const TBlattTabelle& t) {
    QString h = QStringLiteral("<table border='1' cellspacing='0' cellpadding='1'><tr>");
    for (const std::string& spalte : t.spalten)
        h += QStringLiteral("<th align='left'>%1</th>").arg(schritte::html(spalte));
    h += QStringLiteral("</tr>");
    const std::vector<bool> bits = bitSpalten(t);
    for (const auto& zeile : t.zeilen) {
        h += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < zeile.size(); ++i)
            h += zelle(zeile[i], i < bits.size() && bits[i], i == 0);
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

// The table turned on its side, columns von..bis of the rows: one line
// per column of the original, captions first. A key with a table of
// every character takes two lines instead of a column down the page.
QString querHtml(const TBlattTabelle& t, std::size_t von, std::size_t bis) {
    QString h = QStringLiteral("<table border='1' cellspacing='0' cellpadding='1'>");
    const std::vector<bool> bits = bitSpalten(t);
    for (std::size_t s = 0; s < t.spalten.size(); ++s) {
        h += QStringLiteral("<tr><th align='left'>%1</th>").arg(schritte::html(t.spalten[s]));
        for (std::size_t z = von; z < bis; ++z)
            h += zelle(s < t.zeilen[z].size() ? t.zeilen[z][s] : std::string(),
                       s < bits.size() && bits[s], s == 0);
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

// Stacks blocks one above the other, as wide as the widest.
TBlock stapel(const TMass& m, std::vector<TBlock> teile, double abstand) {
    TBlock b;
    for (const TBlock& t : teile) {
        b.breite = std::max(b.breite, t.breite);
        b.hoehe += t.hoehe;
        b.dehnbar = b.dehnbar || t.dehnbar;
    }
    b.hoehe += abstand * static_cast<double>(teile.size() > 0 ? teile.size() - 1 : 0);
    b.breite = std::min(b.breite, m.breite);
    b.zeichne = [teile = std::move(teile), abstand](QPainter& maler, QRectF r) {
        double y = r.top();
        for (const TBlock& t : teile) {
            t.zeichne(maler, QRectF(r.left(), y, t.dehnbar ? r.width() : t.breite, t.hoehe));
            y += t.hoehe + abstand;
        }
    };
    return b;
}

TBlock tabellenBlock(const TMass& m, const TBlattTabelle& t, double punkte, bool quer) {
    if (!quer || t.zeilen.empty())
        return htmlBlock(m, tabellenHtml(t), punkte);
    // As many columns to a line as fit; the rest in further lines.
    for (std::size_t je = t.zeilen.size(); je >= 1; --je) {
        std::vector<TBlock> baender;
        bool passt = true;
        for (std::size_t von = 0; von < t.zeilen.size() && passt; von += je) {
            baender.push_back(
                htmlBlock(m, querHtml(t, von, std::min(t.zeilen.size(), von + je)), punkte));
            passt = baender.back().breite < m.breite;
        }
        if (passt || je == 1)
            return stapel(m, std::move(baender), m.pt(4));
    }
    return htmlBlock(m, tabellenHtml(t), punkte);
}

// ------------------------------------------------------------- trees

TBlock baumBlock(const TMass& m, const TBlattBaum& b, bool loesung) {
    QGraphicsScene szene;
    const TBaumLage lage = baumLage(b.baum);
    baumbild::zeichne(&szene, b.baum, lage, b.haeufigkeiten);
    schwarzWeiss(szene);
    const QRectF quelle = baumbild::rahmen(lage);
    // Recorded as a picture, whose text keeps its size to the shapes on
    // a device of any resolution.
    auto bild = std::make_shared<QPicture>();
    {
        QPainter maler(bild.get());
        maler.setRenderHint(QPainter::Antialiasing);
        szene.render(&maler, QRectF(QPointF(0, 0), quelle.size()), quelle);
    }
    // A large tree leaves room beside it for the table that goes with it,
    // and below it for the rest of its task.
    const double massstab = std::min(
        {m.pt(loesung ? kLoesungBaumPunkteJePixel : kBaumPunkteJePixel),
         m.breite * 0.5 / quelle.width(), m.hoehe * (loesung ? 0.22 : 0.28) / quelle.height()});
    return {quelle.width() * massstab, quelle.height() * massstab, false,
            [bild, massstab](QPainter& maler, QRectF r) {
                maler.save();
                maler.translate(r.topLeft());
                // drawPicture itself scales from the picture's resolution
                // to the device's.
                const double dpi = maler.device()->logicalDpiX();
                maler.scale(massstab * bild->logicalDpiX() / dpi,
                            massstab * bild->logicalDpiY() / dpi);
                maler.drawPicture(0, 0, *bild);
                maler.restore();
            }};
}

// Room for a tree drawn by hand, as high as a tree of so many leaves
// needs, and as wide as its row leaves.
TBlock baumPlatzBlock(const TMass& m, const TBlattBaumPlatz& p) {
    const double hoehe = m.pt(std::clamp(40.0 + 18.0 * p.blaetter, 110.0, 280.0));
    const QString text = QString::fromStdString(p.beschriftung);
    const double rand = m.pt(5);
    const QFont f = schrift(kTextPunkte - 2);
    const double breite = QFontMetricsF(f, m.geraet).horizontalAdvance(text) + 2 * rand;
    return {std::max(breite, m.pt(170)), hoehe, true, [=](QPainter& maler, QRectF r) {
                maler.save();
                maler.setPen(QPen(Qt::black, m.pt(0.6), Qt::DashLine));
                maler.setBrush(Qt::NoBrush);
                maler.drawRect(r);
                maler.setFont(f);
                maler.setPen(Qt::black);
                maler.drawText(r.adjusted(rand, rand, -rand, -rand), Qt::AlignLeft | Qt::AlignTop,
                               text);
                maler.restore();
            }};
}

// The caption, then a line to write on; more lines below it.
TBlock schreibraumBlock(const TMass& m, const TBlattSchreibraum& s) {
    const QString text = QString::fromStdString(s.beschriftung);
    const double zeile = m.pt(kLinienAbstand);
    const QFont f = schrift(kTextPunkte);
    const QFontMetricsF mass(f, m.geraet);
    const double textBreite = mass.horizontalAdvance(text) + mass.averageCharWidth();
    return {textBreite + m.pt(40), zeile * std::max(1, s.zeilen), true,
            [=, zeilen = s.zeilen](QPainter& maler, QRectF r) {
                maler.save();
                maler.setFont(f);
                maler.setPen(Qt::black);
                const double unten = r.top() + zeile - m.pt(5);
                maler.drawText(QPointF(r.left(), unten - m.pt(2)), text);
                maler.setPen(QPen(Qt::black, m.pt(0.5)));
                maler.drawLine(QPointF(r.left() + textBreite, unten), QPointF(r.right(), unten));
                for (int i = 1; i < zeilen; ++i)
                    maler.drawLine(QPointF(r.left(), unten + i * zeile),
                                   QPointF(r.right(), unten + i * zeile));
                maler.restore();
            }};
}

// ------------------------------------------------------------- sections

// A section's title in one line; a task's code stands on the right, so
// that it is found at a glance on task and solution pages alike. A title
// too long for its line is set smaller until it fits.
TBlock titelBlock(const TMass& m, const TBlattAbschnitt& a) {
    const bool gross =
        a.art == TBlattAbschnitt::Art::Kopf || a.art == TBlattAbschnitt::Art::Loesungen;
    const bool loesung = a.art == TBlattAbschnitt::Art::Loesung;
    double punkte = gross ? kKopfPunkte : loesung ? kLoesungPunkte + 1 : kTitelPunkte;
    const QString titel = QString::fromStdString(a.titel);
    const QString code = a.code.empty() ? QString() : QString::fromStdString(blattCode(a.code));
    const QFont codeSchrift = festeSchrift(loesung ? kLoesungPunkte : kTextPunkte, true);
    const double codeBreite =
        code.isEmpty() ? 0 : QFontMetricsF(codeSchrift, m.geraet).horizontalAdvance(code);
    QFont f = schrift(punkte, true);
    const double platz = m.breite - codeBreite - (code.isEmpty() ? 0 : m.pt(12));
    while (punkte > 7 && QFontMetricsF(f, m.geraet).horizontalAdvance(titel) > platz) {
        punkte -= 0.5;
        f = schrift(punkte, true);
    }
    const QFontMetricsF mass(f, m.geraet);
    const double zeile = mass.height();
    const double linie = m.pt(loesung ? 2 : 4);
    return {m.breite, zeile + linie, false, [=](QPainter& maler, QRectF r) {
                maler.save();
                maler.setPen(Qt::black);
                maler.setFont(f);
                const QRectF textZeile(r.left(), r.top(), r.width(), zeile);
                maler.drawText(textZeile, Qt::AlignLeft | Qt::AlignVCenter, titel);
                if (!code.isEmpty()) {
                    maler.setFont(codeSchrift);
                    maler.drawText(textZeile, Qt::AlignRight | Qt::AlignVCenter, code);
                }
                maler.setPen(QPen(Qt::black, m.pt(loesung ? 0.5 : 1)));
                const double y = r.top() + zeile + linie / 2;
                maler.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
                maler.restore();
            }};
}

// Rows of pieces: each piece goes beside the one before while the row has
// room, else into a new row; stretching pieces share what is left.
std::vector<TZeile> reihen(const TMass& m, const std::vector<TBlock>& bloecke) {
    std::vector<TZeile> zeilen;
    const double luecke = m.pt(kLuecke);
    std::vector<TBlock> reihe;
    double belegt = 0;
    const auto schliesse = [&] {
        if (reihe.empty())
            return;
        double hoehe = 0;
        int dehnbare = 0;
        for (const TBlock& b : reihe) {
            hoehe = std::max(hoehe, b.hoehe);
            dehnbare += b.dehnbar;
        }
        const double rest = std::max(0.0, m.breite - belegt);
        zeilen.push_back(
            {hoehe, [teile = std::move(reihe), rest, dehnbare, luecke](QPainter& maler, double y) {
                 double x = 0;
                 for (const TBlock& b : teile) {
                     const double breite = b.breite + (b.dehnbar ? rest / dehnbare : 0);
                     b.zeichne(maler, QRectF(x, y, breite, b.hoehe));
                     x += breite + luecke;
                 }
             }});
        reihe.clear();
        belegt = 0;
    };
    for (const TBlock& b : bloecke) {
        const double dazu = (reihe.empty() ? 0 : luecke) + b.breite;
        if (!reihe.empty() && belegt + dazu > m.breite)
            schliesse();
        belegt += (reihe.empty() ? 0 : luecke) + b.breite;
        reihe.push_back(b);
    }
    schliesse();
    return zeilen;
}

// The pieces of a section in reading order. Paragraphs in a row are one
// block, set like lines of one text; ruled lines in a row are one block;
// a short caption stands above what it introduces.
std::vector<TBlock> bloecke(const TMass& m, const TBlattAbschnitt& a) {
    const bool loesung =
        a.art == TBlattAbschnitt::Art::Loesung || a.art == TBlattAbschnitt::Art::Loesungen;
    const double punkte = loesung ? kLoesungPunkte : kTextPunkte;
    // A paragraph longer than this is a statement that takes the width of
    // the page; shorter ones in a row are a column of lines.
    const double kurz = m.breite * 0.6;
    struct TTeilstueck {
        TBlock block;
        int absaetze = 0; // a run of short paragraphs: how many
        QString html;     // of the paragraphs
    };
    std::vector<TTeilstueck> teile;
    QString absaetze;
    int anzahl = 0;
    std::vector<TBlock> linien;
    const auto schliesseAbsaetze = [&] {
        if (anzahl > 0)
            teile.push_back({htmlBlock(m, absaetze, punkte), anzahl, std::exchange(absaetze, {})});
        anzahl = 0;
    };
    const auto schliesseLinien = [&] {
        if (!linien.empty())
            teile.push_back({stapel(m, std::exchange(linien, {}), m.pt(1)), 0, {}});
    };
    // The head's name and date stand side by side.
    const bool linienStapeln = a.art != TBlattAbschnitt::Art::Kopf;
    for (const TBlattBaustein& b : a.bausteine) {
        if (const auto* p = std::get_if<TBlattAbsatz>(&b)) {
            schliesseLinien();
            const QString html = absatzHtml(*p);
            TBlock allein = htmlBlock(m, html, punkte);
            if (allein.breite > kurz) {
                schliesseAbsaetze();
                teile.push_back({std::move(allein), 0, html});
                continue;
            }
            absaetze += html;
            ++anzahl;
            continue;
        }
        schliesseAbsaetze();
        if (const auto* s = std::get_if<TBlattSchreibraum>(&b); s && linienStapeln) {
            linien.push_back(schreibraumBlock(m, *s));
            continue;
        }
        schliesseLinien();
        std::visit(
            [&](const auto& teil) {
                using B = std::decay_t<decltype(teil)>;
                if constexpr (std::is_same_v<B, TBlattTabelle>)
                    teile.push_back({tabellenBlock(m, teil, punkte, loesung), 0, {}});
                else if constexpr (std::is_same_v<B, TBlattBaum>)
                    teile.push_back({baumBlock(m, teil, loesung), 0, {}});
                else if constexpr (std::is_same_v<B, TBlattBaumPlatz>)
                    teile.push_back({baumPlatzBlock(m, teil), 0, {}});
                else if constexpr (std::is_same_v<B, TBlattSchreibraum>)
                    teile.push_back({schreibraumBlock(m, teil), 0, {}});
            },
            b);
    }
    schliesseAbsaetze();
    schliesseLinien();

    std::vector<TBlock> ergebnis;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // A caption of one line stands above the table or lines it names.
        const bool ueberschrift = teile[i].absaetze == 1 && i + 1 < teile.size() &&
                                  teile[i + 1].absaetze == 0 &&
                                  teile[i + 1].block.breite < m.breite;
        if (ueberschrift) {
            // A caption wider than what it names wraps to its width.
            TBlock titel = teile[i].block;
            if (titel.breite > teile[i + 1].block.breite)
                titel = htmlBlock(m, teile[i].html, punkte,
                                  std::max(teile[i + 1].block.breite, m.pt(110)));
            ergebnis.push_back(stapel(m, {titel, teile[i + 1].block}, m.pt(2)));
            ++i;
        } else {
            ergebnis.push_back(teile[i].block);
        }
    }
    return ergebnis;
}

// A section as rows: its title fills the first, its pieces follow.
std::vector<TZeile> abschnittsZeilen(const TMass& m, const TBlattAbschnitt& a) {
    std::vector<TZeile> zeilen = reihen(m, {titelBlock(m, a)});
    const std::vector<TZeile> rest = reihen(m, bloecke(m, a));
    zeilen.insert(zeilen.end(), rest.begin(), rest.end());
    return zeilen;
}

// ------------------------------------------------------------- pages

class TSeiten {
  public:
    TSeiten(QPagedPaintDevice& geraet, QPainter& maler) : geraet_(geraet), maler_(maler) {
        mass_.dpi = geraet.logicalDpiY();
        mass_.geraet = &geraet;
        const QRect r = maler.viewport();
        mass_.breite = r.width();
        mass_.hoehe = r.height() - mass_.pt(kFussPunkte * 2.5);
    }

    const TMass& mass() const { return mass_; }
    int seiten() const { return gezeichnet_; }

    // A new part begins on a new page, with its own foot and page count.
    // The running head, when given, stands on its pages after the first.
    void beginneTeil(QString fuss, std::optional<TZeile> laufkopf) {
        // The page that ends keeps its own foot; the new one begins without
        // the old part's running head.
        laufkopf_.reset();
        if (seiteBegonnen_)
            neueSeite();
        fuss_ = std::move(fuss);
        laufkopf_ = std::move(laufkopf);
        seite_ = 1;
        y_ = 0;
        kopfY_ = 0;
        seiteBegonnen_ = true;
        if (gezeichnet_ == 0)
            gezeichnet_ = 1;
    }

    // Rows that belong together go on one page when they fit on one; a
    // page holds more than its running head before it ends.
    void setze(const std::vector<TZeile>& zeilen) {
        const double abstand = mass_.pt(kZeilenAbstand);
        double summe = 0;
        for (const TZeile& z : zeilen)
            summe += z.hoehe + abstand;
        summe -= abstand;
        const double davor = y_ > kopfY_ ? mass_.pt(kAbschnittAbstand) : 0;

        if (y_ > kopfY_ && y_ + davor + summe > mass_.hoehe)
            neueSeite();
        else
            y_ += davor;
        for (const TZeile& z : zeilen) {
            if (y_ > kopfY_ && y_ + z.hoehe > mass_.hoehe)
                neueSeite();
            z.zeichne(maler_, y_);
            y_ += z.hoehe + abstand;
        }
    }

    void ende() { fuss(); }

    // Runs before every page after the first.
    std::function<void()> vorNeuerSeite;

  private:
    void neueSeite() {
        if (vorNeuerSeite)
            vorNeuerSeite();
        fuss();
        geraet_.newPage();
        ++seite_;
        ++gezeichnet_;
        y_ = 0;
        kopfY_ = 0;
        if (laufkopf_) {
            laufkopf_->zeichne(maler_, 0);
            y_ = kopfY_ = laufkopf_->hoehe + mass_.pt(kAbschnittAbstand);
        }
    }

    void fuss() {
        maler_.save();
        maler_.setFont(schrift(kFussPunkte));
        maler_.setPen(Qt::black);
        const QRectF zeile(0, mass_.hoehe + mass_.pt(kFussPunkte), mass_.breite,
                           mass_.pt(kFussPunkte * 1.5));
        maler_.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, fuss_);
        maler_.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter,
                        QString::fromStdString(blattSeite(seite_)));
        maler_.restore();
    }

    QPagedPaintDevice& geraet_;
    QPainter& maler_;
    TMass mass_;
    QString fuss_;
    std::optional<TZeile> laufkopf_;
    double y_ = 0;
    double kopfY_ = 0; // where the page's own content begins
    int seite_ = 1;
    int gezeichnet_ = 0;
    bool seiteBegonnen_ = false;
};

// Name and date, on every task page after the first of a group.
TZeile laufkopf(const TMass& m, const TArbeitsblatt& blatt) {
    std::vector<TBlock> teile{schreibraumBlock(m, {blattName(), 1}),
                              schreibraumBlock(m, {blattDatum(), 1})};
    if (!blatt.gruppe.empty()) {
        teile.push_back(
            htmlBlock(m, QStringLiteral("<b>%1</b>").arg(schritte::html(blattGruppe(blatt.gruppe))),
                      kTextPunkte));
        teile.back().breite = std::min(teile.back().breite, m.pt(80));
    }
    return reihen(m, teile).front();
}

QString fussText(const TArbeitsblatt& blatt) {
    return QString::fromStdString(blatt.gruppe.empty() ? blattTitel()
                                                       : blattGruppenTitel(blatt.gruppe));
}

bool gehoertZu(TBlattAbschnitt::Art art, bool loesungen) {
    const bool istLoesung =
        art == TBlattAbschnitt::Art::Loesungen || art == TBlattAbschnitt::Art::Loesung;
    return istLoesung == loesungen;
}

// One part of a sheet: its tasks or its key. A head or a heading goes
// with the first section after it, so that no page holds it alone.
void setzeTeil(TSeiten& seiten, const TArbeitsblatt& blatt, bool loesungen,
               const std::function<void()>& gesetzt) {
    const TMass& m = seiten.mass();
    seiten.beginneTeil(fussText(blatt),
                       loesungen ? std::nullopt : std::optional<TZeile>(laufkopf(m, blatt)));
    std::vector<TZeile> offen;
    for (const TBlattAbschnitt& a : blatt.abschnitte) {
        if (!gehoertZu(a.art, loesungen))
            continue;
        std::vector<TZeile> zeilen = abschnittsZeilen(m, a);
        offen.insert(offen.end(), zeilen.begin(), zeilen.end());
        if (a.art == TBlattAbschnitt::Art::Kopf || a.art == TBlattAbschnitt::Art::Loesungen)
            continue;
        seiten.setze(offen);
        offen.clear();
        gesetzt();
    }
    if (!offen.empty())
        seiten.setze(offen);
}

// The sections that setzeTeil sets one by one, for the progress.
int abschnitteZuSetzen(const std::vector<TArbeitsblatt>& blaetter, TTeil teil) {
    int n = 0;
    for (const TArbeitsblatt& b : blaetter)
        for (const TBlattAbschnitt& a : b.abschnitte) {
            if (a.art == TBlattAbschnitt::Art::Kopf || a.art == TBlattAbschnitt::Art::Loesungen)
                continue;
            if ((teil != TTeil::Loesungen && gehoertZu(a.art, false)) ||
                (teil != TTeil::Aufgaben && gehoertZu(a.art, true)))
                ++n;
        }
    return n;
}

} // namespace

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

int zeichne(QPagedPaintDevice& geraet, const std::vector<TArbeitsblatt>& blaetter, TTeil teil,
            const TFortschritt& fortschritt) {
    const int gesamt = abschnitteZuSetzen(blaetter, teil);
    int fertig = 0;
    const auto weiter = [&] {
        if (fortschritt && !fortschritt(fertig, gesamt))
            throw EAbgebrochen();
    };
    weiter();
    QPainter maler(&geraet);
    if (!maler.isActive())
        throw std::runtime_error(QCoreApplication::translate("Arbeitsblatt",
                                                             "Der Drucker nimmt das Arbeitsblatt "
                                                             "nicht an.")
                                     .toStdString());
    maler.setRenderHint(QPainter::Antialiasing);
    TSeiten seiten(geraet, maler);
    seiten.vorNeuerSeite = weiter;
    const auto gesetzt = [&] {
        ++fertig;
        weiter();
    };
    if (teil != TTeil::Loesungen)
        for (const TArbeitsblatt& b : blaetter)
            setzeTeil(seiten, b, false, gesetzt);
    if (teil != TTeil::Aufgaben)
        for (const TArbeitsblatt& b : blaetter)
            setzeTeil(seiten, b, true, gesetzt);
    seiten.ende();
    return seiten.seiten();
}

int zeichne(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt) {
    return zeichne(geraet, std::vector<TArbeitsblatt>{blatt});
}

QByteArray pdf(const std::vector<TArbeitsblatt>& blaetter, TTeil teil,
               const TFortschritt& fortschritt) {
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
        schreiber.setPageMargins(QMarginsF(18, 14, 18, 10), QPageLayout::Millimeter);
        zeichne(schreiber, blaetter, teil, fortschritt);
    }
    puffer.close();
    return daten;
}

QByteArray pdf(const TArbeitsblatt& blatt) {
    return pdf(std::vector<TArbeitsblatt>{blatt});
}

std::vector<TPdfDatei> pdfDateien(const std::string& pfad,
                                  const std::vector<TArbeitsblatt>& blaetter,
                                  TLoesungsAblage ablage, const TFortschritt& fortschritt) {
    switch (ablage) {
    case TLoesungsAblage::Anhang:
        return {{pfad, pdf(blaetter, TTeil::Alles, fortschritt)}};
    case TLoesungsAblage::Getrennt: {
        // The key's sections count on from the tasks'.
        const int aufgaben = abschnitteZuSetzen(blaetter, TTeil::Aufgaben);
        const int gesamt = abschnitteZuSetzen(blaetter, TTeil::Alles);
        const auto teil = [&](int vorher) -> TFortschritt {
            if (!fortschritt)
                return {};
            return [&fortschritt, vorher, gesamt](int fertig, int) {
                return fortschritt(vorher + fertig, gesamt);
            };
        };
        std::vector<TPdfDatei> dateien;
        dateien.push_back({pfad, pdf(blaetter, TTeil::Aufgaben, teil(0))});
        dateien.push_back({loesungsDatei(pfad), pdf(blaetter, TTeil::Loesungen, teil(aufgaben))});
        return dateien;
    }
    case TLoesungsAblage::Keine:
        return {{pfad, pdf(blaetter, TTeil::Aufgaben, fortschritt)}};
    }
    return {};
}

void schreibePdf(const std::string& pfad, const TArbeitsblatt& blatt) {
    const QByteArray daten = pdf(blatt);
    platform::schreibeDatei(
        pfad, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
}

std::vector<std::string> schreibePdf(const std::string& pfad,
                                     const std::vector<TArbeitsblatt>& blaetter,
                                     TLoesungsAblage ablage) {
    const std::vector<TPdfDatei> dateien = pdfDateien(pfad, blaetter, ablage);
    std::vector<std::pair<std::string, std::string_view>> bytes;
    std::vector<std::string> pfade;
    for (const TPdfDatei& d : dateien) {
        bytes.emplace_back(d.pfad, std::string_view(d.daten.constData(),
                                                    static_cast<std::size_t>(d.daten.size())));
        pfade.push_back(d.pfad);
    }
    platform::schreibeDateien(bytes);
    return pfade;
}

} // namespace arbeitsblatt
