// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse: a key for each button, named in its
// tooltip; Ctrl+Tab out of the input memo, which keeps Tab for typing; and
// the names a screen reader reads for the memos.
#include "ui/Main.h"

#include "ui/Zugang.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <initializer_list>

namespace {

// A key that does exactly what a click does, and only while the button can
// be clicked. The window's own shortcut, so it works from every control of
// the window, the memos included.
void gibTaste(TForm1& fenster, QPushButton* knopf, std::initializer_list<QKeySequence> tasten,
              const QString& tipp) {
    auto* kurz = new QShortcut(&fenster);
    kurz->setObjectName(knopf->objectName() + QStringLiteral("Taste"));
    kurz->setKeys(QList<QKeySequence>(tasten));
    kurz->setContext(Qt::WindowShortcut);
    QObject::connect(kurz, &QShortcut::activated, knopf, [knopf] {
        if (knopf->isEnabled() && knopf->isVisible())
            knopf->click();
    });
    knopf->setToolTip(tipp);
}

// The controls that can hold the focus, in the order Ctrl+Tab walks them:
// the memos from left to right, then the ratio.
QList<QWidget*> fokusFolge(const TForm1& f) {
    return {f.MemoEingabe, f.MemoBinaerCode, f.MemoASCIICode, f.MemoDecodierung, f.EditGrad};
}

void weiter(TForm1& f, bool vor) {
    const QList<QWidget*> folge = fokusFolge(f);
    const auto n = folge.size();
    qsizetype i = folge.indexOf(f.focusWidget());
    // Focus on no control of the list: the first step goes to either end.
    if (i < 0)
        i = vor ? n - 1 : 0;
    for (qsizetype schritt = 1; schritt <= n; ++schritt) {
        QWidget* ziel = folge[((i + (vor ? schritt : -schritt)) % n + n) % n];
        if (ziel->isVisible() && ziel->isEnabled()) {
            ziel->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void benenneHauptfenster(TForm1& f) {
    benenne(f.MemoEingabe, f.LabelEingabe->text(),
            TForm1::tr("Der Text, der codiert wird. Tab tippt einen Tabulator, Strg+Tab geht zum "
                       "nächsten Feld, Strg+Eingabe codiert."));
    benenne(f.MemoBinaerCode, f.LabelBinaer->text(),
            TForm1::tr("Die Bitfolge jeder Eingabezeile."));
    benenne(
        f.MemoASCIICode, f.LabelASCII->text(),
        TForm1::tr("Je Eingabezeile zwei Zeilen: die gepackten Bytes als Zeichen mit der Zahl der "
                   "Füllbits, dann die Stellen der Nullbytes."));
    benenne(f.MemoDecodierung, f.LabelDecodierung->text(),
            TForm1::tr("Der Text, den „Decodieren“ aus der ASCII-Codierung zurückgewinnt."));
    benenne(f.EditGrad, f.LabelGrad->text(),
            TForm1::tr("Der Komprimierungsgrad der letzten Codierung in Prozent."));
    benenne(f.MainMenu, TForm1::tr("Menü"));
}

} // namespace

void TForm1::richteTastaturEin() {
    TForm1& f = *this;
    // No button of the window takes the focus, and Tab types a tab in the
    // input memo, so each button has a key. Ctrl+Z, X, C, V and A belong to
    // the memos; the three clear commands need Shift as well, so that no
    // slip of a finger clears a memo.
    gibTaste(f, f.BitBtnCodieren,
             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             tr("Den Text codieren (Strg+Eingabe)"));
    gibTaste(f, f.BitBtnDecodieren,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter)},
             tr("Die ASCII-Codierung decodieren (Strg+Umschalt+Eingabe)"));
    gibTaste(f, f.BitBtnSpeichern, {QKeySequence(Qt::CTRL | Qt::Key_S)},
             tr("Die Codierung in einer Codedatei speichern (Strg+S)"));
    gibTaste(f, f.BitBtnLaden, {QKeySequence(Qt::CTRL | Qt::Key_O)},
             tr("Eine Codedatei laden (Strg+O)"));
    gibTaste(f, f.BitBtnMemoEingabeLoeschen, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
             tr("Die Texteingabe löschen (Strg+Umschalt+E)"));
    gibTaste(f, f.BitBtnMemoCodeLoeschen, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
             tr("Die binäre und die ASCII-Codierung löschen (Strg+Umschalt+K)"));
    gibTaste(f, f.BitBtnMemoDecodierungLoeschen, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
             tr("Den decodierten Text löschen (Strg+Umschalt+D)"));

    // Ctrl+Tab leaves a memo, Ctrl+Shift+Tab goes back: no control of the
    // window is a tab stop, and Tab is a character of the input.
    auto* vor = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &f);
    vor->setObjectName(QStringLiteral("FokusVor"));
    vor->setContext(Qt::WindowShortcut);
    QObject::connect(vor, &QShortcut::activated, &f, [&f] { weiter(f, true); });
    auto* zurueck = new QShortcut(&f);
    zurueck->setObjectName(QStringLiteral("FokusZurueck"));
    // X11 reports Shift+Tab as Backtab.
    zurueck->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    zurueck->setContext(Qt::WindowShortcut);
    QObject::connect(zurueck, &QShortcut::activated, &f, [&f] { weiter(f, false); });
}

void TForm1::richteZugangEin() {
    richteTastaturEin();
    benenneHauptfenster(*this);
}
