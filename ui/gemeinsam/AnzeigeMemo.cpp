// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/AnzeigeMemo.h"

#include "ui/Schrift.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/gemeinsam/Hexziffern.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

// Shows lines of bytes read-only, with scrolling, selection, copying and marks that a callback
// supplies. Lines are changed through TZeilenBearbeitung, whose end calls zeigeZeilen to measure
// them, reset cursor and view and repaint. Places are a line and a byte index; raster_ turns them
// into columns and pixels, for painting as well as for the mouse. Keys and mouse both end in
// setzeCursor, and the selection is what lies between anker_ and cursor_. The cell size must be
// measured before the scroll bars are set, because their ranges are computed from it.
TAnzeigeMemo::TAnzeigeMemo(Art art, QWidget* parent) : QAbstractScrollArea(parent), art_(art) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(memoSchrift());
    // No control of the window is a tab stop; a click still gives focus.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Only the text kind reaches tabs to their stops; the packed memo shows
    // a tab in one cell like every byte.
    raster_.tabs = art_ == Art::Text;
    messeSchrift();
    aktualisiereBalken();
}

TAnzeigeMemo::~TAnzeigeMemo() = default;

void TAnzeigeMemo::messeSchrift() {
    const QFontMetrics masse(font());
    // At least 1, because both sizes are divisors later, in sichtbareZeilen and zeichneZeile.
    raster_.zeichenBreite = std::max(1, masse.horizontalAdvance(QLatin1Char('0')));
    raster_.zeilenHoehe = std::max(1, masse.lineSpacing());
    grundlinie_ = masse.ascent();
}

// A new font changes the cell size, and with it the number of lines that fit and the width of the
// text; so the cells are measured first and the ranges follow.
void TAnzeigeMemo::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        messeSchrift();
        aktualisiereBalken();
    }
}

// Must run after every change of zeilen_: the widest line, the cursor and the scroll ranges would
// otherwise still describe the old lines. It reads each line's length, or its columns where tabs
// may occur.
void TAnzeigeMemo::zeigeZeilen() {
    // Only the widest line is looked at; nothing is copied.
    gezeigt_ = zeilen_.size();
    breitesteSpalten_ = 0;
    // Bit strings hold no tab, and their text is written only for the
    // lines that are shown.
    if (zeilen_.bitZeilen()) {
        for (std::size_t i = 0; i < zeilen_.size(); ++i)
            breitesteSpalten_ = std::max(breitesteSpalten_, zeilen_.laenge(i));
    } else {
        for (const std::string_view zeile : zeilen_)
            breitesteSpalten_ = std::max(breitesteSpalten_, raster_.spalte(zeile, zeile.size()));
    }
    // As a text that is replaced: cursor and view at the start.
    anker_ = cursor_ = Stelle{};
    // The ranges come first, then the values, so that the bars already fit the new lines when they
    // go to 0.
    aktualisiereBalken();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void TAnzeigeMemo::Clear() {
    // Goes through bearbeiten() and not straight to zeilen_, since clearing alone would leave the
    // measured width, the cursor and the scroll bars as they were.
    bearbeiten()->clear();
}

int TAnzeigeMemo::sichtbareZeilen() const {
    // Counts whole lines: 95 pixels below the margin at a line height of 20 give 4, and the cut
    // fifth line is not counted. The minimum of 1 lets paging and zeigeCursor move on in a very
    // low window.
    return std::max(1, (viewport()->height() - kRand) / raster_.zeilenHoehe);
}

std::size_t TAnzeigeMemo::ersteZeile() const {
    // The vertical bar counts lines, while the horizontal one counts pixels.
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

int TAnzeigeMemo::links() const {
    return horizontalScrollBar()->value();
}

void TAnzeigeMemo::aktualisiereBalken() {
    const auto n = static_cast<qint64>(anzahl());
    const int seite = sichtbareZeilen();
    QScrollBar* senkrecht = verticalScrollBar();
    // With 10 lines and 4 visible the bar ends at 6, so the last line stands at the bottom. When
    // all lines fit, the difference is negative and becomes 0. The 64-bit sum is limited before it
    // is narrowed to the bar's int.
    senkrecht->setRange(0, static_cast<int>(std::clamp<qint64>(n - seite, 0, INT32_MAX)));
    senkrecht->setPageStep(seite);
    senkrecht->setSingleStep(1);
    QScrollBar* waagerecht = horizontalScrollBar();
    // One column more than the widest line has, so that the cursor behind its last byte can still
    // be scrolled into view.
    const qint64 breite = raster_.textX(breitesteSpalten_ + 1) + 2 * kRand - viewport()->width();
    waagerecht->setRange(0, static_cast<int>(std::clamp<qint64>(breite, 0, INT32_MAX)));
    waagerecht->setPageStep(viewport()->width());
    waagerecht->setSingleStep(raster_.zeichenBreite);
}

void TAnzeigeMemo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    aktualisiereBalken();
}

QString TAnzeigeMemo::zeilenText(std::string_view zeile) const {
    // The leading colons choose the free function, which this member of the same name would
    // otherwise hide.
    return ::zeilenText(zeile, art_ == Art::Gepackt ? TZeichenArt::Sichtbar : TZeichenArt::Text);
}

std::optional<std::pair<std::size_t, std::size_t>> TAnzeigeMemo::auswahlIn(std::size_t i) const {
    const Stelle von = std::min(anker_, cursor_);
    const Stelle bis = std::max(anker_, cursor_);
    if (von == bis || i < von.zeile || i > bis.zeile)
        return std::nullopt;
    const std::size_t laenge = zeilen_.laenge(i);
    return std::pair{i == von.zeile ? von.byte : 0, i == bis.zeile ? bis.byte : laenge + 1};
}

// Paints from back to front: selection, tint of the marks, glyphs, underline of the marks. Each
// step goes over the one before, so another order would hide something.
void TAnzeigeMemo::zeichneZeile(QPainter& maler, std::size_t i, int y) const {
    const std::string_view zeile = zeilen_[i];
    const int links = this->links();
    const int w = raster_.zeichenBreite;
    const std::size_t ersteSpalte = static_cast<std::size_t>(links / w);
    // Two columns more, because cells can be cut at both edges. With 25 pixels scrolled, cells of
    // 10 and a width of 100, the columns run from 2 to 14.
    const std::size_t letzteSpalte =
        ersteSpalte + static_cast<std::size_t>(viewport()->width() / w) + 2;

    // The selection; past the last byte it takes half a cell for the line end.
    const auto auswahl = auswahlIn(i);
    // Without a selection both bounds are 0, so no byte passes the test for gewaehlt below.
    const std::size_t selAnfang = auswahl ? auswahl->first : 0;
    const std::size_t selEnde = auswahl ? auswahl->second : 0;
    if (auswahl) {
        const int x1 = raster_.x(raster_.spalte(zeile, selAnfang), links);
        const int x2 = raster_.x(raster_.spalte(zeile, std::min(selEnde, zeile.size())), links) +
                       (selEnde > zeile.size() ? w / 2 : 0);
        maler.fillRect(QRect(x1, y, x2 - x1, raster_.zeilenHoehe), palette().highlight());
    }

    const std::vector<TBereich> marken = sichtbareMarken(i);
    zeichneMarken(maler, zeile, y, marken, false);

    // Lines without a tab have one column per byte: start at the first
    // visible one.
    const bool mitTab = !raster_.ohneTab(zeile, zeile.size());
    // With a tab the column of a byte depends on all bytes before it, so the walk has to begin at
    // byte 0; cells left of the view are then counted but not drawn.
    std::size_t byte = mitTab ? 0 : std::min(ersteSpalte, zeile.size());
    std::size_t s = mitTab ? 0 : byte;
    for (; byte < zeile.size() && s <= letzteSpalte; ++byte) {
        const auto c = static_cast<unsigned char>(zeile[byte]);
        const std::size_t naechste = raster_.naechsteSpalte(s, zeile[byte]);
        const bool gewaehlt = byte >= selAnfang && byte < selEnde;
        const int x = raster_.x(s, links);
        const bool leer = c == ' ' || (raster_.tabs && c == '\t');
        if (s + 1 >= ersteSpalte && !leer) {
            if (art_ == Art::Gepackt && istMarkiertesByte(c)) {
                // One pixel stays free on the right, so that neighbouring
                // cells stay apart.
                const QRect zelle(x, y, std::max(1, w - 1), raster_.zeilenHoehe);
                std::optional<QColor> schleier;
                if (gewaehlt) {
                    schleier = palette().highlight().color();
                    // An alpha of 110 out of 255 tints the cell and still lets its content show
                    // through.
                    schleier->setAlpha(110);
                }
                zeichneMarkierteZelle(maler, c, zelle, y + grundlinie_, schleier);
            } else {
                maler.setPen(gewaehlt ? palette().highlightedText().color()
                                      : palette().text().color());
                maler.drawText(QPoint(x, y + grundlinie_), QString(textZeichen(c)));
            }
        }
        s = naechste;
    }
    zeichneMarken(maler, zeile, y, marken, true);
}

void TAnzeigeMemo::setzeMarken(TMarken marken) {
    // The function is kept and asked again at every painting, so whatever it refers to must live
    // as long as it is set here.
    marken_ = std::move(marken);
    viewport()->update();
}

// For the case that the function stays the same but its answers change: no result is stored, so a
// repaint is enough.
void TAnzeigeMemo::markenGeaendert() {
    viewport()->update();
}

// Asks for the whole line, whether it is visible or not, and gives an empty list for a line that
// does not exist.
std::vector<TBereich> TAnzeigeMemo::markenIn(std::size_t zeile) const {
    if (!marken_ || zeile >= anzahl())
        return {};
    return marken_(zeile, 0, zeilen_.laenge(zeile));
}

// Asks just for the visible bytes, which keeps long lines cheap. Scrolled by 250 pixels, with
// cells of 10 and a width of 300, the request runs from byte 25 to 57. A line with a tab is asked
// for as a whole. The line must exist; it is not checked here.
std::vector<TBereich> TAnzeigeMemo::sichtbareMarken(std::size_t i) const {
    if (!marken_)
        return {};
    const std::string_view zeile = zeilen_[i];
    // Without a tab a byte stands in the column of its index.
    std::size_t von = 0;
    std::size_t bis = zeile.size();
    if (raster_.ohneTab(zeile, zeile.size())) {
        von = std::min(bis, static_cast<std::size_t>(links() / raster_.zeichenBreite));
        bis = std::min(
            bis, von + static_cast<std::size_t>(viewport()->width() / raster_.zeichenBreite) + 2);
    }
    return marken_(i, von, bis);
}

// A tint under the bytes, and after them a thick underline that no glyph
// covers: the line shows the mark without colour too, it grows with the
// font, and a gap at each end keeps neighbouring code words apart. A frame
// would cover the narrow glyphs of a cell.
void TAnzeigeMemo::zeichneMarken(QPainter& maler, std::string_view zeile, int y,
                                 const std::vector<TBereich>& marken, bool strich) const {
    const int links = this->links();
    const int breite = viewport()->width();
    // A seventh of the line height but at least 2 pixels: a height of 20 gives 2, a height of 35
    // gives 5.
    const int dicke = std::max(2, raster_.zeilenHoehe / 7);
    for (const TBereich& b : marken) {
        const int x1 = raster_.x(raster_.spalte(zeile, b.anfang), links);
        const int x2 = raster_.x(raster_.spalte(zeile, b.ende), links);
        // Marks wholly outside the view are skipped; the function may return ranges that reach
        // beyond the bytes it was asked for.
        if (x2 < 0 || x1 > breite)
            continue;
        if (strich)
            maler.fillRect(QRect(x1 + 1, y + raster_.zeilenHoehe - dicke, x2 - x1 - 2, dicke),
                           farben::kHervor);
        else
            maler.fillRect(QRect(x1, y, x2 - x1, raster_.zeilenHoehe), farben::kAuswahlFlaeche);
    }
}

void TAnzeigeMemo::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    maler.setFont(font());
    const int hoehe = viewport()->height();
    const std::size_t erste = ersteZeile();
    int y = kRand;
    // Runs until y leaves the viewport, so the cut line at the bottom is painted too, although
    // sichtbareZeilen does not count it.
    for (std::size_t i = erste; i < anzahl() && y < hoehe; ++i, y += raster_.zeilenHoehe)
        zeichneZeile(maler, i, y);
    // The cursor is painted last, over the text. The comparison with erste must come before the
    // subtraction below, which is unsigned.
    if (hasFocus() && cursor_.zeile >= erste && cursor_.zeile < anzahl()) {
        const int x = raster_.x(raster_.spalte(zeilen_[cursor_.zeile], cursor_.byte), links());
        const int yc = static_cast<int>(cursor_.zeile - erste) * raster_.zeilenHoehe + kRand;
        maler.setPen(palette().text().color());
        maler.drawLine(x, yc, x, yc + raster_.zeilenHoehe - 1);
    }
}

// Left of the text the place is the first visible one; above or below the
// lines, the first or last line.
TAnzeigeMemo::Stelle TAnzeigeMemo::stelleBei(QPoint punkt) const {
    if (anzahl() == 0)
        return {};
    const auto p = raster_.textPunkt(punkt, links(), ersteZeile());
    // The lower bound also removes negative lines before the cast to an unsigned type; the upper
    // bound needs at least one line, which the check above ensures.
    const auto i = std::min(
        static_cast<std::size_t>(std::max(p.zeile, static_cast<std::int64_t>(ersteZeile()))),
        anzahl() - 1);
    return {i, raster_.stelleBei(zeilen_[i], std::max<std::int64_t>(p.x, links()))};
}

// Stricter than stelleBei, which finds a place for every point as long as there are lines: here a
// point beside the bytes, above the first visible line or below the last line hits nothing. Clicks
// and tool tips need this, since they speak of one certain byte.
std::optional<std::pair<std::size_t, std::size_t>> TAnzeigeMemo::byteBei(QPoint punkt) const {
    const auto p = raster_.textPunkt(punkt, links(), ersteZeile());
    if (p.x < links() || p.zeile < static_cast<std::int64_t>(ersteZeile()) ||
        p.zeile >= static_cast<std::int64_t>(anzahl()))
        return std::nullopt;
    const auto zeile = static_cast<std::size_t>(p.zeile);
    if (const auto byte = raster_.byteBei(zeilen_[zeile], p.x))
        return std::pair{zeile, *byte};
    return std::nullopt;
}

// The anchor stays put while a selection is extended; otherwise it moves along, which also removes
// the old selection.
void TAnzeigeMemo::setzeCursor(Stelle stelle, bool erweitern) {
    cursor_ = stelle;
    if (!erweitern)
        anker_ = stelle;
    zeigeCursor();
    // Needed even when zeigeCursor has scrolled nothing, because cursor and selection have
    // changed.
    viewport()->update();
}

void TAnzeigeMemo::zeigeCursor() {
    QScrollBar* senkrecht = verticalScrollBar();
    const auto oben = static_cast<std::size_t>(senkrecht->value());
    const auto seite = static_cast<std::size_t>(sichtbareZeilen());
    if (cursor_.zeile < oben)
        senkrecht->setValue(static_cast<int>(cursor_.zeile));
    else if (cursor_.zeile >= oben + seite)
        senkrecht->setValue(static_cast<int>(cursor_.zeile + 1 - seite));
    if (cursor_.zeile >= anzahl())
        return;
    QScrollBar* waagerecht = horizontalScrollBar();
    const qint64 x = raster_.textX(raster_.spalte(zeilen_[cursor_.zeile], cursor_.byte));
    const int w = raster_.zeichenBreite;
    if (x < waagerecht->value())
        waagerecht->setValue(static_cast<int>(x));
    else if (x + w + 2 * kRand > waagerecht->value() + viewport()->width())
        waagerecht->setValue(static_cast<int>(x + w + 2 * kRand - viewport()->width()));
}

// Does not go through setzeCursor: the cursor moves to the end of the text, but the view stays
// where it is.
void TAnzeigeMemo::selectAll() {
    if (anzahl() == 0)
        return;
    anker_ = Stelle{};
    cursor_ = Stelle{anzahl() - 1, zeilen_[anzahl() - 1].size()};
    viewport()->update();
}

QString TAnzeigeMemo::toPlainText() const {
    QString text;
    for (std::size_t i = 0; i < anzahl(); ++i) {
        // The break stands between lines, so the text does not end with an extra one.
        if (i > 0)
            text += QLatin1Char('\n');
        text += zeilenText(zeilen_[i]);
    }
    return text;
}

// Builds the text line by line from auswahlIn. With "abcd" and "efgh" selected from byte 2 of the
// first line to byte 1 of the second, the ranges are 2 to 5 and 0 to 1, and the result is "cd", a
// break and "e".
QString TAnzeigeMemo::selectedText() const {
    const Stelle von = std::min(anker_, cursor_);
    const Stelle bis = std::max(anker_, cursor_);
    QString text;
    for (std::size_t i = von.zeile; i <= bis.zeile && i < anzahl(); ++i) {
        const std::string_view zeile = zeilen_[i];
        const auto auswahl = auswahlIn(i);
        if (!auswahl)
            break;
        const std::size_t a = std::min(auswahl->first, zeile.size());
        // Cuts off the extra 1 that stands for the line end; the break itself is added below.
        const std::size_t e = std::min(auswahl->second, zeile.size());
        text += zeilenText(zeile.substr(a, e - a));
        if (i != bis.zeile)
            text += QLatin1Char('\n');
    }
    return text;
}

void TAnzeigeMemo::copy() const {
    // Without a selection the clipboard keeps what it holds.
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

// The caller owns the menu although the memo is its parent, so it must be destroyed before the
// memo. Whether the commands are enabled is decided here, which is why a menu is built anew for
// each use.
std::unique_ptr<QMenu> TAnzeigeMemo::createStandardContextMenu() {
    auto menue = std::make_unique<QMenu>(this);
    QAction* kopieren = menue->addAction(QStringLiteral("&Kopieren"), this, [this] { copy(); });
    kopieren->setObjectName(QStringLiteral("Kopieren"));
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setEnabled(hasSelection());
    menue->addSeparator();
    QAction* alles = menue->addAction(tr("Alles &markieren"), this, [this] { selectAll(); });
    alles->setObjectName(QStringLiteral("AllesMarkieren"));
    alles->setShortcut(QKeySequence::SelectAll);
    alles->setEnabled(anzahl() > 0);
    return menue;
}

void TAnzeigeMemo::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menue = createStandardContextMenu();
    // Waits until the menu is closed; after that the pointer destroys it.
    menue->exec(event->globalPos());
}

void TAnzeigeMemo::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // The moves below compute with the last line's index, which does not exist without lines.
    if (anzahl() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool erweitern = event->modifiers() & Qt::ShiftModifier;
    const bool strg = event->modifiers() & Qt::ControlModifier;
    Stelle s = cursor_;
    const std::size_t letzte = anzahl() - 1;
    const auto laenge = [this](std::size_t i) { return zeilen_.laenge(i); };
    const auto seite = static_cast<std::size_t>(sichtbareZeilen());
    // Limits the line first, because the lengths below are read by it.
    s.zeile = std::min(s.zeile, letzte);
    switch (event->key()) {
    case Qt::Key_Left:
        // At the start of a line the cursor goes to the end of the line before; Right does the
        // reverse at a line's end.
        if (s.byte > 0)
            s.byte = std::min(s.byte, laenge(s.zeile)) - 1;
        else if (s.zeile > 0)
            s = {s.zeile - 1, laenge(s.zeile - 1)};
        break;
    case Qt::Key_Right:
        if (s.byte < laenge(s.zeile))
            ++s.byte;
        else if (s.zeile < letzte)
            s = {s.zeile + 1, 0};
        break;
    case Qt::Key_Up:
        if (s.zeile > 0)
            s = {s.zeile - 1, std::min(s.byte, laenge(s.zeile - 1))};
        break;
    case Qt::Key_Down:
        if (s.zeile < letzte)
            s = {s.zeile + 1, std::min(s.byte, laenge(s.zeile + 1))};
        break;
    case Qt::Key_PageUp:
        s.zeile = s.zeile > seite ? s.zeile - seite : 0;
        s.byte = std::min(s.byte, laenge(s.zeile));
        break;
    case Qt::Key_PageDown:
        s.zeile = std::min(letzte, s.zeile + seite);
        s.byte = std::min(s.byte, laenge(s.zeile));
        break;
    case Qt::Key_Home:
        s = strg ? Stelle{} : Stelle{s.zeile, 0};
        break;
    case Qt::Key_End:
        s = strg ? Stelle{letzte, laenge(letzte)} : Stelle{s.zeile, laenge(s.zeile)};
        break;
    default:
        // Keys without a meaning here go to the base class, and the cursor is left untouched.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    setzeCursor(s, erweitern);
}

void TAnzeigeMemo::mousePressEvent(QMouseEvent* event) {
    // Other buttons change neither cursor nor selection, so a right click can open the menu with
    // the selection still there to copy.
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint punkt = event->position().toPoint();
    const bool erweitern = event->modifiers() & Qt::ShiftModifier;
    // The cursor is set before byteGeklickt is sent, so a receiver already finds it at the new
    // place. A click with Shift extends the selection and sends no signal.
    setzeCursor(stelleBei(punkt), erweitern);
    if (!erweitern)
        if (const auto ort = byteBei(punkt))
            emit byteGeklickt(ort->first, ort->second);
}

void TAnzeigeMemo::mouseMoveEvent(QMouseEvent* event) {
    // Asks buttons(), the buttons held down, because button() is empty for a move. Extending
    // leaves the anchor where the press has put it.
    if (event->buttons() & Qt::LeftButton)
        setzeCursor(stelleBei(event->position().toPoint()), true);
}

void TAnzeigeMemo::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TAnzeigeMemo::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The cursor is painted only with focus, so gaining or losing it needs a repaint.
    viewport()->update();
}

void TAnzeigeMemo::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool TAnzeigeMemo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(event);
        // Only the packed memo names its bytes.
        const auto ort = art_ == Art::Gepackt ? byteBei(hilfe->pos()) : std::nullopt;
        QString name;
        if (ort) {
            const auto byte = static_cast<unsigned char>(zeilen_[ort->first][ort->second]);
            if (istMarkiertesByte(byte))
                name = byteName(byte);
        }
        if (name.isEmpty()) {
            // Removes a tip that may still be showing for another byte.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(hilfe->globalPos(), name, viewport());
        }
        // The event ends here in both cases, so the base class does not handle it a second time.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// Keeps a reference to the memo, which must therefore outlive this object.
TZeilenBearbeitung::TZeilenBearbeitung(TAnzeigeMemo& memo) : memo_(memo) {}

// The end of the edit is the moment of display: several changes to the lines cost one measurement,
// and the view starts again at the top.
TZeilenBearbeitung::~TZeilenBearbeitung() {
    memo_.zeigeZeilen();
}

// Gives the memo's own lines, not a copy. Until this object is destroyed, the memo's measured
// width, cursor and scroll ranges still belong to the state before the changes.
TZeilen& TZeilenBearbeitung::operator*() const {
    return memo_.zeilen_;
}
