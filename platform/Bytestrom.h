// SPDX-License-Identifier: GPL-3.0-or-later
// Byte streams: where bytes come from and go to (a file or memory), and a
// buffered little-endian reader and writer over them. The reader checks
// every length against what is left before it allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// Where bytes come from.
class TByteQuelle {
  public:
    virtual ~TByteQuelle() = default;
    // Reads up to n bytes and returns how many came (0 at the end).
    virtual std::size_t read(void* buffer, std::size_t n) = 0;
    // Bytes left, or -1 when the source has no known size (a pipe).
    virtual std::int64_t remaining() const = 0;
};

// Where bytes go.
class TByteSenke {
  public:
    virtual ~TByteSenke() = default;
    // Writes all n bytes; fails with EWriteError otherwise.
    virtual void writeBuffer(const void* buffer, std::size_t n) = 0;
};

// Bytes in memory, read from the front. The memory must outlive the source.
class TSpeicherQuelle final : public TByteQuelle {
  public:
    explicit TSpeicherQuelle(std::string_view bytes) : bytes_(bytes) {}
    // A temporary text would be gone before the bytes are read.
    explicit TSpeicherQuelle(std::string&&) = delete;
    TSpeicherQuelle(const void* data, std::size_t size)
        : bytes_(static_cast<const char*>(data), size) {}
    std::size_t read(void* buffer, std::size_t n) override;
    std::int64_t remaining() const override {
        return static_cast<std::int64_t>(bytes_.size() - pos_);
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Bytes collected in memory.
class TSpeicherSenke final : public TByteSenke {
  public:
    void writeBuffer(const void* buffer, std::size_t n) override {
        bytes.append(static_cast<const char*>(buffer), n);
    }
    std::string bytes;
};

// Reads a source through a buffer of the given size.
class TByteLeser {
  public:
    TByteLeser(TByteQuelle& quelle, std::size_t puffergroesse);
    TByteLeser(const TByteLeser&) = delete;
    TByteLeser& operator=(const TByteLeser&) = delete;

    // Exactly n bytes; fails with EReadError when fewer are left.
    void read(void* ziel, std::size_t n);
    std::uint8_t byte();
    // The next byte, not taken; fails with EReadError at the end.
    std::uint8_t peekByte();
    template <class T> T littleEndian() {
        static_assert(std::is_integral_v<T>);
        using U = std::make_unsigned_t<T>;
        std::uint8_t b[sizeof(T)];
        read(b, sizeof(T));
        U wert = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            wert |= static_cast<U>(U{b[i]} << (8 * i));
        return static_cast<T>(wert);
    }
    // n bytes as text. n is checked against the bytes left before anything
    // is allocated; without a known size the text grows only as its bytes
    // actually arrive.
    std::string text(std::uint64_t n);
    // Bytes left in the buffer and the source; UINT64_MAX when unknown.
    std::uint64_t bytesLeft() const;

  private:
    bool fuelle();

    TByteQuelle& quelle_;
    std::vector<std::uint8_t> puffer_;
    std::size_t pos_ = 0;
    std::size_t ende_ = 0;
    std::int64_t restQuelle_; // not yet in the buffer; -1 when unknown
};

// Writes to a sink through a buffer of the given size: the sink receives
// pieces of exactly that size, and the rest on flush().
class TByteSchreiber {
  public:
    TByteSchreiber(TByteSenke& senke, std::size_t puffergroesse);
    // Writes what is left; errors are lost here, so callers that care call
    // flush() first.
    ~TByteSchreiber();
    TByteSchreiber(const TByteSchreiber&) = delete;
    TByteSchreiber& operator=(const TByteSchreiber&) = delete;

    void write(const void* daten, std::size_t n);
    void byte(std::uint8_t b) { write(&b, 1); }
    template <class T> void littleEndian(T wert) {
        static_assert(std::is_integral_v<T>);
        using U = std::make_unsigned_t<T>;
        std::uint8_t b[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            b[i] = static_cast<std::uint8_t>(static_cast<U>(wert) >> (8 * i));
        write(b, sizeof(T));
    }
    // Hands the buffer to the sink; fails with EWriteError.
    void flush();

  private:
    TByteSenke& senke_;
    std::vector<std::uint8_t> puffer_;
    std::size_t benutzt_ = 0;
};

} // namespace platform
