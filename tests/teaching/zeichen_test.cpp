// SPDX-License-Identifier: GPL-3.0-or-later
// The one byte-to-glyph table: every byte shows as something a student can
// see and tell apart, and the bytes the packed memo marks have their names.
#include "teaching/Zeichen.h"

#include "tests/teaching/Sichtbarkeit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Pins the byte-to-glyph table from two sides: fixed samples for chosen bytes, and loops over the
// 256 byte values that check properties instead of spellings. A form must be non-empty, visible
// and unlike the forms of the other bytes, a text must read as the forms of its bytes in order,
// and the bytes with a name must be the marked ones plus 0. The tests share no state, so they can
// run in any order.
TEST(Zeichen, formsOfTheSpecialBytes) {
    const std::map<unsigned char, const char*> faelle = {
        {0x00, "␀"},    {0x01, "␁"}, {0x09, "␉"},    {0x0A, "␊"},    {0x0D, "␍"},    {0x1F, "␟"},
        {' ', "␣"},     {0x7F, "␡"}, {0x81, "⟨81⟩"}, {0x8D, "⟨8D⟩"}, {0x8F, "⟨8F⟩"}, {0x90, "⟨90⟩"},
        {0x9D, "⟨9D⟩"}, {0xA0, "⍽"}, {0xAD, "‐"},    {'a', "a"},     {'~', "~"},     {0x80, "€"},
        {0x9F, "Ÿ"},    {0xE4, "ä"}, {0xDF, "ß"},    {0xFF, "ÿ"},    {'-', "-"},
    };
    for (const auto& [byte, form] : faelle)
        EXPECT_EQ(zeichen::sichtbar(byte), form) << int(byte);
}

TEST(Zeichen, everyByteHasAVisibleFormOfItsOwn) {
    std::set<std::string> formen;
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        const std::string& form = zeichen::sichtbar(byte);
        SCOPED_TRACE(code);
        EXPECT_FALSE(form.empty());
        const auto unsichtbar = erstesUnsichtbares(form, false);
        // The message is streamed only when the check fails, so the optional is dereferenced only
        // when it holds a character.
        EXPECT_FALSE(unsichtbar) << "U+" << std::hex << static_cast<std::uint32_t>(*unsichtbar);
        // insert gives false for a form already in the set, so two bytes that share a glyph fail
        // at the second one.
        EXPECT_TRUE(formen.insert(form).second) << form << " twice";
    }
}

TEST(Zeichen, aTextShowsEachOfItsBytes) {
    EXPECT_EQ(zeichen::sichtbarerText(""), "");
    EXPECT_EQ(zeichen::sichtbarerText("a b"), "a␣b");
    EXPECT_EQ(zeichen::sichtbarerText(std::string("\x8D\xA0\t", 3)), "⟨8D⟩⍽␉");
    // Built from a count and a character, because a plain "\0" literal would end at once and give
    // an empty string.
    EXPECT_EQ(zeichen::sichtbarerText(std::string(1, '\0')), "␀");
}

TEST(Zeichen, markedBytesAndTheirNames) {
    const std::map<unsigned char, const char*> namen = {
        {0x00, "00 Nullzeichen (NUL)"},
        {0x01, "01 Kopfanfang (SOH)"},
        {0x09, "09 Tabulator (HT)"},
        {0x0A, "0A Zeilenvorschub (LF)"},
        {0x0D, "0D Wagenrücklauf (CR)"},
        {0x1B, "1B Escape (ESC)"},
        {0x1F, "1F Einheitentrenner (US)"},
        {0x7F, "7F Löschen (DEL)"},
        {0x81, "81 in Windows-1252 nicht belegt"},
        {0x9D, "9D in Windows-1252 nicht belegt"},
        {0xA0, "A0 Geschütztes Leerzeichen"},
        {0xAD, "AD Bedingter Trennstrich"},
    };
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        SCOPED_TRACE(code);
        const auto name = namen.find(byte);
        if (name != namen.end()) {
            EXPECT_EQ(zeichen::byteName(byte), name->second);
        }
        // Every marked byte is named; 0 is named, though no packed line holds it.
        const bool markiert = (code >= 1 && code < 32) || code == 0x7F || code == 0x81 ||
                              code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D ||
                              code == 0xA0 || code == 0xAD;
        EXPECT_EQ(zeichen::istMarkiertesByte(byte), markiert);
        // For 0, markiert is false and so is code != 0, so a name is expected; for 'a' both halves
        // are true and the name must be empty.
        EXPECT_EQ(zeichen::byteName(byte).empty(), !markiert && code != 0);
        EXPECT_EQ(zeichen::codeFrei(byte),
                  code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D);
    }
}

} // namespace
