// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Bytezeichen.h"

#include "platform/cp1252.h"
#include "teaching/Zeichen.h"

#include <array>

namespace {

// Turns bytes into characters for display through two tables of 256 entries, one with a single
// character per byte and one with a visible form that may be longer. Each table is built on its
// first use and then only read. The line functions append from the table that the requested kind
// selects, while the questions about a byte's class or name go to the zeichen functions.
const std::array<QChar, 256>& textTabelle() {
    static const std::array<QChar, 256> tabelle = [] {
        std::array<QChar, 256> t{};
        for (int code = 0; code < 256; ++code)
            t[static_cast<std::size_t>(code)] = QChar(
                static_cast<char16_t>(platform::cp1252ToUnicode(static_cast<unsigned char>(code))));
        return t;
    }();
    return tabelle;
}

// The forms of teaching/Zeichen as QStrings, made once.
const std::array<QString, 256>& sichtbareTabelle() {
    static const std::array<QString, 256> tabelle = [] {
        std::array<QString, 256> t;
        for (int code = 0; code < 256; ++code)
            t[static_cast<std::size_t>(code)] =
                QString::fromStdString(zeichen::sichtbar(static_cast<unsigned char>(code)));
        return t;
    }();
    return tabelle;
}

} // namespace

QChar textZeichen(unsigned char byte) {
    return textTabelle()[byte];
}

QString sichtbareForm(unsigned char byte) {
    return sichtbareTabelle()[byte];
}

void haengeAn(QString& ziel, std::string_view zeile, TZeichenArt art) {
    if (art == TZeichenArt::Text) {
        const auto& t = textTabelle();
        const qsizetype alt = ziel.size();
        // One character per byte makes the final length known, so the string grows once and is
        // filled through a pointer, behind what it already held.
        ziel.resize(alt + static_cast<qsizetype>(zeile.size()));
        QChar* z = ziel.data() + alt;
        for (const char ch : zeile)
            *z++ = t[static_cast<unsigned char>(ch)];
        return;
    }
    const auto& t = sichtbareTabelle();
    // Only a lower bound: a form such as "⟨8D⟩" takes four characters, and the string then grows
    // further.
    ziel.reserve(ziel.size() + static_cast<qsizetype>(zeile.size()));
    for (const char ch : zeile) {
        if (ch == ' ')
            ziel += QLatin1Char(' ');
        else
            ziel += t[static_cast<unsigned char>(ch)];
    }
}

QString zeilenText(std::string_view zeile, TZeichenArt art) {
    QString text;
    haengeAn(text, zeile, art);
    return text;
}

bool istSteuerByte(unsigned char byte) {
    // Byte 0 is left out of the range on purpose of the test: it counts here only if codeFrei
    // reports it.
    return (byte >= 1 && byte < 32) || byte == 127 || zeichen::codeFrei(byte);
}

bool istMarkiertesByte(unsigned char byte) {
    return zeichen::istMarkiertesByte(byte);
}

QString byteName(unsigned char byte) {
    return QString::fromStdString(zeichen::byteName(byte));
}
