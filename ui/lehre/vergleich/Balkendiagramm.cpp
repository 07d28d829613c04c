// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/vergleich/Balkendiagramm.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Grey levels that stay apart on paper: plain bars light, the marked one
// dark, hatched ones with black lines on white.
const QColor kHell(0xd4, 0xd4, 0xd4);
const QColor kDunkel(0x40, 0x40, 0x40);

} // namespace

// Where the parts of the chart stand, from the font: the chart follows the
// program's scale through its font alone.
struct TBalkendiagramm::Lage {
    int zeile = 0;  // height of a bar's row
    int balken = 0; // height of a bar
    int oben = 0;   // the title's height
    int namen = 0;  // width of the name column
    int links = 0;  // where the bars start
    int rechts = 0; // where the longest bar ends
    // Largest known value, the scale of all bars; it stays 0 when no value is known, and then the
    // dashed line is left out.
    double hoechster = 0;
};

// The widget fills its own background, so paintEvent need not clear it. Strong focus lets it take
// the keyboard by Tab and by click, which the arrow keys depend on.
TBalkendiagramm::TBalkendiagramm(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBalkendiagramm::setDaten(std::vector<Balken> balken, std::optional<double> grenze) {
    balken_ = std::move(balken);
    grenze_ = grenze;
    // A mark past the end of the new list is dropped; one that still fits stays on the same row,
    // even if another bar now stands there.
    if (markiert_ >= static_cast<int>(balken_.size()))
        markiert_ = -1;
    QStringList zeilen;
    for (const Balken& b : balken_)
        zeilen << b.name + QStringLiteral(": ") + b.text;
    setAccessibleDescription(zeilen.join(QStringLiteral("; ")));
    // Both size hints depend on the number of bars, so the layout has to ask for them again.
    updateGeometry();
    update();
}

// Emits no signal, so whoever answers angeklickt can set the mark without starting a loop. The
// index is not checked: one without a bar simply darkens none.
void TBalkendiagramm::setMarkiert(int index) {
    markiert_ = index;
    update();
}

// Computed afresh for each paint and click, so that both agree on the rows. With a font height of
// 16, a row is 32 high and its bar 24, which leaves 4 above and below.
TBalkendiagramm::Lage TBalkendiagramm::lage() const {
    const QFontMetrics m(font());
    Lage l;
    l.zeile = m.height() * 2;
    l.balken = m.height() + m.height() / 2;
    l.oben = m.height() * 2;
    for (const Balken& b : balken_)
        l.namen = std::max(l.namen, m.horizontalAdvance(b.name));
    l.links = l.namen + m.horizontalAdvance(QLatin1Char(' ')) * 2;
    int zahl = 0;
    for (const Balken& b : balken_)
        zahl = std::max(zahl, m.horizontalAdvance(b.text));
    // Room for the widest figure and three spaces is kept to the right of the longest bar. At
    // width 600, a figure of 50 and a space of 4, bars end at 538. In a narrow widget they still
    // get 20 pixels.
    l.rechts = std::max(l.links + 20, width() - zahl - m.horizontalAdvance(QLatin1Char(' ')) * 3);
    for (const Balken& b : balken_)
        l.hoechster = std::max(l.hoechster, b.wert.value_or(0));
    return l;
}

QSize TBalkendiagramm::sizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(QLatin1Char('x')) * 60,
            m.height() * 2 * (static_cast<int>(balken_.size()) + 1) + m.height()};
}

// Height of the title and all rows, with the same two font heights per row as in lage; nine bars
// at font height 16 need 320. Change both together, or the last bars are cut off.
QSize TBalkendiagramm::minimumSizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(QLatin1Char('x')) * 40,
            m.height() * 2 * (static_cast<int>(balken_.size()) + 1)};
}

void TBalkendiagramm::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing, false);
    const Lage l = lage();
    const QFontMetrics m(font());
    const QColor tinte = palette().color(QPalette::Text);
    maler.setPen(tinte);
    QFont fett = font();
    fett.setBold(true);
    maler.setFont(fett);
    maler.drawText(QRect(0, 0, width(), l.oben), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Bits gesamt"));
    maler.setFont(font());
    // Scales a value to pixels, rounded to the nearest. With bars from 100 to 500 and a highest
    // value of 2000, 1500 becomes 300 pixels.
    const auto breite = [&](double wert) {
        if (l.hoechster <= 0)
            return 0;
        return static_cast<int>(wert / l.hoechster * (l.rechts - l.links) + 0.5);
    };
    for (std::size_t i = 0; i < balken_.size(); ++i) {
        const Balken& b = balken_[i];
        const int y = l.oben + static_cast<int>(i) * l.zeile;
        const QRect name(0, y, l.namen, l.zeile);
        maler.setPen(tinte);
        maler.drawText(name, Qt::AlignRight | Qt::AlignVCenter, b.name);
        const int mitte = y + (l.zeile - l.balken) / 2;
        // Stays at the start of the bars when a row has no value, so its text stands where the bar
        // would begin.
        int ende = l.links;
        if (b.wert) {
            // At least one pixel wide, so that a known value of 0 still shows, unlike an unknown
            // one.
            const QRect balken(l.links, mitte, std::max(1, breite(*b.wert)), l.balken);
            const bool dunkel = static_cast<int>(i) == markiert_;
            if (dunkel)
                maler.setBrush(kDunkel);
            else if (b.schraffiert)
                maler.setBrush(QBrush(tinte, Qt::BDiagPattern));
            else
                maler.setBrush(kHell);
            // A pattern brush paints only its lines, so the white ground goes down first. A marked
            // bar is solid dark even if it belongs to the hatched group.
            if (b.schraffiert && !dunkel)
                maler.fillRect(balken, Qt::white);
            maler.setPen(QPen(tinte, 1));
            maler.drawRect(balken);
            ende = balken.right();
        }
        maler.setPen(tinte);
        QFont schrift = font();
        schrift.setBold(static_cast<int>(i) == markiert_);
        maler.setFont(schrift);
        maler.drawText(QRect(ende + m.horizontalAdvance(QLatin1Char(' ')), y, width(), l.zeile),
                       Qt::AlignLeft | Qt::AlignVCenter, b.text);
        // Back to the plain font, or the next row's name would be drawn in this row's.
        maler.setFont(font());
    }
    if (grenze_ && l.hoechster > 0) {
        const int x = l.links + breite(*grenze_);
        const int unten = l.oben + static_cast<int>(balken_.size()) * l.zeile;
        maler.setPen(QPen(tinte, 1, Qt::DashLine));
        maler.drawLine(x, l.oben, x, unten);
    }
    if (hasFocus()) {
        maler.setPen(QPen(tinte, 1, Qt::DotLine));
        // The brush of the last bar is still set and would fill the frame over the whole chart.
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TBalkendiagramm::mousePressEvent(QMouseEvent* event) {
    const Lage l = lage();
    const int y = static_cast<int>(event->position().y()) - l.oben;
    // Clicks on the title must be sorted out before the division, which rounds towards zero and
    // would give them to the first bar. With a title and rows of 32, a click at height 100 gives
    // 68 / 32 = 2, the third bar. The horizontal position does not count, so names and figures can
    // be clicked too.
    if (y >= 0 && l.zeile > 0) {
        const int index = y / l.zeile;
        if (index < static_cast<int>(balken_.size()))
            emit angeklickt(index);
    }
    QWidget::mousePressEvent(event);
}

// Only announces the target row and leaves the mark to the receiver. From -1, Down leads to bar 0.
// Other keys and steps past either end go to the base class, so that the parent can still use
// them.
void TBalkendiagramm::keyPressEvent(QKeyEvent* event) {
    const int schritt = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    const int ziel = markiert_ + schritt;
    if (schritt == 0 || ziel < 0 || ziel >= static_cast<int>(balken_.size())) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit angeklickt(ziel);
}
