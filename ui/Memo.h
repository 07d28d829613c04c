// The memos of the main window. A display memo keeps its line list as the
// truth and renders it; the input memo turns what the user typed into
// code page 1252 lines.
#pragma once

#include "coder/Huffman.h"

#include <QPlainTextEdit>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The visible form of one code page 1252 line: every byte becomes exactly
// one character, and bytes without a glyph (1-31, 127 and the five codes
// the code page leaves open) become visible symbols, never line breaks.
QString sichtbareZeile(const std::string& zeile);

class TAnzeigeMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TAnzeigeMemo(QWidget* parent);

    TZeilen& Lines() { return zeilen_; }
    const TZeilen& Lines() const { return zeilen_; }
    // Shows the line list; call after changing Lines().
    void zeigeZeilen();
    void Clear();

  private:
    TZeilen zeilen_;
};

// Renders display memos when it goes out of scope, also when the coder
// stops with an error half-way: what it appended so far is then visible.
class TZeilenAnzeige {
  public:
    TZeilenAnzeige(std::initializer_list<TAnzeigeMemo*> memos) : memos_(memos) {}
    ~TZeilenAnzeige() {
        for (TAnzeigeMemo* memo : memos_)
            memo->zeigeZeilen();
    }
    TZeilenAnzeige(const TZeilenAnzeige&) = delete;
    TZeilenAnzeige& operator=(const TZeilenAnzeige&) = delete;

  private:
    std::vector<TAnzeigeMemo*> memos_;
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
