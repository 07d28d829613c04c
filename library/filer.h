// SPDX-License-Identifier: GPL-3.0-or-later
// The filer: tagged values in a tree file, written and read through a
// 4000-byte buffer over a byte stream (a file or memory).
#pragma once

#include "platform/Dateistrom.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Value tags of the filer's token format.
enum TValueTag : std::uint8_t {
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
};

// The ten bytes of an x87 80-bit extended number, little-endian: 64-bit
// significand with explicit integer bit, then sign and 15-bit exponent.
// Made by arithmetic, so the bytes do not depend on how the compiler
// stores long double.
using TExtendedBytes = std::array<std::uint8_t, 10>;
TExtendedBytes extendedToBytes(long double value);
long double bytesToExtended(const TExtendedBytes& bytes);

class TFilerWriter {
  public:
    static constexpr std::size_t kBufferSize = 4000;

    explicit TFilerWriter(platform::TByteSenke& stream) : out_(stream, kBufferSize) {}
    // Writes what is left in the buffer; errors are lost here, so callers
    // that care call flush() first.
    ~TFilerWriter() = default;
    TFilerWriter(const TFilerWriter&) = delete;
    TFilerWriter& operator=(const TFilerWriter&) = delete;

    // Text in code page 1252: short, long or UTF-8 string form.
    void putString(const std::string& text);
    void putChar(char c);
    void putInteger(std::int32_t n);
    void putInt64(std::int64_t n);
    void putFloat(long double x);
    void putBoolean(bool b);

    // Writes the buffer to the stream; fails with EWriteError.
    void flush() { out_.flush(); }

  private:
    void writeTag(TValueTag tag) { out_.byte(tag); }

    platform::TByteSchreiber out_;
};

class TFilerReader {
  public:
    static constexpr std::size_t kBufferSize = 4000;

    explicit TFilerReader(platform::TByteQuelle& stream) : in_(stream, kBufferSize) {}
    TFilerReader(const TFilerReader&) = delete;
    TFilerReader& operator=(const TFilerReader&) = delete;

    // The next tag, not taken. Fails with EReadError at the end.
    std::uint8_t peekTag();

    // Text of a short, long, wide or UTF-8 string, in code page 1252; code
    // points the code page cannot hold become '?'.
    std::string fetchString();
    // The one character of a string value; an empty or longer text fails
    // with EInvalidProperty.
    char fetchChar();
    std::int32_t fetchInteger();
    std::int64_t fetchInt64();
    long double fetchFloat();
    // True for tag 9, false for any other byte.
    bool fetchBoolean();

  private:
    std::uint8_t readByte() { return in_.byte(); }
    template <class T> T readLittleEndian() { return in_.littleEndian<T>(); }
    // n bytes of text; n is checked against what is left before anything
    // is allocated.
    std::string readText(std::uint64_t n) { return in_.text(n); }

    platform::TByteLeser in_;
};
