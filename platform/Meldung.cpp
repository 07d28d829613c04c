// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Meldung.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

void writeToStderr(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

InfoHandler& currentHandler() {
    static InfoHandler handler = writeToStderr;
    return handler;
}

} // namespace

void showInfo(const std::string& text) {
    currentHandler()(text);
}

InfoHandler setInfoHandler(InfoHandler handler) {
    if (!handler)
        handler = writeToStderr;
    return std::exchange(currentHandler(), std::move(handler));
}

namespace {

[[noreturn]] void exitAtOnce() {
    std::fflush(nullptr);
    // No destructors and no atexit handlers: the state that led here may
    // be anything, and the user has already been told.
    std::_Exit(EXIT_FAILURE);
}

HaltHandler& currentHalt() {
    static HaltHandler halt = exitAtOnce;
    return halt;
}

} // namespace

HaltHandler setHaltHandler(HaltHandler handler) {
    return std::exchange(currentHalt(), handler ? handler : exitAtOnce);
}

void haltProgram() {
    currentHalt()();
    exitAtOnce(); // a replacement that returns must not resume the caller
}

void abortWithMessage(const std::string& text) {
    showInfo(text);
    haltProgram();
}

} // namespace platform
