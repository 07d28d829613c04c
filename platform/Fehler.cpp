// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fehler.h"

#include "platform/cp1252.h"

#include <cerrno>
#include <initializer_list>
#include <string_view>

namespace platform {
namespace {

// Joins the pieces of a message. Built up with append, since g++ 12 warns
// falsely about chained + of strings at -O3.
std::string verbinde(std::initializer_list<std::string_view> teile) {
    // The pieces are only views, so a temporary such as the result of cp1252ToUtf8 must live until
    // the joined text is returned. It does so when it is made inside the call's own braces. The
    // result owns its characters.
    std::string text;
    for (std::string_view t : teile)
        text.append(t);
    return text;
}

} // namespace

EReadError::EReadError() : EPlatformError("Stream-Lesefehler") {}

EWriteError::EWriteError() : EPlatformError("Stream-Schreibfehler") {}

// The cause follows the full stop as a sentence of its own, so it should be a complete one, as
// systemErrorText gives.
EFCreateError::EFCreateError(const std::string& fullPath, const std::string& cause)
    : EPlatformError(verbinde({"Datei \"", fullPath, "\" kann nicht erstellt werden. ", cause})) {}

EFOpenError::EFOpenError(const std::string& fullPath, const std::string& cause)
    : EPlatformError(verbinde({"Datei ", fullPath, " kann nicht geöffnet werden. ", cause})) {}

// Converted before joining: the fixed parts are UTF-8 already, and what() must not mix two
// encodings.
EConvertError::EConvertError(const std::string& cp1252Text)
    : EPlatformError(verbinde({"'", cp1252ToUtf8(cp1252Text), "' ist kein gültiger Integerwert"})) {
}

// The name is taken as code page 1252 too, unlike the paths above, which go into the message
// unchanged.
EClassNotFound::EClassNotFound(const std::string& name)
    : EPlatformError(verbinde({"Klasse ", cp1252ToUtf8(name), " nicht gefunden"})) {}

EInvalidProperty::EInvalidProperty() : EPlatformError("Ungültiger Eigenschaftswert") {}

// The number is a parameter, so a caller can keep errno before a later call, such as a close,
// overwrites it.
std::string systemErrorText(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "Die Datei oder der Ordner ist nicht vorhanden.";
    // Both numbers mean a refusal, so they share one text.
    case EACCES:
    case EPERM:
        return "Zugriff verweigert.";
    case EISDIR:
        return "Der Name bezeichnet einen Ordner.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case ENOSPC:
        return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.";
    case EFBIG:
        return "Die Datei ist größer, als das System erlaubt.";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien geöffnet.";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei wird gerade von einem anderen Vorgang verwendet.";
    case EIO:
        return "Ein-/Ausgabefehler auf dem Datenträger.";
    default:
        // Zero lands here as well. The number stays in the text so that the cause can still be
        // looked up: 9999 gives "Unbekannter Systemfehler (9999).".
        return verbinde({"Unbekannter Systemfehler (", std::to_string(errorNumber), ")."});
    }
}

} // namespace platform
