// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dateistrom.h"
#include "platform/Fehler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// Exercises the file streams on real files: reading, writing, the error texts, and replacing a
// target on commit. Each test works in a folder of its own under the system's temporary directory,
// made before the test and removed with its contents afterwards. Streams are mostly held in inner
// blocks, so that their destructors have run before the test looks at the result on disk.
class DateistromTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("bitwerk-strom-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

} // namespace

TEST_F(DateistromTest, writtenBytesReadBackAndShortReadsFail) {
    {
        auto out = TFileStream::create(path("a.bin"));
        // The length is passed explicitly because the data holds a zero byte, at which a C string
        // would end.
        out.writeBuffer("\x01\x02\x03\x00\xFF", 5);
    }
    auto in = TFileStream::openRead(path("a.bin"));
    EXPECT_EQ(in.remaining(), 5);
    char buf[8] = {};
    in.readBuffer(buf, 3);
    EXPECT_EQ(std::string(buf, 3), "\x01\x02\x03");
    EXPECT_EQ(in.remaining(), 2);
    // Two bytes are left and three are asked for: a short read is an error, not a partial result.
    EXPECT_THROW(in.readBuffer(buf, 3), EReadError);
}

TEST_F(DateistromTest, createEmptiesAnExistingFile) {
    {
        auto out = TFileStream::create(path("b.bin"));
        out.writeBuffer("abcdef", 6);
    }
    { auto out = TFileStream::create(path("b.bin")); }
    // The second stream wrote nothing, so a size of 0 shows that creating alone drops the six old
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(path("b.bin")), 0u);
}

TEST_F(DateistromTest, openAndCreateFailuresNameTheFullPathAndTheCause) {
    try {
        TFileStream::openRead(path("fehlt.hfm"));
        FAIL() << "no error";
    } catch (const EFOpenError& e) {
        // The open error gives the path without quotes, the create error below puts it in quotes.
        EXPECT_EQ(std::string(e.what()), "Datei " + path("fehlt.hfm") +
                                             " kann nicht geöffnet werden. Die Datei oder der "
                                             "Ordner ist nicht vorhanden.");
    }
    try {
        TFileStream::create(path("kein/ordner.hfm"));
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei \"" + path("kein/ordner.hfm") +
                                             "\" kann nicht erstellt werden. Die Datei oder der "
                                             "Ordner ist nicht vorhanden.");
    }
    // A folder is refused in both directions, already when the stream is made.
    EXPECT_THROW(TFileStream::openRead(dir_.string()), EFOpenError);
    EXPECT_THROW(TFileStream::create(dir_.string()), EFCreateError);
}

TEST_F(DateistromTest, aFullDeviceGivesAWriteError) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    auto out = TFileStream::create("/dev/full");
    // The device refuses every write for lack of space. A single byte must already throw here, so
    // the stream may not hold it back until it is closed.
    EXPECT_THROW(out.writeBuffer("x", 1), EWriteError);
}

TEST_F(DateistromTest, relativePathsAreShownAbsolute) {
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(fullPath("x.hfm"), cwd + "/x.hfm");
    EXPECT_EQ(fullPath("/tmp/../tmp/y.hfm"), "/tmp/y.hfm");
}

TEST_F(DateistromTest, aReplacingFileTakesTheTargetsPlaceOnlyOnCommit) {
    {
        auto out = TFileStream::create(path("ziel"));
        out.writeBuffer("alt", 3);
    }
    {
        TReplacingFile neu(path("ziel"));
        neu.stream().writeBuffer("neu!", 4);
        // not committed: removed again, the target stays
    }
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        namen.push_back(e.path().filename().string());
    // One name only: the uncommitted file has left nothing beside the target.
    EXPECT_EQ(namen, std::vector<std::string>{"ziel"});
    // Still the three bytes of "alt", not the four of "neu!".
    EXPECT_EQ(std::filesystem::file_size(path("ziel")), 3u);
    {
        TReplacingFile neu(path("ziel"));
        neu.stream().writeBuffer("neu!", 4);
        neu.commit();
    }
    EXPECT_EQ(std::filesystem::file_size(path("ziel")), 4u);
    // Saving through a link replaces the file it names and keeps the link.
    std::filesystem::create_symlink(path("ziel"), path("verweis"));
    {
        TReplacingFile neu(path("verweis"));
        neu.stream().writeBuffer("neuer", 5);
        neu.commit();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path("verweis")));
    EXPECT_EQ(std::filesystem::file_size(path("ziel")), 5u);
    // A link to a file not there yet, by a relative name and through a
    // second link: the file is made where the links point, and they stay.
    std::filesystem::create_symlink("spaeter", path("offen"));
    // The chain is kette -> offen -> spaeter. Both link texts are relative and count from the
    // folder of the link, not from the working directory.
    std::filesystem::create_symlink("offen", path("kette"));
    {
        TReplacingFile neu(path("kette"));
        neu.stream().writeBuffer("da", 2);
        neu.commit();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path("kette")));
    EXPECT_TRUE(std::filesystem::is_symlink(path("offen")));
    // The two bytes of "da" arrived at the end of the chain.
    EXPECT_EQ(std::filesystem::file_size(path("spaeter")), 2u);
    // A device is written to directly, never replaced.
    TReplacingFile voll("/dev/full");
    EXPECT_THROW(voll.stream().writeBuffer("x", 1), EWriteError);
    try {
        // The missing folder is reported by the constructor, before anything is written, and the
        // text must carry the path the caller gave.
        TReplacingFile fehlt(path("gibtsnicht/x"));
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_NE(std::string(e.what()).find(path("gibtsnicht/x")), std::string::npos);
    }
}
