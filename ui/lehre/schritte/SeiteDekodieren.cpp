// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/schritte/SeiteDekodieren.h"

#include "teaching/Texte.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace schritte;

namespace {

// Shows how a pair of packed lines is decoded, as bits above and as a path in the code tree below.
// Choosing a pair leads to paarGewaehlt, which packs the input line again, decodes the result into
// a list of steps and passes their number to setAnzahl. zeige then renders one step from
// dekodierung_, baum_ and lage_, with dekodierBitsHtml for the bits and zeichneWeg for the tree.
// setze has to come first: it supplies the lines and codes, which the page holds only as pointers,
// so their owner must keep them alive.
constexpr std::size_t kGruppenJeZeile = 6;

using Art = TDekodierSchritt::Art;

QString absatz(const QString& inhalt) {
    return QStringLiteral("<p style='%1'>").arg(mono()) + inhalt + QStringLiteral("</p>");
}

} // namespace

// Asks stil for each bit and starts a new span only where the answer changes, so a run of equal
// bits shares one. An empty style means no span. No bits give an empty string.
QString bitGruppenHtml(const std::string& bits, const std::function<QString(std::size_t)>& stil) {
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
        // A blank goes before bits 8, 16 and so on. It comes after the change of span, so it takes
        // the style of the bit that follows it.
        if (i > 0 && i % 8 == 0)
            t += QLatin1Char(' ');
        t += QLatin1Char(bits[i]);
    }
    // The last span is still open if the bits end in a styled run.
    if (!offen.isEmpty())
        t += QStringLiteral("</span>");
    return t;
}

// The packed line and the positions line stand above every step; what follows depends on its kind.
// Pad and Fehler add nothing below, and for Pad the digit at the end of the packed line is
// emphasised instead.
QString dekodierBitsHtml(const TDekodierung& d, const TDekodierSchritt& s) {
    QString text =
        QStringLiteral("<p>Gepackte Zeile: <span style='%1'>").arg(mono()) +
        gepackteZeileHtml(d.gepackt,
                          s.art == Art::Pad ? TPadMarke::FettUnterstrichen : TPadMarke::Keine) +
        QStringLiteral("</span> &nbsp; Positionszeile: <span style='%1'>%2</span></p>")
            .arg(mono(), d.positionen.empty() ? QStringLiteral("(leer)") : sichtbar(d.positionen));
    if (s.art == Art::Erweitern) {
        text += QStringLiteral("<table cellspacing='6' cellpadding='3'><tr>");
        // Leaves out the last character, the pad digit: "ab3" gives cells for "a" and "b". Written
        // as i + 1 < size(), the test also holds for an empty line, where size() - 1 would wrap
        // around.
        for (std::size_t i = 0; i + 1 < d.gepackt.size(); ++i) {
            // Where char is signed, a byte from 128 up would otherwise be shown as a negative
            // number.
            const auto c = static_cast<unsigned char>(d.gepackt[i]);
            text += QStringLiteral("<td align='center' bgcolor='%1'>„%2“ = %3<br><span "
                                   "style='%4'>%5</span></td>")
                        .arg(farben::kGruppe.name(), sichtbar(c))
                        .arg(c)
                        .arg(mono(), utf8(Tkomprimierung::zahlZuBinaer(c)));
            if (i % kGruppenJeZeile == kGruppenJeZeile - 1)
                text += QStringLiteral("</tr><tr>");
        }
        text += QStringLiteral("</tr></table>");
    } else if (s.art == Art::Nullgruppen) {
        // The groups that came back from the positions line.
        std::vector<bool> eingesetzt(d.bitsMitNullgruppen.size() / 8, false);
        // A position counts groups from 1: the byte 3 sets flag 2, which stands for bits 16 to 23.
        // Zero and positions past the last group are passed over, and testing k >= 1 first keeps k
        // - 1 from wrapping.
        for (const char ch : d.positionen) {
            const auto k = static_cast<std::size_t>(static_cast<unsigned char>(ch));
            if (k >= 1 && k - 1 < eingesetzt.size())
                eingesetzt[k - 1] = true;
        }
        const QString stil =
            QStringLiteral("color:%1;font-weight:bold").arg(farben::kGenommen.name());
        text += absatz(bitGruppenHtml(d.bitsMitNullgruppen, [&](std::size_t i) {
            return eingesetzt[i / 8] ? stil : QString();
        }));
    } else if (s.art == Art::PadEntfernen) {
        const QString stil =
            QStringLiteral("color:%1;text-decoration:line-through").arg(farben::kFehlt.name());
        // Strikes out everything from bitZahl on: of 16 bits with bitZahl 13, the last three.
        text += absatz(bitGruppenHtml(d.bitsMitNullgruppen, [&](std::size_t i) {
            return i >= d.bitZahl ? stil : QString();
        }));
    } else if (s.art != Art::Pad && s.art != Art::Fehler) {
        // The walk: bits read grey, the current code orange, the rest black.
        const std::size_t codeAnfang = s.bitPos - std::min(s.bitPos, s.pfad.size());
        // The current code is the stretch of pfad.size() bits before bitPos. With bitPos 7 and a
        // path of 3, bits 0 to 3 are grey, 4 to 6 orange and the rest unstyled. The minimum above
        // keeps the start from falling below zero.
        const QString code = QStringLiteral("color:%1;font-weight:bold;text-decoration:underline")
                                 .arg(farben::kHervor.name());
        const QString gelesen = QStringLiteral("color:%1").arg(farben::kGelesen.name());
        text +=
            absatz(bitGruppenHtml(d.bitsMitNullgruppen.substr(0, d.bitZahl), [&](std::size_t i) {
                return i >= s.bitPos ? QString() : i >= codeAnfang ? code : gelesen;
            }));
        // The steps share the one finished output; ausgabeLaenge says how much of it exists at
        // this step.
        const QString ausgabe = sichtbar(std::string_view(d.ausgabe).substr(0, s.ausgabeLaenge));
        text += QStringLiteral("<p>Ausgabe: ") +
                grossMono(QStringLiteral("<b>%1</b>").arg(ausgabe)) + QStringLiteral("</p>");
    }
    return seite(text);
}

void zeichneWeg(QGraphicsScene& szene, const TCodebaum& baum, const TBaumLage& lage,
                const TDekodierSchritt& s, std::optional<unsigned char> markiert) {
    // Without nodes there is no root to mark further down, so a notice takes the tree's place.
    if (lage.knoten.empty()) {
        auto* leer =
            szene.addSimpleText(QStringLiteral("Kein Codebaum"), baumbild::baumSchrift(14, false));
        leer->setBrush(farben::kTinte);
        return;
    }
    baumbild::TBaumBild bild = baumbild::zeichne(&szene, baum, lage, true);
    if (markiert)
        baumbild::markiereGewaehltesZeichen(bild, baum, lage, *markiert);
    // The node reached by the path; a missing child leaves its parent.
    std::string pfad = s.pfad;
    // The last bit led nowhere: for the path "101" the node "10" is marked.
    if (s.fehlendesKind && !pfad.empty())
        pfad.pop_back();
    for (std::size_t i = 0; i < lage.knoten.size(); ++i) {
        // Compares the code of each node with the path, and the first match ends the search. An
        // empty path is the root, which is handled after the loop.
        if (!pfad.empty() && pfadCode(lage, i) == pfad) {
            const QColor farbe = s.fehlendesKind         ? farben::kFehlt
                                 : s.art == Art::Zeichen ? farben::kGenommen
                                                         : farben::kHervor;
            baumbild::markierePfad(bild, lage, static_cast<int>(i), farbe);
            break;
        }
    }
    // The root gets its mark apart from the path. If the very first bit has no child, the
    // shortened path is empty, the loop marks nothing, and the root alone carries the colour for
    // the missing child.
    if (s.art == Art::Bit || s.art == Art::Zeichen || s.art == Art::Fertig)
        baumbild::markiere(bild, 0, s.fehlendesKind ? farben::kFehlt : farben::kHervor);
}

TSeiteDekodieren::TSeiteDekodieren(QWidget* parent) : TSchrittSeite(parent) {
    setObjectName(QStringLiteral("SeiteDekodieren"));
    AuswahlPaar = zeilenWahl(this, "AuswahlPaar");
    titel_ = titelEtikett(this, "TitelDekodieren");
    bits_ = textFeld(this, "BitsDekodieren");
    szene_ = weisseSzene(this);
    ansicht_ = neueAnsicht(szene_, this, "BildDekodieren");
    pseudocode_ = pseudocodeListe(this, "PseudocodeDekodieren", pseudocodeDekodieren());
    erklaerung_ = textFeld(this, "ErklaerungDekodieren");

    // Bits and tree share a splitter of their own, which goes into nebenDemAlgorithmus as the
    // picture.
    auto* links = new QSplitter(Qt::Vertical, this);
    links->addWidget(bits_);
    links->addWidget(ansicht_);
    links->setStretchFactor(0, 2);
    links->setStretchFactor(1, 3);
    links->setSizes({200, 400});
    inhalt()->addLayout(auswahlLeiste(this, QStringLiteral("Gepacktes Zeilenpaar:"), AuswahlPaar));
    inhalt()->addWidget(titel_);
    inhalt()->addWidget(nebenDemAlgorithmus(this, links, pseudocode_, erklaerung_, 3, 2, 760, 500),
                        1);
    connect(AuswahlPaar, &QComboBox::currentIndexChanged, this, &TSeiteDekodieren::paarGewaehlt);
}

// The entries of paare must be in the order of the input lines, because the chosen index picks the
// line.
void TSeiteDekodieren::setze(const TZeilen* eingabe, const TcodierTabelle* codes,
                             const Tkomprimierung& coder, const QStringList& paare) {
    eingabe_ = eingabe;
    codes_ = codes;
    // A coder without a tree gives an empty one, for which zeichneWeg shows its notice.
    baum_ = coder.baum ? codebaumVon(coder.baum->root.get()) : TCodebaum{};
    lage_ = baumLage(baum_);
    {
        // Clearing and filling the box would otherwise run paarGewaehlt for states in between.
        const QSignalBlocker sperre(AuswahlPaar);
        AuswahlPaar->clear();
        AuswahlPaar->addItems(paare);
    }
    // The signals were blocked, so the first pair is chosen by a direct call; -1 leads to an empty
    // decoding.
    paarGewaehlt(paare.isEmpty() ? -1 : 0);
}

// The step window has no access to the packed memo, which may hold a file
// loaded since: the pair is packed again from the line, as "Codieren" wrote it.
void TSeiteDekodieren::paarGewaehlt(int paar) {
    // Covers a call before setze and the -1 of an empty box. The sign is tested before the cast,
    // which would turn -1 into a huge index.
    if (eingabe_ && codes_ && paar >= 0 && static_cast<std::size_t>(paar) < eingabe_->size()) {
        const TPacken p = packSchritte(*codes_, (*eingabe_)[static_cast<std::size_t>(paar)]);
        dekodierung_ = dekodierSchritte(baum_, p.gepackt, p.positionen);
    } else {
        dekodierung_ = TDekodierung{};
    }
    // Comes after dekodierung_ is replaced, because zeige reads it during this call.
    setAnzahl(dekodierung_.schritte.size());
}

void TSeiteDekodieren::zeige(std::size_t index) {
    const TDekodierSchritt& s = dekodierung_.schritte.at(index);
    titel_->setText(utf8(titel(s)));
    markiereZeile(pseudocode_, static_cast<int>(s.zeile));
    erklaerung_->setHtml(erklaerungHtml(erklaerung(s)));
    bits_->setHtml(dekodierBitsHtml(dekodierung_, s));
    // The tree is drawn anew for each step, so marks of the previous one cannot remain. Fitting
    // the view has to wait until the drawing is done.
    szene_->clear();
    zeichneWeg(*szene_, baum_, lage_, s, markiertesZeichen());
    ansicht_->einpassenUmInhalt(10);
}
