// SPDX-License-Identifier: GPL-3.0-or-later
// Error types with the platform's German texts. what() is UTF-8.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Base of every error that the platform layer, the library or the coder
// raises for the user to see.
class EPlatformError : public std::runtime_error {
  public:
    explicit EPlatformError(const std::string& text) : std::runtime_error(text) {}
};

// "Stream-Lesefehler": fewer bytes left than a read needs.
class EReadError : public EPlatformError {
  public:
    EReadError();
};

// "Stream-Schreibfehler": a write did not take all bytes.
class EWriteError : public EPlatformError {
  public:
    EWriteError();
};

// "Datei "%s" kann nicht erstellt werden. %s"
class EFCreateError : public EPlatformError {
  public:
    EFCreateError(const std::string& fullPath, const std::string& cause);
};

// "Datei %s kann nicht geöffnet werden. %s"
class EFOpenError : public EPlatformError {
  public:
    EFOpenError(const std::string& fullPath, const std::string& cause);
};

// "'%s' ist kein gültiger Integerwert"; the text is given in code page 1252.
class EConvertError : public EPlatformError {
  public:
    explicit EConvertError(const std::string& cp1252Text);
};

// "Klasse %s nicht gefunden"
class EClassNotFound : public EPlatformError {
  public:
    explicit EClassNotFound(const std::string& name);
};

// "Ungültiger Eigenschaftswert"
class EInvalidProperty : public EPlatformError {
  public:
    EInvalidProperty();
};

// German description of a system error number (errno), for the second %s
// of the file errors. Unknown numbers get a neutral text.
std::string systemErrorText(int errorNumber);

} // namespace platform
