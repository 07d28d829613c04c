// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/EingabeMemo.h"

#include "platform/cp1252.h"
#include "ui/Schrift.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/Farben.h"
#include "ui/gemeinsam/MemoRaster.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

TEingabeMemo::TEingabeMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(memoSchrift());
    // A tab reaches as far as in the text memos.
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) *
                       TMemoRaster::kTabSpalten);
    // No control of the window is a tab stop; a click still gives focus.
    setFocusPolicy(Qt::ClickFocus);
    // The marks cover only what is in view, so they follow the view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TEingabeMemo::markiereSichtbares);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TEingabeMemo::markiereSichtbares);
    connect(this, &QPlainTextEdit::textChanged, this, &TEingabeMemo::markiereSichtbares);
}

void TEingabeMemo::markiereZeichen(std::optional<unsigned char> zeichen) {
    markiert_.reset();
    if (zeichen)
        markiert_ = QChar(static_cast<char16_t>(platform::cp1252ToUnicode(*zeichen)));
    markiereSichtbares();
}

// Only the blocks in view, and in each only the columns in view: a text of
// ten megabytes, or one line of a million characters, costs a screenful.
void TEingabeMemo::markiereSichtbares() {
    QList<QTextEdit::ExtraSelection> marken;
    if (markiert_) {
        QTextCharFormat format;
        format.setBackground(farben::kAuswahlFlaeche);
        format.setForeground(farben::kTinte);
        // The underline shows the mark without colour too.
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setUnderlineColor(farben::kHervor);
        format.setFontUnderline(true);
        const int breite = viewport()->width();
        const int hoehe = viewport()->height();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF lage = blockBoundingGeometry(block).translated(contentOffset());
            if (lage.top() > hoehe)
                break;
            if (!block.isVisible())
                continue;
            const int mitte = static_cast<int>(lage.top() + lage.height() / 2);
            const int von = cursorForPosition(QPoint(0, mitte)).position() - block.position();
            const int bis = cursorForPosition(QPoint(breite, mitte)).position() - block.position();
            const QString text = block.text();
            for (qsizetype i = text.indexOf(*markiert_, std::max(0, von - 1)); i >= 0 && i <= bis;
                 i = text.indexOf(*markiert_, i + 1)) {
                QTextEdit::ExtraSelection marke;
                marke.cursor = QTextCursor(block);
                marke.cursor.setPosition(block.position() + static_cast<int>(i));
                marke.cursor.setPosition(block.position() + static_cast<int>(i) + 1,
                                         QTextCursor::KeepAnchor);
                marke.format = format;
                marken.push_back(marke);
            }
        }
    }
    // An unchanged empty list is common while typing without a mark.
    if (marken.isEmpty() && extraSelections().isEmpty())
        return;
    setExtraSelections(marken);
}

void TEingabeMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    markiereSichtbares();
}

void TEingabeMemo::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    // The place nearest the click lies between two characters: the one
    // clicked is left of it when the click was left of the place.
    const QPoint punkt = event->position().toPoint();
    QTextCursor cursor = cursorForPosition(punkt);
    const QTextBlock block = cursor.block();
    int spalte = cursor.positionInBlock();
    if (cursorRect(cursor).left() > punkt.x())
        --spalte;
    const QString text = block.text();
    if (spalte < 0 || spalte >= text.size())
        return;
    // Past the end of a line the click is on no character.
    cursor.setPosition(block.position() + spalte + 1);
    if (cursorRect(cursor).left() < punkt.x() - 1)
        return;
    const int byte = platform::unicodeToCp1252(text[spalte].unicode());
    if (byte > 0)
        emit zeichenGeklickt(static_cast<unsigned char>(byte));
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
            if (istZeilenende(punkt)) {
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
    fuegeEin(source->text());
}

void TEingabeMemo::fuegeEin(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TEingabeMemo::setLines(const TZeilen& zeilen) {
    QString text;
    text.reserve(static_cast<qsizetype>(zeilen.zeichenAnzahl() + zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        haengeAn(text, zeilen[i], TZeichenArt::Text);
    }
    setPlainText(text);
}
