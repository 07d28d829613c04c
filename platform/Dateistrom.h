// File streams: create a file for writing, open an existing file for
// reading, read and write bytes, close; and a file that replaces its
// target only once it is written in full. Errors carry the platform's
// German texts (see Fehler.h).
#pragma once

#include "platform/Bytestrom.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class TFileStream final : public TByteQuelle, public TByteSenke {
  public:
    // Creates the file, or empties an existing one. Fails with EFCreateError.
    static TFileStream create(const std::string& path);
    // Opens an existing file for reading. Fails with EFOpenError.
    static TFileStream openRead(const std::string& path);

    TFileStream(TFileStream&& other) noexcept;
    TFileStream& operator=(TFileStream&& other) noexcept;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    ~TFileStream() override;

    // Reads up to n bytes and returns how many came (0 at the end).
    std::size_t read(void* buffer, std::size_t n) override;
    // Reads exactly n bytes; fails with EReadError when fewer are left.
    void readBuffer(void* buffer, std::size_t n);
    // Writes up to n bytes and returns how many were taken.
    std::size_t write(const void* buffer, std::size_t n);
    // Writes all n bytes; fails with EWriteError otherwise.
    void writeBuffer(const void* buffer, std::size_t n) override;

    // Bytes between the position and the end, or -1 when the file has no
    // known size (a pipe or a device).
    std::int64_t remaining() const override;

    // Closes the file. A file written to fails with EWriteError when the
    // system reports an error on closing.
    void close();

  private:
    friend class TReplacingFile;
    explicit TFileStream(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool writing_ = false;
};

// A file written in full before it takes the target's place: the bytes go
// to a new file in the target's folder, and commit() renames it over the
// target once it is closed. Until then the target stays as it was; a new
// file that is not committed is removed again, so a full disk or a failed
// write never leaves a truncated target behind.
class TReplacingFile {
  public:
    // Fails with EFCreateError naming the target when the new file cannot
    // be made or an existing target could not be written.
    explicit TReplacingFile(const std::string& target);
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    TFileStream& stream() { return stream_; }
    // Closes the new file (EWriteError) and puts it in the target's place
    // (EFCreateError naming the target).
    void commit();

  private:
    std::string target_;
    std::string ort_; // the target, or the file that a link target names
    std::string temporary_;
    TFileStream stream_;
    bool committed_ = false;
};

// The absolute form of a path, for error messages.
std::string fullPath(const std::string& path);

} // namespace platform
