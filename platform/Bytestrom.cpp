// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bytestrom.h"

#include "platform/Fehler.h"

#include <cstring>
#include <limits>
#include <utility>

namespace platform {

// Moves bytes between callers that want pieces of any size and sources or sinks that are served in
// blocks. The reader answers from its buffer and refills it once pos_ has reached ende_;
// restQuelle_ tracks what the source still holds, so a length can be checked before memory is
// reserved. The writer collects bytes and passes them on when the buffer is full and more arrive,
// or on flush.
std::size_t TSpeicherQuelle::read(void* buffer, std::size_t n) {
    const std::size_t stueck = std::min(n, bytes_.size() - pos_);
    if (stueck > 0)
        std::memcpy(buffer, bytes_.data() + pos_, stueck);
    pos_ += stueck;
    return stueck;
}

// ---------------------------------------------------------------- reader

TByteLeser::TByteLeser(TByteQuelle& quelle, std::size_t puffergroesse)
    : quelle_(quelle), restQuelle_(quelle.remaining()) {
    // A small source needs no larger buffer than itself.
    if (restQuelle_ >= 0 && static_cast<std::uint64_t>(restQuelle_) < puffergroesse)
        puffergroesse = std::max<std::size_t>(static_cast<std::size_t>(restQuelle_), 1);
    puffer_.resize(puffergroesse);
}

// Overwrites the buffer from its start, so it may be called only when pos_ has reached ende_.
bool TByteLeser::fuelle() {
    pos_ = 0;
    ende_ = quelle_.read(puffer_.data(), puffer_.size());
    // A source can deliver more than it first reported, such as a file that is still growing; the
    // count then stops at 0, since a negative one would mean unknown.
    if (restQuelle_ >= 0)
        restQuelle_ = std::max<std::int64_t>(0, restQuelle_ - static_cast<std::int64_t>(ende_));
    return ende_ > 0;
}

void TByteLeser::read(void* ziel, std::size_t n) {
    auto* p = static_cast<std::uint8_t*>(ziel);
    while (n > 0) {
        // Bytes copied before the source runs dry stay in ziel and count as taken.
        if (pos_ == ende_ && !fuelle())
            throw EReadError();
        const std::size_t stueck = std::min(n, ende_ - pos_);
        std::memcpy(p, puffer_.data() + pos_, stueck);
        pos_ += stueck;
        p += stueck;
        n -= stueck;
    }
}

std::uint8_t TByteLeser::byte() {
    if (pos_ == ende_ && !fuelle())
        throw EReadError();
    return puffer_[pos_++];
}

std::uint8_t TByteLeser::peekByte() {
    if (pos_ == ende_ && !fuelle())
        throw EReadError();
    return puffer_[pos_];
}

std::uint64_t TByteLeser::bytesLeft() const {
    if (restQuelle_ < 0)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(ende_ - pos_) + static_cast<std::uint64_t>(restQuelle_);
}

std::string TByteLeser::text(std::uint64_t n) {
    if (n <= ende_ - pos_) { // the usual case: all of it is in the buffer
        std::string t(reinterpret_cast<const char*>(puffer_.data() + pos_),
                      static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return t;
    }
    if (n > bytesLeft())
        throw EReadError();
    std::string t;
    // With an unknown size the check above lets every n pass, so n must not decide how much is
    // reserved.
    if (restQuelle_ >= 0)
        t.reserve(static_cast<std::size_t>(n));
    while (t.size() < n) {
        if (pos_ == ende_ && !fuelle())
            throw EReadError();
        const auto stueck =
            static_cast<std::size_t>(std::min<std::uint64_t>(n - t.size(), ende_ - pos_));
        t.append(reinterpret_cast<const char*>(puffer_.data() + pos_), stueck);
        pos_ += stueck;
    }
    return t;
}

// ---------------------------------------------------------------- writer

TByteSchreiber::TByteSchreiber(TByteSenke& senke, std::size_t puffergroesse)
    : senke_(senke), puffer_(puffergroesse) {}

TByteSchreiber::~TByteSchreiber() {
    try {
        flush();
    } catch (...) {
        // A destructor must not throw.
    }
}

void TByteSchreiber::write(const void* daten, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(daten);
    while (n > 0) {
        // A full buffer waits until another byte comes: with a size of 4, writing 10 bytes sends 4
        // and 4 and keeps 2.
        if (benutzt_ == puffer_.size())
            flush();
        const std::size_t stueck = std::min(n, puffer_.size() - benutzt_);
        std::memcpy(puffer_.data() + benutzt_, p, stueck);
        benutzt_ += stueck;
        p += stueck;
        n -= stueck;
    }
}

void TByteSchreiber::flush() {
    if (benutzt_ == 0)
        return;
    // Marked empty before the sink is called: if that throws, the flush in the destructor finds
    // nothing and does not send the same bytes again.
    const std::size_t n = std::exchange(benutzt_, 0);
    senke_.writeBuffer(puffer_.data(), n);
}

} // namespace platform
