// SPDX-License-Identifier: GPL-3.0-or-later
// Information messages and ending the program: the two services that the
// library and the coder need from the desktop. The window replaces the
// message output with a message box; tests replace it with a recorder.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Receives the message text in UTF-8.
using InfoHandler = std::function<void(const std::string& text)>;

// Shows an information message with one OK button and returns when the
// user has closed it. By default the text goes to standard error.
void showInfo(const std::string& text);

// Installs a new message output and returns the previous one. An empty
// handler restores the default output.
InfoHandler setInfoHandler(InfoHandler handler);

// Ends the program at once: streams are flushed, nothing else runs.
[[noreturn]] void haltProgram();

// Replaces how the program ends; a replacement must not return (it may
// throw, which is what the fuzzers do to go on after an abort). nullptr
// restores the default. Returns the previous one.
using HaltHandler = void (*)();
HaltHandler setHaltHandler(HaltHandler handler);

// Shows the message and then ends the program; used by operations that a
// class was obliged to provide and did not.
[[noreturn]] void abortWithMessage(const std::string& text);

} // namespace platform
