// SPDX-License-Identifier: GPL-3.0-or-later
// The one path for every file the program writes: the old file stays whole
// on any failure, nothing new is left behind, and the error names the file
// and the cause. Real failures come from a size limit (RLIMIT_FSIZE, in a
// child process) and from /dev/full.
#include "platform/Dateistrom.h"
#include "platform/Fehler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SchreibeDatei : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner_ = fs::temp_directory_path() / ("bitwerk_" + std::to_string(::getpid()) + "_" +
                                               test->test_suite_name() + "_" + test->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(ordner_, ec);
    }

    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }

    static std::string lies(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void lege(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // The names in the folder: a failed write must leave no new file.
    std::vector<std::string> namen() const {
        std::vector<std::string> liste;
        for (const auto& e : fs::directory_iterator(ordner_))
            liste.push_back(e.path().filename().string());
        std::sort(liste.begin(), liste.end());
        return liste;
    }

    fs::path ordner_;
};

// Bytes that differ from their neighbours, so that a misplaced piece shows.
std::string muster(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return s;
}

// Runs schreibeDatei in a child process whose files may grow to at most
// `grenze` bytes; a write past it fails with EFBIG instead of a signal.
// Gives the error text, or nothing when the write went through.
std::optional<std::string> mitGrenze(rlim_t grenze, const std::string& ziel,
                                     const std::string& bytes) {
    int rohr[2];
    if (::pipe(rohr) != 0)
        throw std::runtime_error("pipe");
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = grenze;
        ::setrlimit(RLIMIT_FSIZE, &r);
        std::string antwort = "ok";
        try {
            schreibeDatei(ziel, bytes);
        } catch (const EFCreateError& e) {
            antwort = std::string("EFCreateError:") + e.what();
        } catch (const std::exception& e) {
            antwort = std::string("andere:") + e.what();
        }
        const ssize_t geschrieben = ::write(rohr[1], antwort.data(), antwort.size());
        ::_exit(geschrieben == static_cast<ssize_t>(antwort.size()) ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string antwort;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        antwort.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child: " << status;
    if (antwort == "ok")
        return std::nullopt;
    return antwort;
}

} // namespace

TEST_F(SchreibeDatei, writesNewFilesAndReplacesOldOnesWhole) {
    struct Fall {
        const char* name;
        std::optional<std::string> alt;
        std::string neu;
    };
    const Fall faelle[] = {
        {"neu.csv", std::nullopt, "Zeichen;Code\r\n"},
        {"leer.csv", std::nullopt, ""},
        {"kuerzer.csv", muster(100000), "kurz"},
        {"laenger.svg", std::string("alt"), muster(300000)},
        {"gleich.png", muster(65536), muster(65536).substr(1) + "!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.alt)
            lege(pfad(f.name), *f.alt);
        schreibeDatei(pfad(f.name), f.neu);
        EXPECT_EQ(lies(pfad(f.name)), f.neu);
    }
    EXPECT_EQ(namen().size(), std::size(faelle));
}

TEST_F(SchreibeDatei, piecesOfAnySizeArriveInOrder) {
    // Pieces around the buffer's size, and many tiny ones.
    const std::string alles = muster(400000);
    for (const std::size_t stueck : {std::size_t{1}, std::size_t{7}, std::size_t{65535},
                                     std::size_t{65536}, std::size_t{65537}, alles.size()}) {
        SCOPED_TRACE(stueck);
        schreibeDatei(pfad("stuecke.bin"), [&](TByteSenke& senke) {
            for (std::size_t i = 0; i < alles.size(); i += stueck)
                senke.writeBuffer(alles.data() + i, std::min(stueck, alles.size() - i));
        });
        EXPECT_EQ(lies(pfad("stuecke.bin")), alles);
    }
}

TEST_F(SchreibeDatei, aSizeLimitKeepsTheOldFileAndNamesFileAndCause) {
    // The limit cuts the new file after N bytes, like a disk that fills up
    // there: at its start, inside the first buffer, at a buffer's end and
    // far behind it.
    const std::string alt = "alte Tabelle\r\n";
    const std::string neu = muster(300000);
    for (const rlim_t grenze :
         {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{65536}, rlim_t{65537}, rlim_t{299999}}) {
        SCOPED_TRACE(grenze);
        for (const bool vorhanden : {true, false}) {
            const std::string ziel = pfad(vorhanden ? "alt.csv" : "neu.csv");
            if (vorhanden)
                lege(ziel, alt);
            const std::optional<std::string> fehler = mitGrenze(grenze, ziel, neu);
            ASSERT_TRUE(fehler.has_value()) << "no error";
            EXPECT_EQ(*fehler, "EFCreateError:Datei \"" + ziel +
                                   "\" kann nicht erstellt werden. Die Datei ist größer, als "
                                   "das System erlaubt.");
            if (vorhanden) {
                EXPECT_EQ(lies(ziel), alt);
            }
            EXPECT_EQ(namen(), std::vector<std::string>{"alt.csv"}) << "nothing left behind";
        }
    }
    // A limit that the file stays within lets it through.
    EXPECT_EQ(mitGrenze(300000, pfad("alt.csv"), neu), std::nullopt);
    EXPECT_EQ(lies(pfad("alt.csv")), neu);
}

TEST_F(SchreibeDatei, aFullDiskNamesTheCause) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // A device is written to directly; it reports ENOSPC on the first write
    // or when the buffer is handed over.
    for (const std::size_t n : {std::size_t{1}, std::size_t{200000}}) {
        SCOPED_TRACE(n);
        try {
            schreibeDatei("/dev/full", muster(n));
            FAIL() << "no error";
        } catch (const EFCreateError& e) {
            EXPECT_STREQ(e.what(), "Datei \"/dev/full\" kann nicht erstellt werden. Auf dem "
                                   "Datenträger ist nicht genügend Speicherplatz vorhanden.");
        }
    }
    auto direkt = TFileStream::create("/dev/full");
    EXPECT_EQ(direkt.lastError(), 0);
    EXPECT_THROW(direkt.writeBuffer("x", 1), EWriteError);
    EXPECT_EQ(direkt.lastError(), ENOSPC);
}

TEST_F(SchreibeDatei, aTargetThatCannotBeWrittenIsRefusedBeforeAnything) {
    lege(pfad("schreibgeschuetzt.csv"), "alt");
    fs::permissions(pfad("schreibgeschuetzt.csv"), fs::perms::owner_read);
    fs::create_directory(pfad("ordner.csv"));
    const bool wurzel = ::geteuid() == 0; // root may write anything
    struct Fall {
        std::string ziel;
        const char* ursache;
    };
    std::vector<Fall> faelle = {
        {pfad("fehlt/x.csv"), "Die Datei oder der Ordner ist nicht vorhanden."},
        {pfad("ordner.csv"), "Der Name bezeichnet einen Ordner."},
    };
    if (!wurzel)
        faelle.push_back({pfad("schreibgeschuetzt.csv"), "Zugriff verweigert."});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel);
        try {
            schreibeDatei(f.ziel, "neu");
            FAIL() << "no error";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Datei \"" + f.ziel + "\" kann nicht erstellt werden. " + f.ursache);
        }
    }
    EXPECT_EQ(lies(pfad("schreibgeschuetzt.csv")), "alt");
    EXPECT_EQ(namen(), (std::vector<std::string>{"ordner.csv", "schreibgeschuetzt.csv"}));
}

TEST_F(SchreibeDatei, aWritersOwnErrorPassesThroughAndKeepsTheOldFile) {
    // The writer fails after N bytes, at a buffer's edge or inside one: its
    // own error reaches the caller unchanged, whatever its kind.
    const std::string alt = muster(1000);
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{10}, std::size_t{65536}, std::size_t{200001}}) {
        SCOPED_TRACE(n);
        for (const bool eigenerSchreibfehler : {false, true}) {
            lege(pfad("bild.png"), alt);
            auto schreibe = [&](TByteSenke& senke) {
                const std::string stueck = muster(n);
                senke.writeBuffer(stueck.data(), stueck.size());
                if (eigenerSchreibfehler)
                    throw EWriteError();
                throw std::runtime_error("Bild zu groß");
            };
            try {
                schreibeDatei(pfad("bild.png"), schreibe);
                FAIL() << "no error";
            } catch (const EWriteError& e) {
                EXPECT_TRUE(eigenerSchreibfehler);
                EXPECT_STREQ(e.what(), "Stream-Schreibfehler");
            } catch (const std::runtime_error& e) {
                EXPECT_FALSE(eigenerSchreibfehler);
                EXPECT_STREQ(e.what(), "Bild zu groß");
            }
            EXPECT_EQ(lies(pfad("bild.png")), alt);
            EXPECT_EQ(namen(), std::vector<std::string>{"bild.png"});
        }
    }
}

TEST_F(SchreibeDatei, theReplacementKeepsTheAccessRights) {
    lege(pfad("geteilt.csv"), "alt");
    // Not what a new file gets by default.
    fs::permissions(pfad("geteilt.csv"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    schreibeDatei(pfad("geteilt.csv"), "neu");
    struct stat st {};
    ASSERT_EQ(::stat(pfad("geteilt.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(lies(pfad("geteilt.csv")), "neu");
}
