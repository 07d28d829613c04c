// SPDX-License-Identifier: GPL-3.0-or-later
// The input memo: an editor that turns what the user typed into code page
// 1252 lines, one per line the user sees.
#pragma once

#include "platform/Zeilen.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

// Where the input memo's lines end: at paragraph and line separators and
// at line feeds.
inline bool istZeilenende(char32_t zeichen) {
    return zeichen == QChar::ParagraphSeparator || zeichen == QChar::LineSeparator ||
           zeichen == U'\n';
}

class TEingabeMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TEingabeMemo(QWidget* parent);

    // The typed lines in code page 1252: one per line the user sees; text
    // that ends in a line break gets no extra empty line.
    struct Zeilen {
        TZeilen zeilen;
        // The first character that code page 1252 cannot hold; the lines
        // are incomplete then.
        std::optional<char32_t> unzulaessig;
    };
    Zeilen Lines() const;
    // Replaces the text by code page 1252 lines.
    void setLines(const TZeilen& zeilen);
    void Clear() { clear(); }
    // Inserts the text at the cursor as pasted text goes in: one step of
    // the undo history, checked for the code page only by "Codieren".
    void fuegeEin(const QString& text);

    // Marks every occurrence of the code page 1252 character in the part
    // of the text in view, again whenever the view or the text changes.
    void markiereZeichen(std::optional<unsigned char> zeichen);
    // The marks now drawn: document position and length of each.
    QList<QTextEdit::ExtraSelection> marken() const { return extraSelections(); }

  signals:
    // A plain left click on a character of the code page.
    void zeichenGeklickt(unsigned char zeichen);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Pasted and dropped text goes straight into the document.
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void markiereSichtbares();

    std::optional<QChar> markiert_;
};
