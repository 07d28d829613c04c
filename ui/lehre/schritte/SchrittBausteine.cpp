// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/schritte/SchrittBausteine.h"

#include "teaching/Zahlen.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"
#include "ui/gemeinsam/Farben.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace schritte {

namespace {

// Builds the widgets and HTML fragments that the step pages are put together from. Nothing is kept
// between calls: the builders take the page as parent and return a new widget or layout, and the
// text functions return a new string. Text of the teaching models goes through utf8 or html, input
// characters through sichtbar, and the result is placed inside the wrappers mono, seite and
// grossMono. pseudocodeListe and markiereZeile belong together, since both rely on a prefix of
// three characters before each line.
QFont monoSchrift() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(kSchriftPunkte);
    return f;
}

} // namespace

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Decodes first, then escapes, so the result can stand between tags. Markup passed in here would
// show up as text.
QString html(const std::string& text) {
    return utf8(text).toHtmlEscaped();
}

// The result is already escaped for HTML; escaping it again would turn an "&lt;" into the visible
// text "&lt;".
QString sichtbar(unsigned char zeichen) {
    return utf8(sichtbaresZeichen(zeichen)).toHtmlEscaped();
}

QString sichtbar(std::string_view text) {
    QString s;
    for (const char c : text)
        s += sichtbar(static_cast<unsigned char>(c));
    return s;
}

// The closing semicolon lets a caller append further declarations to the same style attribute, as
// grossMono does with its font size.
QString mono() {
    return QStringLiteral("font-family:monospace;");
}

// The size is filled in before the content is appended, so a "%1" within the content is not taken
// for a placeholder.
QString seite(const QString& inhalt) {
    return QStringLiteral("<div style='font-size:%1pt'>").arg(kSchriftPunkte) + inhalt +
           QStringLiteral("</div>");
}

QString erklaerungHtml(const std::string& erklaerung) {
    return seite(QStringLiteral("<p>") + html(erklaerung) + QStringLiteral("</p>"));
}

// Comes to 16pt, 3 above the page's 13. As in seite, the content is joined on after the
// placeholders are filled.
QString grossMono(const QString& inhalt) {
    return QStringLiteral("<span style='%1 font-size:%2pt'>").arg(mono()).arg(kSchriftPunkte + 3) +
           inhalt + QStringLiteral("</span>");
}

// Returns plain text for a combo box, so unlike sichtbar it does not escape. A line of exactly 40
// characters shows whole; one of 41 shows 40 and the ellipsis.
QString auswahlText(std::string_view zeile) {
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

// Its width does not come from measuring every entry, which takes long for
// a text of many lines.
QComboBox* zeilenWahl(QWidget* seite, const char* name) {
    auto* wahl = new QComboBox(seite);
    wahl->setObjectName(QString::fromLatin1(name));
    wahl->setMinimumContentsLength(40);
    wahl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return wahl;
}

// The label belongs to the page, but the row itself has no parent yet: the caller has to add it to
// a layout, which then owns it.
QHBoxLayout* auswahlLeiste(QWidget* seite, const QString& text, QComboBox* wahl) {
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(text, seite));
    leiste->addWidget(wahl);
    leiste->addStretch();
    return leiste;
}

QLabel* titelEtikett(QWidget* seite, const char* name) {
    auto* titel = new QLabel(seite);
    titel->setObjectName(QString::fromLatin1(name));
    titel->setTextFormat(Qt::PlainText);
    QFont f = titel->font();
    f.setPointSizeF(kTitelPunkte);
    f.setBold(true);
    titel->setFont(f);
    return titel;
}

QListWidget* pseudocodeListe(QWidget* seite, const char* name,
                             const std::vector<std::string>& zeilen) {
    auto* liste = new QListWidget(seite);
    liste->setObjectName(QString::fromLatin1(name));
    QFont schrift = monoSchrift();
    schrift.setPointSizeF(kSchriftPunkte - 1);
    liste->setFont(schrift);
    // Without selection and focus, a click adds no second highlight beside the line that
    // markiereZeile marks.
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
        // The three blanks keep the place for the arrow. markiereZeile cuts off exactly three
        // characters, so the two must change together.
        const QString zeile = QStringLiteral("   ") + utf8(z);
        liste->addItem(zeile);
        breite = std::max(breite, mass.horizontalAdvance(zeile));
    }
    liste->setMinimumWidth(breite + 2 * liste->frameWidth() + mass.averageCharWidth() * 3);
    return liste;
}

// Goes through the whole list, so the old mark disappears without anyone remembering where it was.
// An index outside the list, such as -1, clears the marks and scrolls nowhere.
void markiereZeile(QListWidget* liste, int aktuell) {
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* item = liste->item(i);
        // Drops the old prefix, whichever it was: the arrow with two blanks is three characters
        // long, just like the three blanks.
        QString text = item->text().mid(3);
        const bool an = i == aktuell;
        item->setText((an ? QStringLiteral("▶  ") : QStringLiteral("   ")) + text);
        item->setBackground(an ? farben::kAktuell : QColor(Qt::transparent));
        QFont f = item->font();
        f.setBold(an);
        item->setFont(f);
    }
    if (aktuell >= 0 && aktuell < liste->count())
        liste->scrollToItem(liste->item(aktuell));
}

QTextBrowser* textFeld(QWidget* seite, const char* name) {
    auto* feld = new QTextBrowser(seite);
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

TEingepassteAnsicht* neueAnsicht(QGraphicsScene* szene, QWidget* seite, const char* name) {
    auto* ansicht = new TEingepassteAnsicht(szene, seite, 1.6);
    ansicht->setObjectName(QString::fromLatin1(name));
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setDragMode(QGraphicsView::ScrollHandDrag);
    ansicht->setMinimumSize(320, 240);
    return ansicht;
}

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
    // The two widths, such as 680 and 580, set the starting split; when the window is resized, the
    // stretch factors 3 and 2 above apply.
    teiler->setSizes({breiteBild, breiteRechts});
    return teiler;
}

QString gepackteZeileHtml(std::string_view gepackt, TPadMarke marke) {
    // With an empty line, size() - 1 below would wrap around to a huge number.
    if (gepackt.empty())
        return {};
    const QString auf = marke == TPadMarke::FettUnterstrichen ? QStringLiteral("<b><u>")
                        : marke == TPadMarke::Fett            ? QStringLiteral("<b>")
                                                              : QString();
    // Closes the tags in the reverse order of opening, so that they nest.
    const QString zu = marke == TPadMarke::FettUnterstrichen ? QStringLiteral("</u></b>")
                       : marke == TPadMarke::Fett            ? QStringLiteral("</b>")
                                                             : QString();
    // Splits before the last character: "abc3" gives a plain "abc" and a coloured "3". The four
    // values are filled in by one call, so a percent sign among them is not read as a placeholder.
    return sichtbar(gepackt.substr(0, gepackt.size() - 1)) +
           QStringLiteral("<span style='color:%1'>%2%3%4</span>")
               .arg(farben::kFehlt.name(), auf, sichtbar(gepackt.substr(gepackt.size() - 1)), zu);
}

} // namespace schritte
