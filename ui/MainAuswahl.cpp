// SPDX-License-Identifier: GPL-3.0-or-later
// The selected character in the main window: each memo marks it in what it
// shows, and a click in a memo selects a character. The bit and packed
// memos map their lines back to the input line of the encoding.
#include "ui/Main.h"

#include "ui/Bauteile.h"
#include "ui/gemeinsam/AnzeigeMemo.h"
#include "ui/gemeinsam/EingabeMemo.h"
#include "ui/lehre/ZeichenAuswahl.h"

#include <QAccessible>
#include <QLabel>

namespace {

// The bytes of a packed memo line: line 2i is the packed line of input
// line i, line 2i + 1 its positions line.
std::vector<TBereich> markenGepackt(const TAuswahlZentrale& zentrale, const TAnzeigeMemo& memo,
                                    std::size_t zeile) {
    const auto codiert = zentrale.codierteZeile(zeile / 2);
    if (!codiert)
        return {};
    const TGepackteStellen stellen = zentrale.auswahl().imGepacktenPaar(*codiert);
    const std::vector<std::size_t>& bytes = zeile % 2 == 0 ? stellen.gepackt : stellen.positionen;
    const std::size_t laenge = memo.Lines().laenge(zeile);
    std::vector<TBereich> marken;
    for (const std::size_t b : bytes)
        if (b < laenge)
            marken.push_back({b, b + 1});
    return marken;
}

} // namespace

void TForm1::richteAuswahlEin() {
    ZeichenAuswahl = new TAuswahlZentrale(this);
    ZeichenAuswahl->setObjectName(QStringLiteral("ZeichenAuswahl"));
    LabelAuswahl = neuesEtikett(centralWidget(), "LabelAuswahl", QString(), {16, 372, 824, 20});
    // It quotes a character of the input, never markup.
    LabelAuswahl->setTextFormat(Qt::PlainText);
    TAuswahlZentrale* zentrale = ZeichenAuswahl;

    MemoBinaerCode->setzeMarken(
        [this, zentrale](std::size_t zeile, std::size_t, std::size_t) -> std::vector<TBereich> {
            const auto codiert = zentrale->codierteZeile(zeile);
            // A line of another length is not that line's bit string.
            if (!codiert || codiert->bits() != MemoBinaerCode->Lines().laenge(zeile))
                return {};
            return zentrale->auswahl().imBitText(*codiert);
        });
    MemoASCIICode->setzeMarken([this, zentrale](std::size_t zeile, std::size_t, std::size_t) {
        return markenGepackt(*zentrale, *MemoASCIICode, zeile);
    });
    MemoDecodierung->setzeMarken(
        [this, zentrale](std::size_t zeile, std::size_t von, std::size_t bis) {
            return zentrale->auswahl().imText(MemoDecodierung->Lines()[zeile], von, bis);
        });

    connect(MemoEingabe, &TEingabeMemo::zeichenGeklickt, zentrale,
            [zentrale](unsigned char zeichen) { zentrale->waehle(zeichen); });
    connect(MemoDecodierung, &TAnzeigeMemo::byteGeklickt, zentrale,
            [this, zentrale](std::size_t zeile, std::size_t byte) {
                zentrale->waehle(static_cast<unsigned char>(MemoDecodierung->Lines()[zeile][byte]));
            });
    connect(MemoBinaerCode, &TAnzeigeMemo::byteGeklickt, zentrale,
            [zentrale](std::size_t zeile, std::size_t bit) {
                if (const auto codiert = zentrale->codierteZeile(zeile))
                    if (const auto zeichen = codiert->zeichenBeiBit(bit))
                        zentrale->waehle(*zeichen);
            });
    connect(MemoASCIICode, &TAnzeigeMemo::byteGeklickt, zentrale,
            [zentrale](std::size_t zeile, std::size_t byte) {
                const auto codiert = zentrale->codierteZeile(zeile / 2);
                if (!codiert)
                    return;
                const std::vector<unsigned char> zeichen =
                    zeile % 2 == 0 ? codiert->zeichenImGepacktenByte(byte)
                                   : codiert->zeichenImPositionsByte(byte);
                // A byte holds the bits of up to eight characters: the first
                // is the one whose code word it begins with or goes on.
                if (!zeichen.empty())
                    zentrale->waehle(zeichen.front());
            });

    connect(zentrale, &TAuswahlZentrale::geaendert, this, [this, zentrale] {
        MemoEingabe->markiereZeichen(zentrale->zeichen());
        MemoBinaerCode->markenGeaendert();
        MemoASCIICode->markenGeaendert();
        MemoDecodierung->markenGeaendert();
        const QString text = zentrale->zeichen() ? zentrale->beschreibung() : QString();
        if (LabelAuswahl->text() == text)
            return;
        LabelAuswahl->setText(text);
        // Read out at once, wherever the focus is.
        LabelAuswahl->setAccessibleDescription(zentrale->beschreibung());
        QAccessibleEvent ansage(LabelAuswahl, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ansage);
    });
}
