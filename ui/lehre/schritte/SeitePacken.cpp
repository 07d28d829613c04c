// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/schritte/SeitePacken.h"

#include "teaching/Texte.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/lehre/schritte/SchrittBausteine.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

using namespace schritte;

namespace {

// Turns the packing of one input line into HTML, step by step, and shows it on a page with a
// choice of lines. Choosing a line makes zeileGewaehlt compute the whole model with packSchritte
// and pass the number of steps to the base class; zeige then renders one step of that stored
// model. The free functions keep no state: packenHtml joins their parts, and the step's kind and
// index decide which parts appear. The page reads the lines and codes through plain pointers
// handed over by setze, so both must stay alive while lines can be chosen.
constexpr std::size_t kZeichenJeZeile = 12;
constexpr std::size_t kGruppenJeZeile = 6;

// The kind is tested first, since the group number counts only in a step of kind Gruppe; in the
// other steps no group is marked.
bool istAktuell(const TPackSchritt& s, std::size_t gruppe) {
    return s.art == TPackSchritt::Art::Gruppe && s.gruppe == gruppe;
}

} // namespace

QString bitfolgeHtml(const TPacken& p, std::optional<unsigned char> markiert) {
    QString text = QStringLiteral("<h3>Bitfolge: jedes Zeichen und sein Codewort</h3>");
    if (p.zeile.empty())
        text += QStringLiteral("<p>(leere Zeile: keine Bits)</p>");
    // Every twelve characters get a table of their own, so that long lines wrap: 30 characters
    // give tables of 12, 12 and 6. The index i runs on through the whole line, because it also
    // picks the code word, so p.codes needs one entry per character of p.zeile.
    for (std::size_t anfang = 0; anfang < p.zeile.size(); anfang += kZeichenJeZeile) {
        QString oben, unten;
        for (std::size_t i = anfang; i < std::min(p.zeile.size(), anfang + kZeichenJeZeile); ++i) {
            const auto zeichen = static_cast<unsigned char>(p.zeile[i]);
            // An empty optional equals no character, so nothing is marked when nothing is
            // selected.
            const bool gewaehlt = markiert == zeichen;
            const QString farbe = (gewaehlt     ? farben::kAuswahlFlaeche
                                   : i % 2 == 0 ? farben::kInnenFlaeche
                                                : farben::kBlattFlaeche)
                                      .name();
            // Underlined as well, so that the mark shows without colour.
            const QString stil = gewaehlt ? QStringLiteral("text-decoration: underline; color: %1;")
                                                .arg(farben::kHervor.name())
                                          : QString();
            // One call of arg with several strings fills all places in a single pass. A percent
            // sign that comes from the line's own text is therefore not taken for a place still to
            // be filled.
            oben += QStringLiteral("<td align='center' bgcolor='%1' style='%2'><b>%3</b></td>")
                        .arg(farbe, stil, sichtbar(zeichen));
            unten += QStringLiteral("<td align='center' bgcolor='%1' style='%2 %3'>%4</td>")
                         .arg(farbe, mono(), stil, utf8(p.codes[i]));
        }
        text += QStringLiteral("<table cellspacing='2' cellpadding='4'><tr>") + oben +
                QStringLiteral("</tr><tr>") + unten + QStringLiteral("</tr></table>");
    }
    return text;
}

QString gruppenHtml(const TPacken& p, const TPackSchritt& s) {
    QString text = QStringLiteral("<h3>") +
                   QCoreApplication::translate("Packen", "8-Bit-Gruppen (Füllbits rot)") +
                   QStringLiteral("</h3><table cellspacing='6' cellpadding='3'>");
    for (std::size_t j = 0; j < p.gruppen.size(); ++j) {
        if (j % kGruppenJeZeile == 0)
            text += QStringLiteral("<tr>");
        const TPackGruppe& g = p.gruppen[j];
        // The pad stands at the end of the group: with 3 pad bits the first 5 bits are shown plain
        // and the last 3 red and underlined. padBits must not exceed 8, and bits must hold the
        // full eight digits for substr to split here.
        const std::size_t code = 8 - g.padBits;
        text += QStringLiteral("<td bgcolor='%1' style='%2'><small>%3:</small> %4<span "
                               "style='color:%5'><u>%6</u></span></td>")
                    .arg((istAktuell(s, j) ? farben::kAktuell : farben::kGruppe).name(), mono())
                    .arg(g.nummer)
                    .arg(utf8(g.bits.substr(0, code)), farben::kFehlt.name(),
                         utf8(g.bits.substr(code)));
        // A row closes after six groups or after the last one. With 14 groups, rows open at 0, 6
        // and 12 and close at 5, 11 and 13.
        if (j % kGruppenJeZeile == kGruppenJeZeile - 1 || j + 1 == p.gruppen.size())
            text += QStringLiteral("</tr>");
    }
    return text + QStringLiteral("</table>");
}

// In the step of group 2, counted from 0, this gives 3. Steps of other kinds give 0, by which
// packenHtml knows to leave the table out.
std::size_t sichtbareGruppen(const TPacken& p, const TPackSchritt& s) {
    switch (s.art) {
    case TPackSchritt::Art::Gruppe:
        return s.gruppe + 1;
    case TPackSchritt::Art::Ergebnis:
        return p.gruppen.size();
    default:
        return 0;
    }
}

QString gruppenTabelleHtml(const TPacken& p, const TPackSchritt& s) {
    QString text = QStringLiteral(
        "<h3>Jede Gruppe als Zahl</h3><table cellspacing='0' cellpadding='4' border='1'>"
        "<tr><th>Gruppe</th><th>binär</th><th>dezimal</th><th>hex</th>"
        "<th>in die gepackte Zeile</th><th>in die Positionszeile</th></tr>");
    for (std::size_t j = 0; j < sichtbareGruppen(p, s); ++j) {
        const TPackGruppe& g = p.gruppen[j];
        // A group of value 0 puts no character into the packed line; its number goes into the
        // positions line instead. So exactly one of the two last columns shows a character or a
        // message, the other a dash or nothing.
        const QString gepackt =
            g.wert != 0 ? QStringLiteral("„%1“").arg(sichtbar(static_cast<unsigned char>(g.wert)))
                        : QStringLiteral("—");
        // The number is itself stored as one character, hence the bound of 255: group 7 becomes
        // the character with code 7, while group 256 has no such character.
        const QString position =
            g.wert != 0       ? QString()
            : g.nummer <= 255 ? QCoreApplication::translate(
                                    "Packen", "Nummer %1 → Zeichen mit dem Zeichencode %1: „%2“")
                                    .arg(g.nummer)
                                    .arg(sichtbar(static_cast<unsigned char>(g.nummer)))
                              : QStringLiteral("Nummer %1 passt in kein Zeichen").arg(g.nummer);
        text +=
            QStringLiteral("<tr%1><td align='right'>%2</td><td style='%3'>%4</td>"
                           "<td align='right'>%5</td><td>%6</td><td "
                           "align='center'>%7</td><td>%8</td></tr>")
                .arg(istAktuell(s, j) ? QStringLiteral(" bgcolor='%1'").arg(farben::kAktuell.name())
                                      : QString())
                .arg(g.nummer)
                .arg(mono(), utf8(g.bits))
                .arg(g.wert)
                .arg(utf8(hexZahl(g.wert)), gepackt, position);
    }
    return text + QStringLiteral("</table>");
}

QString paarHtml(const TPacken& p) {
    QStringList codes;
    // The cast keeps codes above 127 positive where char is signed: 200 would otherwise be listed
    // as -56.
    for (const char c : p.positionen)
        codes << QString::number(static_cast<unsigned char>(c));
    return QStringLiteral("<h3>So schreibt das Programm das Paar</h3>"
                          "<p>Gepackte Zeile: %1"
                          " &nbsp; (Zeichen der Gruppen, dann die Füllziffer)</p>"
                          "<p>Positionszeile: %2"
                          " &nbsp; (Zeichencodes: %3)</p>")
        .arg(grossMono(gepackteZeileHtml(p.gepackt, TPadMarke::Fett)),
             grossMono(p.positionen.empty() ? QStringLiteral("(leer)") : sichtbar(p.positionen)),
             codes.isEmpty() ? QStringLiteral("keine") : codes.join(QStringLiteral(", ")));
}

// The text grows with the steps: the bit string is there from step 0, the groups from step 1, the
// table once a group has been taken, the pair at the result. With too many groups the result shows
// no pair. The index must name an existing step, otherwise at() throws.
QString packenHtml(const TPacken& p, std::size_t index, std::optional<unsigned char> markiert) {
    const TPackSchritt& s = p.schritte.at(index);
    QString text = QStringLiteral("<p style='background:%1'>").arg(farben::kErklaerung.name()) +
                   html(erklaerung(s)) + QStringLiteral("</p>") + bitfolgeHtml(p, markiert);
    if (index >= 1)
        text += gruppenHtml(p, s);
    if (sichtbareGruppen(p, s) > 0)
        text += gruppenTabelleHtml(p, s);
    if (s.art == TPackSchritt::Art::Ergebnis && !p.zuVieleGruppen)
        text += paarHtml(p);
    return seite(text);
}

TSeitePacken::TSeitePacken(QWidget* parent) : TSchrittSeite(parent) {
    setObjectName(QStringLiteral("SeitePacken"));
    AuswahlZeile = zeilenWahl(this, "AuswahlZeile");
    titel_ = titelEtikett(this, "TitelPacken");
    bild_ = textFeld(this, "BildPacken");
    inhalt()->addLayout(auswahlLeiste(this, QStringLiteral("Eingabezeile:"), AuswahlZeile));
    inhalt()->addWidget(titel_);
    inhalt()->addWidget(bild_, 1);
    connect(AuswahlZeile, &QComboBox::currentIndexChanged, this, &TSeitePacken::zeileGewaehlt);
}

void TSeitePacken::setze(const TZeilen* eingabe, const TcodierTabelle* codes,
                         const QStringList& zeilen) {
    eingabe_ = eingabe;
    codes_ = codes;
    {
        // Clearing and refilling the box changes its current index, which would call zeileGewaehlt
        // in the middle of the change. The signals stay blocked until the entries are complete,
        // and the call below then selects once.
        const QSignalBlocker sperre(AuswahlZeile);
        AuswahlZeile->clear();
        AuswahlZeile->addItems(zeilen);
    }
    zeileGewaehlt(zeilen.isEmpty() ? -1 : 0);
}

// Index -1, a missing pointer or a row past the input gives an empty model with no steps. The
// model is replaced before the count is passed on, because zeige reads its steps from packen_.
void TSeitePacken::zeileGewaehlt(int zeile) {
    packen_ = eingabe_ && codes_ && zeile >= 0 && static_cast<std::size_t>(zeile) < eingabe_->size()
                  ? packSchritte(*codes_, (*eingabe_)[static_cast<std::size_t>(zeile)])
                  : TPacken{};
    setAnzahl(packen_.schritte.size());
}

void TSeitePacken::zeige(std::size_t index) {
    titel_->setText(utf8(titel(packen_.schritte.at(index))));
    bild_->setHtml(packenHtml(packen_, index, markiertesZeichen()));
    const auto art = packen_.schritte[index].art;
    // setHtml starts again at the top. The newest row of the table, or the pair, stands at the end
    // of the text, so the cursor goes there to bring it into view.
    if (art == TPackSchritt::Art::Gruppe || art == TPackSchritt::Art::Ergebnis)
        bild_->moveCursor(QTextCursor::End);
}
