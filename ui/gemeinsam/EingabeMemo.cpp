// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/EingabeMemo.h"

#include "platform/cp1252.h"
#include "ui/Schrift.h"
#include "ui/gemeinsam/Bytezeichen.h"
#include "ui/gemeinsam/MemoRaster.h"

#include <QMimeData>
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
