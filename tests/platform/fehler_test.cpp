// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fehler.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace platform;

// Pins the exact wording of the error classes and of the texts for system error numbers, because
// users see them and other tests compare against them. It also checks that a platform error can be
// caught as a standard exception.
TEST(Fehler, textsAreTheGermanPlatformTexts) {
    EXPECT_STREQ(EReadError().what(), "Stream-Lesefehler");
    EXPECT_STREQ(EWriteError().what(), "Stream-Schreibfehler");
    EXPECT_STREQ(EInvalidProperty().what(), "Ungültiger Eigenschaftswert");
    EXPECT_STREQ(EClassNotFound("TFoo").what(), "Klasse TFoo nicht gefunden");
    EXPECT_STREQ(EFCreateError("/a/b.hfm", "Zugriff verweigert.").what(),
                 "Datei \"/a/b.hfm\" kann nicht erstellt werden. Zugriff verweigert.");
    EXPECT_STREQ(EFOpenError("/a/b.hfm", "X").what(),
                 "Datei /a/b.hfm kann nicht geöffnet werden. X");
}

TEST(Fehler, convertErrorShowsTheCodePageCharacterInUtf8) {
    EXPECT_STREQ(EConvertError("x").what(), "'x' ist kein gültiger Integerwert");
    // The input is a Windows-1252 byte, the message is UTF-8: 0xE4 comes out as the two bytes of
    // 'ä'.
    EXPECT_STREQ(EConvertError("\xE4").what(), "'ä' ist kein gültiger Integerwert");
}

TEST(Fehler, everyErrorIsAPlatformErrorAndAStdException) {
    try {
        throw EReadError();
    } catch (const std::exception& e) {
        // The cast gives null unless the object caught through the general base is really an
        // EPlatformError.
        EXPECT_NE(dynamic_cast<const EPlatformError*>(&e), nullptr);
    }
}

TEST(Fehler, systemCausesAreGermanWithANeutralFallback) {
    EXPECT_EQ(systemErrorText(ENOENT), "Die Datei oder der Ordner ist nicht vorhanden.");
    EXPECT_EQ(systemErrorText(EACCES), "Zugriff verweigert.");
    EXPECT_EQ(systemErrorText(EISDIR), "Der Name bezeichnet einen Ordner.");
    EXPECT_EQ(systemErrorText(ENOSPC),
              "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.");
    EXPECT_EQ(systemErrorText(EFBIG), "Die Datei ist größer, als das System erlaubt.");
    // A number without a text of its own still appears in the message, so the cause can be looked
    // up.
    EXPECT_EQ(systemErrorText(123456), "Unbekannter Systemfehler (123456).");
}
