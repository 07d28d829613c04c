#include "ui/gemeinsam/Bytezeichen.h"

#include "platform/cp1252.h"
#include "teaching/Zeichen.h"

#include <array>

namespace {

bool codeFrei(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

using TTabelle = std::array<QChar, 256>;

TTabelle textTabelle() {
    TTabelle t{};
    for (int code = 0; code < 256; ++code)
        t[code] = QChar(
            static_cast<char16_t>(platform::cp1252ToUnicode(static_cast<unsigned char>(code))));
    return t;
}

TTabelle sichtbareTabelle() {
    TTabelle t{};
    for (int code = 0; code < 256; ++code) {
        const char32_t punkt = platform::cp1252ToUnicode(static_cast<unsigned char>(code));
        if (code < 32)
            t[code] = QChar(static_cast<char16_t>(0x2400 + code)); // control pictures
        else if (code == 127)
            t[code] = QChar(static_cast<char16_t>(0x2421));
        else if (punkt >= 0x80 && punkt < 0xA0)
            t[code] = QChar(static_cast<char16_t>(0xFFFD)); // codes the code page leaves open
        else
            t[code] = QChar(static_cast<char16_t>(punkt));
    }
    return t;
}

const TTabelle& tabelle(TZeichenArt art) {
    static const TTabelle text = textTabelle();
    static const TTabelle sichtbar = sichtbareTabelle();
    return art == TZeichenArt::Text ? text : sichtbar;
}

} // namespace

QChar zeichenVon(unsigned char byte, TZeichenArt art) {
    return tabelle(art)[byte];
}

void haengeAn(QString& ziel, std::string_view zeile, TZeichenArt art) {
    const TTabelle& t = tabelle(art);
    const qsizetype alt = ziel.size();
    ziel.resize(alt + static_cast<qsizetype>(zeile.size()));
    QChar* z = ziel.data() + alt;
    for (const char ch : zeile)
        *z++ = t[static_cast<unsigned char>(ch)];
}

QString zeilenText(std::string_view zeile, TZeichenArt art) {
    QString text;
    haengeAn(text, zeile, art);
    return text;
}

bool istSteuerByte(unsigned char byte) {
    return (byte >= 1 && byte < 32) || byte == 127 || codeFrei(byte);
}

bool istMarkiertesByte(unsigned char byte) {
    return istSteuerByte(byte) || byte == 0xA0 || byte == 0xAD;
}

QString byteName(unsigned char byte) {
    return QString::fromStdString(zeichen::byteName(byte));
}
