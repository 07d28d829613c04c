// The memos of the main window. A display memo keeps its line list as the
// truth and draws only the lines in view, straight from the list; the
// input memo is an editor and turns what the user typed into code page
// 1252 lines.
#pragma once

#include "platform/Zeilen.h"

#include <QAbstractScrollArea>
#include <QPlainTextEdit>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

class QMenu;

// The visible form of one code page 1252 line as the packed memo copies
// it: every byte becomes exactly one character, and bytes without a glyph
// (1-31, 127 and the five codes the code page leaves open) become control
// pictures, never line breaks.
QString sichtbareZeile(std::string_view zeile);

// The packed memo draws these bytes as a marked cell: the control bytes
// with their code in two small hexadecimal digits, no-break space and soft
// hyphen with a mark of their own.
bool istMarkiertesByte(unsigned char byte);
// "09 Tabulator": the byte's code and German name; empty for other bytes.
QString byteName(unsigned char byte);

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

class TAnzeigeMemo : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Text shows the lines as the input memo shows text, tabs included;
    // Gepackt shows every byte in one cell and marks those without a glyph.
    enum class Art { Text, Gepackt };
    // Pixels between the edge of the view and the text, as in the input
    // memo, so that the marks above capitals of the first line ("Ü") show.
    static constexpr int kRand = 4;

    explicit TAnzeigeMemo(QWidget* parent) : TAnzeigeMemo(Art::Text, parent) {}
    TAnzeigeMemo(Art art, QWidget* parent);
    ~TAnzeigeMemo() override;

    const TZeilen& Lines() const { return zeilen_; }
    // Every change of the lines goes through the guard, so none stays unshown.
    [[nodiscard]] TZeilenBearbeitung bearbeiten() { return TZeilenBearbeitung(*this); }
    void Clear();
    // The user reads and selects; only the program changes the lines.
    bool isReadOnly() const { return true; }

    // What the user sees, one text line per line, as copying gives it.
    QString toPlainText() const;
    QString selectedText() const;
    bool hasSelection() const { return anker_ != cursor_; }
    void selectAll();
    // Puts the selection on the clipboard.
    void copy() const;
    // "Kopieren" and "Alles markieren"; the caller owns the menu.
    std::unique_ptr<QMenu> createStandardContextMenu();

    // The byte under a point of the viewport, if any, as line and index.
    std::optional<std::pair<std::size_t, std::size_t>> byteBei(QPoint punkt) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend class TZeilenBearbeitung;

    // A place between two bytes: before byte `byte` of line `zeile`.
    struct Stelle {
        std::size_t zeile = 0;
        std::size_t byte = 0;
        auto operator<=>(const Stelle&) const = default;
    };

    void zeigeZeilen();
    // The lines shown; an edit still open is not.
    std::size_t anzahl() const { return std::min(gezeigt_, zeilen_.size()); }
    void messeSchrift();
    void aktualisiereBalken();
    int sichtbareZeilen() const;
    // The column where byte `byte` of a line begins; tabs reach to the
    // next multiple of eight in the text kind.
    std::size_t spalte(std::string_view zeile, std::size_t byte) const;
    Stelle stelleBei(QPoint punkt) const;
    void setzeCursor(Stelle stelle, bool erweitern);
    void zeigeCursor();
    QString zeilenText(std::string_view zeile) const;
    void zeichneZeile(QPainter& maler, std::size_t i, int y) const;

    Art art_;
    TZeilen zeilen_;
    std::size_t gezeigt_ = 0;
    std::size_t breitesteSpalten_ = 0;
    Stelle anker_;
    Stelle cursor_;
    int zeichenBreite_ = 8;
    int zeilenHoehe_ = 16;
    int grundlinie_ = 12;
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

  protected:
    // Pasted and dropped text goes straight into the document.
    void insertFromMimeData(const QMimeData* source) override;
};
