// The memos of the main window. A display memo keeps its line list as the
// truth and renders it; the input memo turns what the user typed into
// code page 1252 lines.
#pragma once

#include "platform/Zeilen.h"

#include <QPlainTextEdit>

#include <optional>
#include <string>

// The visible form of one code page 1252 line: every byte becomes exactly
// one character, and bytes without a glyph (1-31, 127 and the five codes
// the code page leaves open) become visible symbols, never line breaks.
QString sichtbareZeile(const std::string& zeile);

class TAnzeigeMemo;

// The lines of a display memo opened for changes. When the guard goes out
// of scope the memo shows them, also when the coder stops with an error
// half-way: what it appended so far is then visible.
class TZeilenBearbeitung {
  public:
    explicit TZeilenBearbeitung(TAnzeigeMemo& memo);
    ~TZeilenBearbeitung();
    TZeilenBearbeitung(const TZeilenBearbeitung&) = delete;
    TZeilenBearbeitung& operator=(const TZeilenBearbeitung&) = delete;

    TZeilen& operator*() const;
    TZeilen* operator->() const { return &**this; }

  private:
    TAnzeigeMemo& memo_;
};

class TAnzeigeMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TAnzeigeMemo(QWidget* parent);

    const TZeilen& Lines() const { return zeilen_; }
    // Every change of the lines goes through the guard, so none stays unshown.
    [[nodiscard]] TZeilenBearbeitung bearbeiten() { return TZeilenBearbeitung(*this); }
    void Clear();

  private:
    friend class TZeilenBearbeitung;
    void zeigeZeilen();

    TZeilen zeilen_;
};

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
};
