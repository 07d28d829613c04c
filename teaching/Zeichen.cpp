// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Zeichen.h"

#include "platform/cp1252.h"
#include "teaching/Texte.h"

#include <array>
#include <cstdio>

namespace zeichen {

namespace {

// Gives each byte of Windows-1252 a form that can be seen, and a German name to those whose
// character says nothing by itself. The forms are built once as a table, into which sichtbar hands
// out references and from which sichtbarerText joins whole texts. codeFrei decides on the open
// codes for the forms, the names and the marking alike, so the three agree. Names are translated
// at each call of byteName, not stored in the table.
std::array<std::string, 256> tabelle() {
    std::array<std::string, 256> formen;
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        std::string& form = formen[static_cast<std::size_t>(code)];
        if (byte < 32) {
            // The control pictures stand in Unicode in the order of the codes, so the tabulator,
            // 9, becomes U+2409.
            platform::appendUtf8(form, U'\u2400' + byte);
        } else if (byte == ' ') {
            platform::appendUtf8(form, U'\u2423');
        } else if (byte == 127) {
            platform::appendUtf8(form, U'\u2421');
        } else if (codeFrei(byte)) {
            // The code page gives them no character; their number is what
            // a student can look up.
            char hex[4];
            // Two digits and the closing zero fit, since a byte is at most FF.
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(byte));
            platform::appendUtf8(form, U'\u27E8');
            form += hex;
            platform::appendUtf8(form, U'\u27E9');
        } else if (byte == 0xA0) {
            platform::appendUtf8(form, U'\u237D');
        } else if (byte == 0xAD) {
            platform::appendUtf8(form, U'\u2010');
        } else {
            // The open codes have been dealt with above, so only bytes with a character of their
            // own are converted here.
            platform::appendUtf8(form, platform::cp1252ToUnicode(byte));
        }
    }
    return formen;
}

// The names of the control codes 0 to 31, each with the abbreviation that
// ASCII tables give it.
constexpr const char* kSteuerNamen[32] = {
    "Nullzeichen (NUL)",
    "Kopfanfang (SOH)",
    "Textanfang (STX)",
    "Textende (ETX)",
    "Übertragungsende (EOT)",
    "Anfrage (ENQ)",
    "Bestätigung (ACK)",
    "Klingel (BEL)",
    "Rückschritt (BS)",
    "Tabulator (HT)",
    "Zeilenvorschub (LF)",
    "Vertikaltabulator (VT)",
    "Seitenvorschub (FF)",
    "Wagenrücklauf (CR)",
    "Umschaltung aus (SO)",
    "Umschaltung ein (SI)",
    "Datenverbindungsumschaltung (DLE)",
    "Gerätesteuerung 1 (DC1)",
    "Gerätesteuerung 2 (DC2)",
    "Gerätesteuerung 3 (DC3)",
    "Gerätesteuerung 4 (DC4)",
    "Negative Bestätigung (NAK)",
    "Synchronisierung (SYN)",
    "Ende des Übertragungsblocks (ETB)",
    "Abbruch (CAN)",
    "Ende des Mediums (EM)",
    "Ersatzzeichen (SUB)",
    "Escape (ESC)",
    "Dateitrenner (FS)",
    "Gruppentrenner (GS)",
    "Satztrenner (RS)",
    "Einheitentrenner (US)",
};

// Null means that the byte needs no name; the blank is such a byte too, though it has a special
// visible form.
const char* nameVon(unsigned char byte) {
    if (byte < 32)
        return kSteuerNamen[byte];
    if (byte == 127)
        return "Löschen (DEL)";
    if (codeFrei(byte))
        return "in Windows-1252 nicht belegt";
    if (byte == 0xA0)
        return "Geschütztes Leerzeichen";
    if (byte == 0xAD)
        return "Bedingter Trennstrich";
    return nullptr;
}

} // namespace

const std::string& sichtbar(unsigned char byte) {
    // Filled at the first call, which C++ guarantees to happen once even with several threads. The
    // references returned stay valid because the table is never changed.
    static const std::array<std::string, 256> formen = tabelle();
    return formen[byte];
}

std::string sichtbarerText(std::string_view text) {
    std::string form;
    // Only a lower bound: many forms take more than one byte in UTF-8, the blank's three.
    form.reserve(text.size());
    for (const char c : text)
        form += sichtbar(static_cast<unsigned char>(c));
    return form;
}

bool codeFrei(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool istMarkiertesByte(unsigned char byte) {
    // The same bytes that nameVon names, except code 0.
    return (byte >= 1 && byte < 32) || byte == 127 || codeFrei(byte) || byte == 0xA0 ||
           byte == 0xAD;
}

std::string byteName(unsigned char byte) {
    const char* name = nameVon(byte);
    // Must come before uebersetze, which without a translator makes a std::string from the
    // pointer, and that must not be null.
    if (name == nullptr)
        return {};
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(byte));
    // The digits become a std::string first; adding a char to the bare array would only move a
    // pointer.
    return std::string(hex) + ' ' + uebersetze("Zeichen", name);
}

} // namespace zeichen
