// SPDX-License-Identifier: GPL-3.0-or-later
// File streams: create a file for writing, open an existing file for
// reading, read and write bytes, close; and a file that replaces its
// target only once it is written in full. Errors carry the platform's
// German texts (see Fehler.h).
#pragma once

#include "platform/Bytestrom.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // The system's error number (errno) of the last write, flush or close
    // that failed, 0 when none did: EWriteError itself carries only the
    // platform's fixed text.
    int lastError() const { return lastError_; }

  private:
    friend class TReplacingFile;
    explicit TFileStream(int fd) : fd_(fd) {}
    // Hands the written bytes to the disk; EWriteError when it reports an
    // error (some file systems report a full disk only here).
    void sync();
    int fd_ = -1;
    bool writing_ = false;
    int lastError_ = 0;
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
    // Hands the new file to the disk and closes it (EWriteError), then puts
    // it in the target's place (EFCreateError naming the target). Until the
    // bytes are on the disk the old file stays, so that a power cut never
    // leaves an empty target behind.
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

// Every file that the program writes goes through here. The bytes go to a
// TReplacingFile: on any failure the old file stays whole and nothing new
// is left behind. A failure to create, write or replace the file raises
// EFCreateError, which names the file and the cause, e.g. "Datei "/x.csv"
// kann nicht erstellt werden. Auf dem Datenträger ist nicht genügend
// Speicherplatz vorhanden."
void schreibeDatei(const std::string& pfad, std::string_view bytes);
// The same for bytes made piece by piece: schreibe writes them to the sink
// it is given (buffered). An error that schreibe raises itself passes
// through unchanged, and the old file stays as well.
void schreibeDatei(const std::string& pfad, const std::function<void(TByteSenke&)>& schreibe);
// Files that belong together, each as schreibeDatei writes one: every file
// is written in full before the first takes its target's place, so that a
// failed write leaves all old files as they were.
void schreibeDateien(const std::vector<std::pair<std::string, std::string_view>>& dateien);

} // namespace platform
