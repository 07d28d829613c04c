// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dateistrom.h"

#include <memory>

#include "platform/Fehler.h"

#include <cerrno>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::string fullPath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? path : p.lexically_normal().string();
}

TFileStream TFileStream::create(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int fehler = errno; // before fullPath, which may change it
        throw EFCreateError(fullPath(path), systemErrorText(fehler));
    }
    TFileStream stream(fd);
    stream.writing_ = true;
    return stream;
}

TFileStream TFileStream::openRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno; // before fullPath, which may change it
        throw EFOpenError(fullPath(path), systemErrorText(fehler));
    }
    // A folder opens on Linux, but is no file to read.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw EFOpenError(fullPath(path), systemErrorText(EISDIR));
    }
    return TFileStream(fd);
}

TFileStream::TFileStream(TFileStream&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), writing_(other.writing_), lastError_(other.lastError_) {}

TFileStream& TFileStream::operator=(TFileStream&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        writing_ = other.writing_;
        lastError_ = other.lastError_;
    }
    return *this;
}

TFileStream::~TFileStream() {
    if (fd_ >= 0)
        ::close(fd_); // an error here has nowhere to go
}

void TFileStream::close() {
    if (fd_ < 0)
        return;
    const int fd = std::exchange(fd_, -1);
    // Some file systems report a failed write only when the file is closed;
    // that must not pass for success.
    if (::close(fd) != 0 && errno != EINTR && writing_) {
        lastError_ = errno;
        throw EWriteError();
    }
}

void TFileStream::sync() {
    if (fd_ < 0 || ::fsync(fd_) == 0)
        return;
    // A file system that cannot sync at all has nothing to report.
    if (errno == EINVAL || errno == ENOTSUP)
        return;
    lastError_ = errno;
    throw EWriteError();
}

std::size_t TFileStream::read(void* buffer, std::size_t n) {
    auto* p = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < n && fd_ >= 0) {
        const ssize_t r = ::read(fd_, p + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

void TFileStream::readBuffer(void* buffer, std::size_t n) {
    if (read(buffer, n) != n)
        throw EReadError();
}

std::size_t TFileStream::write(const void* buffer, std::size_t n) {
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < n && fd_ >= 0) {
        const ssize_t w = ::write(fd_, p + done, n - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            lastError_ = w < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(w);
    }
    return done;
}

void TFileStream::writeBuffer(const void* buffer, std::size_t n) {
    if (write(buffer, n) != n)
        throw EWriteError();
}

std::int64_t TFileStream::remaining() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const off_t pos = ::lseek(fd_, 0, SEEK_CUR);
    if (pos < 0)
        return -1;
    return st.st_size > pos ? static_cast<std::int64_t>(st.st_size - pos) : 0;
}

// ------------------------------------------------------------ replacing

namespace {

[[noreturn]] void createFailed(const std::string& target, int fehler) {
    throw EFCreateError(fullPath(target), systemErrorText(fehler));
}

} // namespace

TReplacingFile::TReplacingFile(const std::string& target)
    : target_(target), ort_(target), stream_(-1) {
    // A link stays a link: the file that it names is the one replaced, or
    // made, when the link names a file that is not there yet. The links are
    // followed by hand, as far as the system would follow them.
    std::error_code ec;
    std::filesystem::path ort(target);
    for (int schritt = 0; schritt < 40 && std::filesystem::is_symlink(ort, ec); ++schritt) {
        const std::filesystem::path ziel = std::filesystem::read_symlink(ort, ec);
        if (ec)
            break;
        ort = ziel.is_absolute() ? ziel : ort.parent_path() / ziel;
    }
    if (ort != std::filesystem::path(target)) {
        const auto echt = std::filesystem::weakly_canonical(ort, ec);
        ort_ = ec ? ort.string() : echt.string();
    }
    struct stat alt {};
    const bool vorhanden = ::stat(target.c_str(), &alt) == 0;
    // Writing over a file needs the right to write it, as before; a folder
    // or a read-only file is refused here, not replaced.
    if (vorhanden && S_ISDIR(alt.st_mode))
        createFailed(target, EISDIR);
    if (vorhanden && ::access(target.c_str(), W_OK) != 0)
        createFailed(target, errno);
    // A device or a pipe cannot be replaced; it is written to directly.
    if (vorhanden && !S_ISREG(alt.st_mode)) {
        stream_ = TFileStream::create(target);
        return;
    }
    const std::filesystem::path ziel(ort_);
    const std::filesystem::path ordner = ziel.parent_path();
    // Built with append: g++ 12 warns falsely about chained + at -O3.
    std::string stamm = ".";
    stamm.append(ziel.filename().string()).append(".neu-").append(std::to_string(::getpid()));
    for (int versuch = 0;; ++versuch) {
        std::string einzeln = stamm;
        if (versuch > 0)
            einzeln.append("-").append(std::to_string(versuch));
        const std::string name = (ordner / einzeln).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            temporary_ = name;
            stream_ = TFileStream(fd);
            stream_.writing_ = true;
            break;
        }
        const int fehler = errno;
        if (fehler != EEXIST || versuch == 100)
            createFailed(target, fehler);
    }
    // The replacement keeps the access rights of the file it replaces.
    if (vorhanden && S_ISREG(alt.st_mode))
        ::fchmod(stream_.fd_, alt.st_mode & 07777);
}

TReplacingFile::~TReplacingFile() {
    if (!committed_ && !temporary_.empty()) {
        stream_ = TFileStream(-1); // closed before it is removed
        ::unlink(temporary_.c_str());
    }
}

void TReplacingFile::commit() {
    if (temporary_.empty()) { // written directly
        stream_.close();
        committed_ = true;
        return;
    }
    // The data reaches the disk before the new name does.
    stream_.sync();
    stream_.close();
    if (::rename(temporary_.c_str(), ort_.c_str()) != 0)
        createFailed(target_, errno);
    committed_ = true;
}

// ------------------------------------------------------------ whole files

namespace {

// Buffers the small pieces that a writer makes, so that the file sees
// large writes.
class TGepufferteSenke final : public TByteSenke {
  public:
    explicit TGepufferteSenke(TByteSenke& ziel) : schreiber_(ziel, 64 * 1024) {}
    void writeBuffer(const void* buffer, std::size_t n) override { schreiber_.write(buffer, n); }
    void flush() { schreiber_.flush(); }

  private:
    TByteSchreiber schreiber_;
};

} // namespace

void schreibeDatei(const std::string& pfad, std::string_view bytes) {
    schreibeDatei(pfad,
                  [bytes](TByteSenke& senke) { senke.writeBuffer(bytes.data(), bytes.size()); });
}

void schreibeDatei(const std::string& pfad, const std::function<void(TByteSenke&)>& schreibe) {
    TReplacingFile datei(pfad);
    try {
        TGepufferteSenke senke(datei.stream());
        schreibe(senke);
        senke.flush();
        datei.commit();
    } catch (const EWriteError&) {
        // The stream's own failure gets the file's name and the cause; a
        // write error of the caller's own passes through.
        const int ursache = datei.stream().lastError();
        if (ursache == 0)
            throw;
        throw EFCreateError(fullPath(pfad), systemErrorText(ursache));
    }
}

void schreibeDateien(const std::vector<std::pair<std::string, std::string_view>>& dateien) {
    std::vector<std::unique_ptr<TReplacingFile>> neu;
    const auto mitUrsache = [](const std::string& pfad, TReplacingFile& datei,
                               const std::function<void()>& schritt) {
        try {
            schritt();
        } catch (const EWriteError&) {
            const int ursache = datei.stream().lastError();
            if (ursache == 0)
                throw;
            throw EFCreateError(fullPath(pfad), systemErrorText(ursache));
        }
    };
    for (const auto& eintrag : dateien) {
        const std::string_view bytes = eintrag.second;
        neu.push_back(std::make_unique<TReplacingFile>(eintrag.first));
        TReplacingFile& datei = *neu.back();
        mitUrsache(eintrag.first, datei,
                   [&] { datei.stream().writeBuffer(bytes.data(), bytes.size()); });
    }
    for (std::size_t i = 0; i < neu.size(); ++i)
        mitUrsache(dateien[i].first, *neu[i], [&] { neu[i]->commit(); });
}

} // namespace platform
