#include "ui/gemeinsam/AnzeigeMemo.h"

#include "platform/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Columns a tab reaches to, in the input memo and in the text memos alike.
constexpr std::size_t kTabSpalten = 8;

QFont memoSchrift() {
    // A fixed-width font keeps bit strings in columns.
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    if (!QFontInfo(schrift).fixedPitch())
        schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // FreeMono has the control pictures that DejaVu Sans Mono lacks.
    schrift.setFamilies({schrift.family(), QStringLiteral("FreeMono")});
    schrift.setPointSize(9);
    return schrift;
}

std::array<QChar, 256> sichtbareZeichen() {
    std::array<QChar, 256> tabelle{};
    for (int code = 0; code < 256; ++code) {
        const char32_t punkt = platform::cp1252ToUnicode(static_cast<unsigned char>(code));
        if (code < 32)
            tabelle[code] = QChar(static_cast<char16_t>(0x2400 + code)); // control pictures
        else if (code == 127)
            tabelle[code] = QChar(static_cast<char16_t>(0x2421));
        else if (punkt >= 0x80 && punkt < 0xA0)
            tabelle[code] = QChar(static_cast<char16_t>(0xFFFD)); // codes the code page leaves open
        else
            tabelle[code] = QChar(static_cast<char16_t>(punkt));
    }
    return tabelle;
}

const std::array<QChar, 256>& zeichenTabelle() {
    static const std::array<QChar, 256> tabelle = sichtbareZeichen();
    return tabelle;
}

// The text memos show code page 1252 as the input memo does.
const std::array<QChar, 256>& textTabelle() {
    static const std::array<QChar, 256> tabelle = [] {
        std::array<QChar, 256> t{};
        for (int code = 0; code < 256; ++code)
            t[code] = QChar(
                static_cast<char16_t>(platform::cp1252ToUnicode(static_cast<unsigned char>(code))));
        return t;
    }();
    return tabelle;
}

// Hexadecimal digits in 3 x 5 dots, as hex boxes draw them: at 9 points a
// character cell has room for two such digits above each other, where
// glyphs of a font would be too small to read.
constexpr std::uint16_t kZiffernPunkte[16] = {
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'010'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111, 0b010'101'111'101'101, 0b110'101'110'101'110,
    0b011'100'100'100'011, 0b110'101'101'101'110, 0b111'100'111'100'111, 0b111'100'111'100'100,
};

// One digit with its top left corner there, in dots of that size, in the
// pen's colour.
void zeichneZiffer(QPainter& maler, int ziffer, QPoint ecke, int punkt) {
    const int x0 = ecke.x();
    const int y0 = ecke.y();
    const QColor farbe = maler.pen().color();
    for (int zeile = 0; zeile < 5; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            if (kZiffernPunkte[ziffer] & (1u << (14 - 3 * zeile - spalte)))
                maler.fillRect(x0 + spalte * punkt, y0 + zeile * punkt, punkt, punkt, farbe);
}

bool codeFrei(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool steuerByte(unsigned char byte) {
    return (byte >= 1 && byte < 32) || byte == 127 || codeFrei(byte);
}

const char* const kSteuerNamen[32] = {
    "Nullzeichen",
    "Kopfanfang",
    "Textanfang",
    "Textende",
    "Übertragungsende",
    "Anfrage",
    "Bestätigung",
    "Klingel",
    "Rückschritt",
    "Tabulator",
    "Zeilenvorschub",
    "Vertikaltabulator",
    "Seitenvorschub",
    "Wagenrücklauf",
    "Umschaltung aus",
    "Umschaltung ein",
    "Datenverbindungsumschaltung",
    "Gerätesteuerung 1",
    "Gerätesteuerung 2",
    "Gerätesteuerung 3",
    "Gerätesteuerung 4",
    "Negative Bestätigung",
    "Synchronisierung",
    "Ende des Übertragungsblocks",
    "Abbruch",
    "Ende des Mediums",
    "Ersatzzeichen",
    "Escape",
    "Dateitrenner",
    "Gruppentrenner",
    "Satztrenner",
    "Einheitentrenner",
};

const QColor kSteuerZelle(255, 214, 150);
const QColor kSteuerSchrift(120, 40, 0);
const QColor kLeerZelle(200, 225, 255);
const QColor kLeerSchrift(0, 60, 140);

} // namespace

QString sichtbareZeile(std::string_view zeile) {
    const auto& tabelle = zeichenTabelle();
    QString text(static_cast<qsizetype>(zeile.size()), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char ch : zeile)
        *ziel++ = tabelle[static_cast<unsigned char>(ch)];
    return text;
}

bool istMarkiertesByte(unsigned char byte) {
    return steuerByte(byte) || byte == 0xA0 || byte == 0xAD;
}

QString byteName(unsigned char byte) {
    const QString code = QStringLiteral("%1 ").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    if (byte < 32)
        return code + QString::fromUtf8(kSteuerNamen[byte]);
    if (byte == 127)
        return code + QStringLiteral("Löschen");
    if (codeFrei(byte))
        return code + QStringLiteral("in Windows-1252 nicht belegt");
    if (byte == 0xA0)
        return code + QStringLiteral("Geschütztes Leerzeichen");
    if (byte == 0xAD)
        return code + QStringLiteral("Bedingter Trennstrich");
    return {};
}

// ---------------------------------------------------------------- display memo

TAnzeigeMemo::TAnzeigeMemo(Art art, QWidget* parent) : QAbstractScrollArea(parent), art_(art) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(memoSchrift());
    // No control of the window is a tab stop; a click still gives focus.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    messeSchrift();
    aktualisiereBalken();
}

TAnzeigeMemo::~TAnzeigeMemo() = default;

void TAnzeigeMemo::messeSchrift() {
    const QFontMetrics masse(font());
    zeichenBreite_ = std::max(1, masse.horizontalAdvance(QLatin1Char('0')));
    zeilenHoehe_ = std::max(1, masse.lineSpacing());
    grundlinie_ = masse.ascent();
}

void TAnzeigeMemo::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        messeSchrift();
        aktualisiereBalken();
    }
}

std::size_t TAnzeigeMemo::spalte(std::string_view zeile, std::size_t byte) const {
    const std::size_t bis = std::min(byte, zeile.size());
    if (art_ != Art::Text || std::memchr(zeile.data(), '\t', bis) == nullptr)
        return byte;
    std::size_t s = 0;
    for (std::size_t i = 0; i < bis; ++i)
        s = zeile[i] == '\t' ? (s / kTabSpalten + 1) * kTabSpalten : s + 1;
    return s + (byte - bis);
}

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
            breitesteSpalten_ = std::max(breitesteSpalten_, spalte(zeile, zeile.size()));
    }
    // As a text that is replaced: cursor and view at the start.
    anker_ = cursor_ = Stelle{};
    aktualisiereBalken();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void TAnzeigeMemo::Clear() {
    bearbeiten()->clear();
}

int TAnzeigeMemo::sichtbareZeilen() const {
    return std::max(1, (viewport()->height() - kRand) / zeilenHoehe_);
}

void TAnzeigeMemo::aktualisiereBalken() {
    const auto n = static_cast<qint64>(anzahl());
    const int seite = sichtbareZeilen();
    QScrollBar* senkrecht = verticalScrollBar();
    senkrecht->setRange(0, static_cast<int>(std::clamp<qint64>(n - seite, 0, INT32_MAX)));
    senkrecht->setPageStep(seite);
    senkrecht->setSingleStep(1);
    QScrollBar* waagerecht = horizontalScrollBar();
    const qint64 breite = static_cast<qint64>(breitesteSpalten_ + 1) * zeichenBreite_ + 2 * kRand -
                          viewport()->width();
    waagerecht->setRange(0, static_cast<int>(std::clamp<qint64>(breite, 0, INT32_MAX)));
    waagerecht->setPageStep(viewport()->width());
    waagerecht->setSingleStep(zeichenBreite_);
}

void TAnzeigeMemo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    aktualisiereBalken();
}

QString TAnzeigeMemo::zeilenText(std::string_view zeile) const {
    if (art_ == Art::Gepackt)
        return sichtbareZeile(zeile);
    const auto& tabelle = textTabelle();
    QString text(static_cast<qsizetype>(zeile.size()), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char ch : zeile)
        *ziel++ = tabelle[static_cast<unsigned char>(ch)];
    return text;
}

void TAnzeigeMemo::zeichneZeile(QPainter& maler, std::size_t i, int y) const {
    const std::string_view zeile = zeilen_[i];
    const int links = horizontalScrollBar()->value();
    const std::size_t ersteSpalte = static_cast<std::size_t>(links / zeichenBreite_);
    const std::size_t letzteSpalte =
        ersteSpalte + static_cast<std::size_t>(viewport()->width() / zeichenBreite_) + 2;
    const auto xVon = [&](std::size_t s) {
        return static_cast<int>(static_cast<qint64>(s) * zeichenBreite_ - links + kRand);
    };

    // The selection in this line, as a byte range; past the last byte it
    // takes the line end.
    const Stelle von = std::min(anker_, cursor_);
    const Stelle bis = std::max(anker_, cursor_);
    std::size_t selAnfang = 0;
    std::size_t selEnde = 0;
    if (von != bis && von.zeile <= i && i <= bis.zeile) {
        selAnfang = i == von.zeile ? von.byte : 0;
        selEnde = i == bis.zeile ? bis.byte : zeile.size() + 1;
        const int x1 = xVon(spalte(zeile, selAnfang));
        const int x2 = xVon(spalte(zeile, std::min(selEnde, zeile.size()))) +
                       (selEnde > zeile.size() ? zeichenBreite_ / 2 : 0);
        maler.fillRect(QRect(x1, y, x2 - x1, zeilenHoehe_), palette().highlight());
    }

    // Lines without a tab have one column per byte: start at the first
    // visible one.
    const bool mitTab = art_ == Art::Text && std::memchr(zeile.data(), '\t', zeile.size());
    std::size_t byte = mitTab ? 0 : std::min(ersteSpalte, zeile.size());
    std::size_t s = mitTab ? 0 : byte;
    const auto& text = textTabelle();
    for (; byte < zeile.size() && s <= letzteSpalte; ++byte) {
        const auto c = static_cast<unsigned char>(zeile[byte]);
        const std::size_t naechste =
            mitTab && c == '\t' ? (s / kTabSpalten + 1) * kTabSpalten : s + 1;
        const bool gewaehlt = byte >= selAnfang && byte < selEnde;
        const int x = xVon(s);
        const bool leer = c == ' ' || (art_ == Art::Text && c == '\t');
        if (s + 1 >= ersteSpalte && !leer) {
            if (art_ == Art::Gepackt && istMarkiertesByte(c)) {
                const bool steuer = steuerByte(c);
                // One pixel stays free on the right, so that neighbouring
                // cells stay apart.
                const QRect zelle(x, y, std::max(1, zeichenBreite_ - 1), zeilenHoehe_);
                maler.fillRect(zelle, steuer ? kSteuerZelle : kLeerZelle);
                maler.setPen(steuer ? kSteuerSchrift : kLeerSchrift);
                if (steuer) {
                    // Two hexadecimal digits, one above the other.
                    // Two digits of five dots with a gap of one between them.
                    const int punkt =
                        std::max(1, std::min(zelle.width() / 4, (zelle.height() - 1) / 11));
                    const int oben = zelle.y() + std::max(0, (zelle.height() - 11 * punkt) / 2);
                    zeichneZiffer(maler, c >> 4,
                                  QPoint(zelle.x() + (zelle.width() - 3 * punkt + 1) / 2, oben),
                                  punkt);
                    zeichneZiffer(
                        maler, c & 15,
                        QPoint(zelle.x() + (zelle.width() - 3 * punkt + 1) / 2, oben + 6 * punkt),
                        punkt);
                } else {
                    // No-break space: a small bracket under the cell; soft
                    // hyphen: a short dash.
                    const int mitte = y + zeilenHoehe_ / 2;
                    if (c == 0xA0) {
                        const int unten = y + grundlinie_;
                        maler.drawLine(x + 1, unten - 3, x + 1, unten);
                        maler.drawLine(x + 1, unten, x + zeichenBreite_ - 2, unten);
                        maler.drawLine(x + zeichenBreite_ - 2, unten - 3, x + zeichenBreite_ - 2,
                                       unten);
                    } else {
                        maler.drawLine(x + 1, mitte, x + zeichenBreite_ - 2, mitte);
                    }
                }
                if (gewaehlt) {
                    QColor schleier = palette().highlight().color();
                    schleier.setAlpha(110);
                    maler.fillRect(zelle, schleier);
                }
            } else {
                maler.setPen(gewaehlt ? palette().highlightedText().color()
                                      : palette().text().color());
                maler.drawText(QPoint(x, y + grundlinie_), QString(text[c]));
            }
        }
        s = naechste;
    }
}

void TAnzeigeMemo::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    maler.setFont(font());
    const int hoehe = viewport()->height();
    const auto erste = static_cast<std::size_t>(verticalScrollBar()->value());
    int y = kRand;
    for (std::size_t i = erste; i < anzahl() && y < hoehe; ++i, y += zeilenHoehe_)
        zeichneZeile(maler, i, y);
    if (hasFocus() && cursor_.zeile >= erste && cursor_.zeile < anzahl()) {
        const std::string_view zeile = zeilen_[cursor_.zeile];
        const int x =
            static_cast<int>(static_cast<qint64>(spalte(zeile, cursor_.byte)) * zeichenBreite_ -
                             horizontalScrollBar()->value()) +
            kRand;
        const int yc = static_cast<int>(cursor_.zeile - erste) * zeilenHoehe_ + kRand;
        maler.setPen(palette().text().color());
        maler.drawLine(x, yc, x, yc + zeilenHoehe_ - 1);
    }
}

TAnzeigeMemo::Stelle TAnzeigeMemo::stelleBei(QPoint punkt) const {
    if (anzahl() == 0)
        return {};
    punkt -= QPoint(kRand, kRand);
    const qint64 zeile =
        verticalScrollBar()->value() + static_cast<qint64>(std::max(0, punkt.y()) / zeilenHoehe_);
    const std::size_t i = std::min(static_cast<std::size_t>(zeile), anzahl() - 1);
    const std::string_view text = zeilen_[i];
    const qint64 x = static_cast<qint64>(std::max(0, punkt.x())) + horizontalScrollBar()->value();
    // The place between two bytes nearest to the point.
    std::size_t byte = 0;
    while (byte < text.size()) {
        const qint64 l = static_cast<qint64>(spalte(text, byte)) * zeichenBreite_;
        const qint64 r = static_cast<qint64>(spalte(text, byte + 1)) * zeichenBreite_;
        if (x < (l + r) / 2)
            break;
        ++byte;
    }
    return {i, byte};
}

std::optional<std::pair<std::size_t, std::size_t>> TAnzeigeMemo::byteBei(QPoint punkt) const {
    punkt -= QPoint(kRand, kRand);
    if (punkt.x() < 0 || punkt.y() < 0 || anzahl() == 0)
        return std::nullopt;
    const auto zeile = static_cast<std::size_t>(verticalScrollBar()->value()) +
                       static_cast<std::size_t>(punkt.y() / zeilenHoehe_);
    if (zeile >= anzahl())
        return std::nullopt;
    const std::string_view text = zeilen_[zeile];
    const qint64 x = static_cast<qint64>(punkt.x()) + horizontalScrollBar()->value();
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        if (x < static_cast<qint64>(spalte(text, byte + 1)) * zeichenBreite_)
            return std::pair{zeile, byte};
    }
    return std::nullopt;
}

void TAnzeigeMemo::setzeCursor(Stelle stelle, bool erweitern) {
    cursor_ = stelle;
    if (!erweitern)
        anker_ = stelle;
    zeigeCursor();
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
    const qint64 x =
        static_cast<qint64>(spalte(zeilen_[cursor_.zeile], cursor_.byte)) * zeichenBreite_;
    if (x < waagerecht->value())
        waagerecht->setValue(static_cast<int>(x));
    else if (x + zeichenBreite_ + 2 * kRand > waagerecht->value() + viewport()->width())
        waagerecht->setValue(
            static_cast<int>(x + zeichenBreite_ + 2 * kRand - viewport()->width()));
}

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
        if (i > 0)
            text += QLatin1Char('\n');
        text += zeilenText(zeilen_[i]);
    }
    return text;
}

QString TAnzeigeMemo::selectedText() const {
    const Stelle von = std::min(anker_, cursor_);
    const Stelle bis = std::max(anker_, cursor_);
    QString text;
    for (std::size_t i = von.zeile; i <= bis.zeile && i < anzahl(); ++i) {
        const std::string_view zeile = zeilen_[i];
        const std::size_t a = std::min(i == von.zeile ? von.byte : 0, zeile.size());
        const std::size_t e = std::min(i == bis.zeile ? bis.byte : zeile.size(), zeile.size());
        text += zeilenText(zeile.substr(a, e - a));
        if (i != bis.zeile)
            text += QLatin1Char('\n');
    }
    return text;
}

void TAnzeigeMemo::copy() const {
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

std::unique_ptr<QMenu> TAnzeigeMemo::createStandardContextMenu() {
    auto menue = std::make_unique<QMenu>(this);
    QAction* kopieren = menue->addAction(QStringLiteral("&Kopieren"), this, [this] { copy(); });
    kopieren->setObjectName(QStringLiteral("Kopieren"));
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setEnabled(hasSelection());
    menue->addSeparator();
    QAction* alles =
        menue->addAction(QStringLiteral("Alles &markieren"), this, [this] { selectAll(); });
    alles->setObjectName(QStringLiteral("AllesMarkieren"));
    alles->setShortcut(QKeySequence::SelectAll);
    alles->setEnabled(anzahl() > 0);
    return menue;
}

void TAnzeigeMemo::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menue = createStandardContextMenu();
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
    s.zeile = std::min(s.zeile, letzte);
    switch (event->key()) {
    case Qt::Key_Left:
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
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    setzeCursor(s, erweitern);
}

void TAnzeigeMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setzeCursor(stelleBei(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TAnzeigeMemo::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        setzeCursor(stelleBei(event->position().toPoint()), true);
}

void TAnzeigeMemo::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TAnzeigeMemo::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TAnzeigeMemo::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool TAnzeigeMemo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(event);
        const auto ort = byteBei(hilfe->pos());
        QString name;
        if (art_ == Art::Gepackt && ort) {
            const auto byte = static_cast<unsigned char>(zeilen_[ort->first][ort->second]);
            if (istMarkiertesByte(byte))
                name = byteName(byte);
        }
        if (name.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(hilfe->globalPos(), name, viewport());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

TZeilenBearbeitung::TZeilenBearbeitung(TAnzeigeMemo& memo) : memo_(memo) {}

TZeilenBearbeitung::~TZeilenBearbeitung() {
    memo_.zeigeZeilen();
}

TZeilen& TZeilenBearbeitung::operator*() const {
    return memo_.zeilen_;
}

// ---------------------------------------------------------------- input memo

TEingabeMemo::TEingabeMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(memoSchrift());
    // A tab reaches as far as in the text memos.
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * kTabSpalten);
    // No control of the window is a tab stop; a click still gives focus.
    setFocusPolicy(Qt::ClickFocus);
}

TEingabeMemo::Zeilen TEingabeMemo::Lines() const {
    Zeilen ergebnis;
    TZeilen& zeilen = ergebnis.zeilen;
    const QTextDocument* dokument = document();
    // The document's characters, paragraph ends included, bound every
    // line, so each line is written straight into the list.
    const auto n = static_cast<std::size_t>(std::max(0, dokument->characterCount()));
    zeilen.reserve(static_cast<std::size_t>(dokument->blockCount()), n);
    char* ziel = zeilen.neueZeile(n);
    char* anfang = ziel;
    // A block is a paragraph; its text is raw, so non-breaking spaces stay,
    // and a line separator inside it ends a line as well.
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        // What is left of the document bounds the rest, which keeps the
        // room within what was reserved.
        const auto rest = n - static_cast<std::size_t>(block.position());
        if (block != dokument->begin()) {
            zeilen.fertig(static_cast<std::size_t>(ziel - anfang));
            ziel = anfang = zeilen.neueZeile(rest);
        }
        const QString text = block.text();
        const QChar* zeichen = text.constData();
        const qsizetype laenge = text.size();
        for (qsizetype i = 0; i < laenge; ++i) {
            char32_t punkt = zeichen[i].unicode();
            if (punkt < 0x80 && punkt >= 0x20) { // the usual case
                *ziel++ = static_cast<char>(punkt);
                continue;
            }
            if (QChar::isHighSurrogate(punkt) && i + 1 < laenge &&
                zeichen[i + 1].isLowSurrogate()) {
                punkt = QChar::surrogateToUcs4(zeichen[i].unicode(), zeichen[i + 1].unicode());
                ++i;
            }
            if (punkt == QChar::ParagraphSeparator || punkt == QChar::LineSeparator ||
                punkt == U'\n') {
                zeilen.fertig(static_cast<std::size_t>(ziel - anfang));
                ziel = anfang = zeilen.neueZeile(rest);
                continue;
            }
            const int byte = platform::unicodeToCp1252(punkt);
            // Code 0 cannot be coded: the coder's lines hold codes 1 to 255.
            if (byte <= 0) {
                ergebnis.unzulaessig = punkt;
                return ergebnis;
            }
            *ziel++ = static_cast<char>(byte);
        }
    }
    // Text that ends in a line break gets no extra empty line.
    if (ziel != anfang)
        zeilen.fertig(static_cast<std::size_t>(ziel - anfang));
    return ergebnis;
}

void TEingabeMemo::insertFromMimeData(const QMimeData* source) {
    // The editor's own way builds a document of the text first and then
    // copies it into this one, which doubles the time of pasting a large
    // text. Plain text is all this memo takes, so the text goes in at the
    // cursor directly, as one step of the undo history.
    if (!source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TEingabeMemo::setLines(const TZeilen& zeilen) {
    QString text;
    text.reserve(static_cast<qsizetype>(zeilen.zeichenAnzahl() + zeilen.size()));
    const auto& tabelle = textTabelle();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        for (const char ch : zeilen[i])
            text += tabelle[static_cast<unsigned char>(ch)];
    }
    setPlainText(text);
}
