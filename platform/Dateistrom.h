// File streams: create a file for writing, open an existing file for
// reading, read and write bytes, close. Errors carry the platform's German
// texts (see Fehler.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class TFileStream {
  public:
    // Creates the file, or empties an existing one. Fails with EFCreateError.
    static TFileStream create(const std::string& path);
    // Opens an existing file for reading. Fails with EFOpenError.
    static TFileStream openRead(const std::string& path);

    TFileStream(TFileStream&& other) noexcept;
    TFileStream& operator=(TFileStream&& other) noexcept;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    ~TFileStream();

    // Reads up to n bytes and returns how many came (0 at the end).
    std::size_t read(void* buffer, std::size_t n);
    // Reads exactly n bytes; fails with EReadError when fewer are left.
    void readBuffer(void* buffer, std::size_t n);
    // Writes up to n bytes and returns how many were taken.
    std::size_t write(const void* buffer, std::size_t n);
    // Writes all n bytes; fails with EWriteError otherwise.
    void writeBuffer(const void* buffer, std::size_t n);

    // Bytes between the position and the end, or -1 when the file has no
    // known size (a pipe or a device).
    std::int64_t remaining() const;

    // Closes the file. A file written to fails with EWriteError when the
    // system reports an error on closing.
    void close();

  private:
    explicit TFileStream(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool writing_ = false;
};

// The absolute form of a path, for error messages.
std::string fullPath(const std::string& path);

} // namespace platform
