// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/schritte/SeiteAufbau.h"

#include "teaching/Baumlage.h"
#include "teaching/Texte.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace schritte;

// Shows the recorded construction of the code tree one step at a time. setze stores the recording
// and sets the number of steps, which leads straight to zeige for the first one. zeige rebuilds
// title, pseudocode line, scene and explanation from that one step, so steps can be shown in any
// order. zeichneArbeitsliste and aufbauHtml work from their arguments alone; the scene must be
// empty beforehand, as the row of subtrees starts at x = 0 each time.
void zeichneArbeitsliste(QGraphicsScene& szene, const TAufbauSchritt& schritt,
                         std::optional<unsigned char> markiert) {
    double x = 0;
    const QFont platzSchrift = baumbild::baumSchrift(12, true);
    for (std::size_t i = 0; i < schritt.arbeitsliste.size(); ++i) {
        const TCodebaum& baum = schritt.arbeitsliste[i];
        const TBaumLage lage = baumLage(baum);
        const QPointF ursprung(x, 30);
        baumbild::TBaumBild bild = baumbild::zeichne(&szene, baum, lage, true, ursprung);
        if (schritt.art != TAufbauSchritt::Art::Fertig) {
            // The number is the index plus one. The root is taken from formen.front(), so a
            // subtree in the list needs at least one node.
            auto* platz = szene.addSimpleText(QStringLiteral("%1.").arg(i + 1), platzSchrift);
            platz->setBrush(farben::kTinte);
            // Above the subtree's root.
            const QPointF wurzel = bild.formen.front()->pos();
            // Half the label's width to the left centres it over the root. The height is the same
            // for all subtrees, so the numbers stand in one row.
            platz->setPos(wurzel.x() - platz->boundingRect().width() / 2, ursprung.y() - 4);
        }
        // Compared as signed numbers, so a negative neu matches no subtree and nothing is marked.
        if (static_cast<int>(i) == schritt.neu) {
            baumbild::markiere(bild, 0, farben::kHervor);
            // Node 0 is the root, the new node; the nodes with parent 0 are the two it took.
            // Deeper nodes stay unmarked.
            for (std::size_t k = 1; k < lage.knoten.size(); ++k) {
                if (lage.knoten[k].eltern == 0)
                    baumbild::markiere(bild, k, farben::kGenommen);
            }
        }
        if (markiert)
            baumbild::markiereGewaehltesZeichen(bild, baum, lage, *markiert);
        // The right edge of this subtree is the left edge of the next.
        x = baumbild::rahmen(lage, ursprung).right();
    }
}

QString aufbauHtml(const TAufbau& aufbau, const TAufbauSchritt& schritt) {
    QString text = QStringLiteral("<p>") + html(erklaerung(schritt)) + QStringLiteral("</p>");
    // The legend uses the same two colours as the marks in zeichneArbeitsliste; change them
    // together.
    if (schritt.art == TAufbauSchritt::Art::Verbinden)
        text += QStringLiteral("<p><span style='color:%1'><b>■</b> der neue Knoten</span> &nbsp; "
                               "<span style='color:%2'><b>■</b> die beiden genommenen "
                               "Knoten</span></p>")
                    .arg(farben::kHervor.name(), farben::kGenommen.name());
    if (schritt.art == TAufbauSchritt::Art::Fertig) {
        // The codes come from the finished recording, not from the step.
        text += QStringLiteral("<table cellspacing='0' cellpadding='3' border='1'>"
                               "<tr><th>Zeichen</th><th>Häufigkeit</th><th>Codewort</th></tr>");
        for (const TCodeEintrag& e : aufbau.codes)
            text += QStringLiteral("<tr><td align='center'>%1</td><td align='right'>%2</td>"
                                   "<td style='%3'>%4</td></tr>")
                        .arg(sichtbar(e.zeichen))
                        .arg(e.haeufigkeit)
                        .arg(mono(), utf8(e.code));
        text += QStringLiteral("</table>");
    }
    return seite(text);
}

TSeiteAufbau::TSeiteAufbau(QWidget* parent) : TSchrittSeite(parent) {
    setObjectName(QStringLiteral("SeiteAufbau"));
    titel_ = titelEtikett(this, "TitelAufbau");
    szene_ = weisseSzene(this);
    ansicht_ = neueAnsicht(szene_, this, "BildAufbau");
    pseudocode_ = pseudocodeListe(this, "PseudocodeAufbau", pseudocodeAufbau());
    // The name must begin with "Erklaerung", since richteZugangEin looks for that.
    erklaerung_ = textFeld(this, "ErklaerungAufbau");
    inhalt()->addWidget(titel_);
    inhalt()->addWidget(
        nebenDemAlgorithmus(this, ansicht_, pseudocode_, erklaerung_, 2, 3, 680, 580), 1);
}

void TSeiteAufbau::setze(TAufbau aufbau) {
    // Must come before setAnzahl, which calls zeige at once and reads aufbau_.
    aufbau_ = std::move(aufbau);
    setAnzahl(aufbau_.schritte.size());
}

void TSeiteAufbau::zeige(std::size_t index) {
    const TAufbauSchritt& s = aufbau_.schritte.at(index);
    titel_->setText(utf8(titel(s)));
    markiereZeile(pseudocode_, static_cast<int>(s.zeile));
    // Deletes the items of the previous step; the page keeps no pointers to them.
    szene_->clear();
    zeichneArbeitsliste(*szene_, s, markiertesZeichen());
    // Comes after the drawing, as the fit depends on what the scene now holds.
    ansicht_->einpassenUmInhalt(10);
    erklaerung_->setHtml(aufbauHtml(aufbau_, s));
}
