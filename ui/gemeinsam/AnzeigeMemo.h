// SPDX-License-Identifier: GPL-3.0-or-later
// The display memos of the main window. A display memo keeps its line list
// as the truth and draws only the lines in view, straight from the list.
#pragma once

#include "platform/Zeilen.h"
#include "teaching/Auswahl.h"
#include "ui/gemeinsam/MemoRaster.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QMenu;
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
    static constexpr int kRand = TMemoRaster::kRand;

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

    // Where the bytes stand, as measured from the memo's font.
    const TMemoRaster& raster() const { return raster_; }
    // The byte under a point of the viewport, if any, as line and index.
    std::optional<std::pair<std::size_t, std::size_t>> byteBei(QPoint punkt) const;
    // The cursor's place, as line and the byte it stands before.
    std::pair<std::size_t, std::size_t> cursorStelle() const {
        return {cursor_.zeile, cursor_.byte};
    }

    // The bytes of a line to mark with a thick underline and a tint. The memo asks
    // only for the lines it draws, and names the bytes [von, bis) in view;
    // marks outside them may be left out. So a mark costs what is in view.
    using TMarken =
        std::function<std::vector<TBereich>(std::size_t zeile, std::size_t von, std::size_t bis)>;
    void setzeMarken(TMarken marken);
    // The marks have changed: the lines in view are drawn again.
    void markenGeaendert();
    // The marks of a line, as they are drawn; empty without marks.
    std::vector<TBereich> markenIn(std::size_t zeile) const;
    // The first line in view, and how many lines the view holds.
    std::size_t ersteSichtbareZeile() const { return ersteZeile(); }
    std::size_t sichtbareZeilenAnzahl() const {
        return static_cast<std::size_t>(sichtbareZeilen());
    }

  signals:
    // A plain left click on a byte of a line.
    void byteGeklickt(std::size_t zeile, std::size_t byte);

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
    std::size_t ersteZeile() const;
    int links() const;
    Stelle stelleBei(QPoint punkt) const;
    // The selection within line i as bytes [first, second); second is one
    // past the line's length when the selection goes on behind its end.
    std::optional<std::pair<std::size_t, std::size_t>> auswahlIn(std::size_t i) const;
    void setzeCursor(Stelle stelle, bool erweitern);
    void zeigeCursor();
    QString zeilenText(std::string_view zeile) const;
    void zeichneZeile(QPainter& maler, std::size_t i, int y) const;
    std::vector<TBereich> sichtbareMarken(std::size_t i) const;
    void zeichneMarken(QPainter& maler, std::string_view zeile, int y,
                       const std::vector<TBereich>& marken, bool strich) const;

    Art art_;
    TZeilen zeilen_;
    std::size_t gezeigt_ = 0;
    std::size_t breitesteSpalten_ = 0;
    Stelle anker_;
    Stelle cursor_;
    TMemoRaster raster_;
    int grundlinie_ = 12;
    TMarken marken_;
};
