#include "ui/Memo.h"

#include "platform/cp1252.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextDocument>

#include <array>

namespace {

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

void einrichten(QPlainTextEdit& memo) {
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setWordWrapMode(QTextOption::NoWrap);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setFont(memoSchrift());
    // No control of the window is a tab stop; a click still gives focus.
    memo.setFocusPolicy(Qt::ClickFocus);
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

// Control pictures are small in every font; a coloured cell behind each
// one shows at a glance where a control byte stands.
class TSteuerzeichenHervorhebung : public QSyntaxHighlighter {
  public:
    explicit TSteuerzeichenHervorhebung(QTextDocument* dokument) : QSyntaxHighlighter(dokument) {
        format_.setBackground(QColor(255, 214, 150));
        format_.setForeground(QColor(120, 40, 0));
    }

  protected:
    void highlightBlock(const QString& text) override {
        const QChar* zeichen = text.constData();
        for (qsizetype i = 0, n = text.size(); i < n; ++i) {
            const char16_t code = zeichen[i].unicode();
            if ((code >= 0x2400 && code <= 0x2421) || code == 0xFFFD)
                setFormat(static_cast<int>(i), 1, format_);
        }
    }

  private:
    QTextCharFormat format_;
};

} // namespace

QString sichtbareZeile(const std::string& zeile) {
    const auto& tabelle = zeichenTabelle();
    QString text(static_cast<qsizetype>(zeile.size()), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (unsigned char byte : zeile)
        *ziel++ = tabelle[byte];
    return text;
}

TAnzeigeMemo::TAnzeigeMemo(QWidget* parent) : QPlainTextEdit(parent) {
    einrichten(*this);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    new TSteuerzeichenHervorhebung(document());
    // Keep selecting and copying by keyboard possible in a read-only memo.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TAnzeigeMemo::zeigeZeilen() {
    const auto& tabelle = zeichenTabelle();
    qsizetype laenge = 0;
    for (const std::string_view zeile : zeilen_)
        laenge += static_cast<qsizetype>(zeile.size()) + 1;
    // One string and one setPlainText: much faster than appending line by line.
    QString text(laenge > 0 ? laenge - 1 : 0, Qt::Uninitialized);
    QChar* ziel = text.data();
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        if (i > 0)
            *ziel++ = QLatin1Char('\n');
        for (unsigned char byte : zeilen_[i])
            *ziel++ = tabelle[byte];
    }
    setPlainText(text);
}

void TAnzeigeMemo::Clear() {
    bearbeiten()->clear();
}

TZeilenBearbeitung::TZeilenBearbeitung(TAnzeigeMemo& memo) : memo_(memo) {}

TZeilenBearbeitung::~TZeilenBearbeitung() {
    memo_.zeigeZeilen();
}

TZeilen& TZeilenBearbeitung::operator*() const {
    return memo_.zeilen_;
}

TEingabeMemo::TEingabeMemo(QWidget* parent) : QPlainTextEdit(parent) {
    einrichten(*this);
}

TEingabeMemo::Zeilen TEingabeMemo::Lines() const {
    Zeilen ergebnis;
    // The raw text keeps non-breaking spaces, which toPlainText() would
    // turn into blanks; paragraph and line separators end a line.
    const QString text = document()->toRawText();
    std::string zeile;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t punkt = text[i].unicode();
        if (QChar::isHighSurrogate(punkt) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            punkt = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (punkt == QChar::ParagraphSeparator || punkt == QChar::LineSeparator || punkt == U'\n') {
            ergebnis.zeilen.push_back(zeile);
            zeile.clear();
            continue;
        }
        const int byte = platform::unicodeToCp1252(punkt);
        // Code 0 cannot be coded: the coder's lines hold codes 1 to 255.
        if (byte <= 0) {
            ergebnis.unzulaessig = punkt;
            return ergebnis;
        }
        zeile.push_back(static_cast<char>(byte));
    }
    // Text that ends in a line break gets no extra empty line.
    if (!zeile.empty())
        ergebnis.zeilen.push_back(zeile);
    return ergebnis;
}

void TEingabeMemo::setLines(const TZeilen& zeilen) {
    QString text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromStdString(platform::cp1252ToUtf8(zeilen[i]));
    }
    setPlainText(text);
}
