// SPDX-License-Identifier: GPL-3.0-or-later
// The code file: the 21-byte example, round trips, write and open errors,
// and a table of broken files built byte by byte.
#include "coder/Huffman.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"

#include "Zufallstext.h"
#include "testHilfen.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Low byte first, as the file stores its 16-bit node count: 5 gives 05 00, and 65535, the largest
// count the field can hold, gives FF FF.
std::string le16(std::uint16_t v) {
    return bytes({v & 0xFF, v >> 8});
}
// Low byte first, as the file stores the line count and the line lengths. The tests also pass
// negative values on purpose.
std::string le32(std::int32_t v) {
    // Going through the unsigned type gives a negative value its two's complement bytes and makes
    // the shifts bring in zeros: -5 becomes FB FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    return bytes({static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF), static_cast<int>(u >> 24)});
}

// The iterator's own descriptor is open while it counts and is counted too, so the number means
// something only when compared with that of another call.
int offeneDateien() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// Gives each test an empty folder of its own, so a test can also check which files are left after
// a save, by counting the entries.
class CodeDatei : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests apart when several processes run them at the
        // same time.
        ordner_ = fs::temp_directory_path() /
                  ("bitwerk_coder_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }
    // Replaces what the file held before, so loops can use one name again. The stream is a
    // temporary that ends with its statement: the bytes are flushed and the file is closed before
    // the caller gets the path.
    std::string schreibe(const std::string& name, const std::string& inhalt) const {
        std::ofstream(pfad(name), std::ios::binary) << inhalt;
        return pfad(name);
    }
    // A file that cannot be opened gives an empty string, just like an empty file. Where the
    // difference matters, the tests ask fs::exists.
    static std::string lies(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path ordner_;
};

TEST_F(CodeDatei, abcGivesThe21ByteFileAndReadsBack) {
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren({"abc"}, binaer, ascii);
    const std::string p = pfad("abc.hfm");
    k.speichern(ascii, p);
    // Node count 5, five bytes of preorder text, line count 2, then each line behind its 4-byte
    // length: 2 + 5 + 4 + 6 + 4 = 21. With a "0", b "11" and c "10", abc is 01110; three pad zeros
    // make 01110000, the byte 0x70 or 'p', followed by the pad digit '3'. The second line of the
    // pair is empty.
    EXPECT_EQ(lies(p), bytes({0x05, 0x00, 0x01, 0x61, 0x01, 0x63, 0x62, 0x02, 0x00, 0x00, 0x00,
                              0x02, 0x00, 0x00, 0x00, 0x70, 0x33, 0x00, 0x00, 0x00, 0x00}));

    Tkomprimierung neu;
    // The list is not empty before the load, which shows that laden appends to it and does not
    // clear it.
    TZeilen gelesen{"schon da"}, aus;
    neu.laden(gelesen, p);
    EXPECT_EQ(gelesen, TZeilen({"schon da", "p3", ""}));
    EXPECT_EQ(Tkomprimierung::baumZuText(neu.baum->root.get()), bytes({1, 'a', 1, 'c', 'b'}));
    EXPECT_EQ(neu.fehler, 0);
    // The file holds the tree but no character counts, so a load leaves this at zero.
    EXPECT_EQ(neu.zeichenAnzahl, 0);
    neu.decodieren({"p3", ""}, aus);
    EXPECT_EQ(aus, TZeilen({"abc"}));
}

TEST_F(CodeDatei, emptyTreeAndEmptyListRoundTrip) {
    Tkomprimierung k;
    const std::string p = pfad("leer.hfm");
    k.speichern({}, p);
    // Six zero bytes: even with no tree and no lines, both counts are written.
    EXPECT_EQ(lies(p), le16(0) + le32(0));
    Tkomprimierung neu;
    TZeilen binaer, ascii, gelesen;
    neu.codieren({"ab"}, binaer, ascii); // a tree that the load replaces
    neu.laden(gelesen, p);
    EXPECT_TRUE(neu.baum->empty());
    EXPECT_TRUE(gelesen.empty());
}

TEST_F(CodeDatei, seededRandomTextsRoundTripThroughTheFile) {
    std::mt19937 rng(77);
    for (int runde = 0; runde < 10; ++runde) {
        Textform form;
        form.minZeilen = 1;
        form.maxLaenge = 120;
        // The generator runs on from round to round, so the rounds get different texts, while the
        // fixed seed makes a failing round repeatable.
        const TZeilen eingabe = zufallsText(rng, form);
        Tkomprimierung k;
        TZeilen binaer, ascii;
        k.codieren(eingabe, binaer, ascii);
        ASSERT_EQ(k.fehler, 0);
        const std::string p = pfad("zufall.hfm");
        // The file of an earlier round has to go first, or the check that a refused save wrote
        // nothing would find that one.
        fs::remove(p);
        try {
            k.speichern(ascii, p);
        } catch (const ECodeEinsNichtSpeicherbar&) {
            // Only a leaf for code 1 is refused, and then nothing is written.
            EXPECT_NE(k.haeufigkeit[1], 0u);
            EXPECT_FALSE(fs::exists(p));
            continue;
        }
        Tkomprimierung neu;
        TZeilen gelesen, aus;
        neu.laden(gelesen, p);
        // The list was empty before the load, so the appended lines are all it holds.
        EXPECT_EQ(gelesen, ascii);
        neu.decodieren(gelesen, aus);
        // Every file that was written gives the text back.
        EXPECT_EQ(aus, eingabe);
    }
}

// The preorder text marks inner nodes with the byte 1, so a leaf for code 1
// followed by other nodes would be read back as an inner node.
TEST_F(CodeDatei, aLeafForCodeOneIsRefusedAndNothingIsWritten) {
    // All three characters occur twice. What the test needs is that the leaf for code 1 is not the
    // last node; the assertion on the preorder text below makes sure of it.
    const TZeilen eingabe = {"ab", "\x01\x01", "ba"};
    Tkomprimierung k;
    TZeilen binaer, ascii, aus;
    k.codieren(eingabe, binaer, ascii);
    ASSERT_EQ(k.fehler, 0);
    // In memory the tree is sound.
    k.decodieren(ascii, aus);
    ASSERT_EQ(aus, eingabe);
    ASSERT_NE(Tkomprimierung::baumZuText(k.baum->root.get()).back(), '\x01');

    const std::string alt = schreibe("alt.hfm", "die alte Datei");
    const std::string neu = pfad("neu.hfm");
    // One target exists and must keep its content; the other does not and must not appear.
    for (const std::string& ziel : {alt, neu}) {
        SCOPED_TRACE(ziel);
        try {
            k.speichern(ascii, ziel);
            FAIL() << "saved";
        } catch (const platform::EPlatformError& e) {
            EXPECT_NE(dynamic_cast<const ECodeEinsNichtSpeicherbar*>(&e), nullptr);
            EXPECT_STREQ(e.what(), "Der Codebaum enthält ein Blatt für das Zeichen mit dem Code 1. "
                                   "Die Codedatei kann es nicht von einem inneren Knoten "
                                   "unterscheiden; deshalb wurde nichts gespeichert.");
        }
    }
    EXPECT_EQ(lies(alt), "die alte Datei");
    EXPECT_FALSE(fs::exists(neu));
    // Counting the folder also finds a file under some other name, such as a temporary one. Only
    // alt.hfm may be there.
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner_))
        ++dateien;
    EXPECT_EQ(dateien, 1);
    platform::TSpeicherSenke senke;
    // With a sink the refusal must come before the first byte, since bytes already handed over
    // could not be taken back.
    EXPECT_THROW(k.speichern(ascii, senke), ECodeEinsNichtSpeicherbar);
    EXPECT_TRUE(senke.bytes.empty());
}

// As the last node of the text a leaf for code 1 has nothing after it that
// it could take as children: such a tree is stored and comes back whole.
TEST_F(CodeDatei, aLeafForCodeOneAtTheEndOfThePreorderTextIsStored) {
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // a and b would become part of the last escape. Code 1 occurs three times, more than a and b
    // together.
    const TZeilen eingabe = {"\x01\x01\x01"
                             "ab"};
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren(eingabe, binaer, ascii);
    ASSERT_EQ(k.fehler, 0);
    // Checks the premise of the test: if the tree were built in another order, the save would be
    // refused.
    ASSERT_EQ(Tkomprimierung::baumZuText(k.baum->root.get()).back(), '\x01');
    k.speichern(ascii, pfad("ende.hfm"));
    Tkomprimierung neu;
    TZeilen gelesen, aus;
    neu.laden(gelesen, pfad("ende.hfm"));
    neu.decodieren(gelesen, aus);
    EXPECT_EQ(aus, eingabe);
}

TEST_F(CodeDatei, randomTextsWithoutCodeOneDecodeFromTheFile) {
    std::mt19937 rng(78);
    for (int runde = 0; runde < 10; ++runde) {
        Textform form;
        // Without code 1 in the text there is no leaf for it, so here every save has to succeed
        // and an exception fails the test.
        form.kleinstesZeichen = 2;
        form.minZeilen = form.maxZeilen = 100;
        form.maxLaenge = 120;
        const TZeilen eingabe = zufallsText(rng, form);
        Tkomprimierung k;
        TZeilen binaer, ascii, gelesen, aus;
        k.codieren(eingabe, binaer, ascii);
        ASSERT_EQ(k.fehler, 0);
        k.speichern(ascii, pfad("z.hfm"));
        Tkomprimierung neu;
        neu.laden(gelesen, pfad("z.hfm"));
        neu.decodieren(gelesen, aus);
        EXPECT_EQ(aus, eingabe);
    }
}

// One row of the table. Tree and lines are given for failing loads too, because a load that fails
// late keeps what it has read: the tree is replaced once its text is complete, and each complete
// line is appended.
struct KaputteDatei {
    const char* name;
    std::string inhalt;
    bool lesefehler;
    std::string baum; // preorder text afterwards; "alt" for the old tree
    TZeilen zeilen;   // lines appended
};

TEST_F(CodeDatei, brokenFilesFailOrGiveWhatTheyDescribe) {
    // The tree in place before each load. No row describes the same tree, so a kept tree and a
    // replaced one can be told apart.
    const std::string alt = bytes({1, 'a', 1, 'c', 'b'});
    // The largest value of a signed 32-bit field. As a count or a length it claims far more than
    // the file holds.
    const int riesig = 0x7FFFFFFF;
    // The expected results follow the order of reading. A file that ends inside the tree text
    // leaves the old tree; one that ends at the line count already has the new tree. A negative
    // count means no lines, a negative length an empty line, neither of them an error. A line
    // whose bytes run out is not appended, not even in part.
    const std::vector<KaputteDatei> faelle = {
        {"empty file", "", true, "alt", {}},
        {"one byte", bytes({5}), true, "alt", {}},
        {"ends inside the preorder text", le16(5) + bytes({1, 'x', 1}), true, "alt", {}},
        {"node count far past the end", le16(65535) + "ab", true, "alt", {}},
        {"no line count", le16(0), true, "", {}},
        {"line count cut short", le16(0) + bytes({1, 0}), true, "", {}},
        {"zero nodes, zero lines", le16(0) + le32(0), false, "", {}},
        {"one-node tree", le16(1) + "q" + le32(0), false, "q", {}},
        {"tree text ends early", le16(2) + bytes({1, 'x'}) + le32(0), false, bytes({1, 'x'}), {}},
        {"negative line count", le16(0) + le32(-5), false, "", {}},
        {"negative line length gives an empty line and reading goes on",
         le16(0) + le32(2) + le32(-7) + le32(2) + "hi",
         false,
         "",
         {"", "hi"}},
        {"odd line count",
         le16(0) + le32(3) + le32(1) + "a" + le32(0) + le32(1) + "b",
         false,
         "",
         {"a", "", "b"}},
        {"huge line count, lines until the end",
         le16(0) + le32(riesig) + le32(1) + "a",
         true,
         "",
         {"a"}},
        {"huge line length", le16(0) + le32(1) + le32(riesig) + "abc", true, "", {}},
        {"line cut short keeps the lines before",
         le16(0) + le32(2) + le32(1) + "a" + le32(5) + "ab",
         true,
         "",
         {"a"}},
        {"bytes after the last line are ignored",
         le16(0) + le32(1) + le32(1) + "a" + "rest",
         false,
         "",
         {"a"}},
        {"all byte values in a line",
         le16(0) + le32(1) + le32(256) +
             [] {
                 std::string s;
                 // Zero and the newline are among them: only the length says where a line ends.
                 for (int c = 0; c < 256; ++c)
                     s.push_back(static_cast<char>(c));
                 return s;
             }(),
         false,
         "",
         {[] {
             std::string s;
             for (int c = 0; c < 256; ++c)
                 s.push_back(static_cast<char>(c));
             return s;
         }()}},
    };
    for (const KaputteDatei& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new coder for each row, so that nothing from the row before can pass for a result.
        Tkomprimierung k;
        k.baum->root = Tkomprimierung::textZuBaum(alt);
        TZeilen zeilen;
        const std::string p = schreibe("kaputt.hfm", f.inhalt);
        // Taken after the input file has been written and closed, so a difference later can only
        // come from the load.
        const int vorher = offeneDateien();
        if (f.lesefehler) {
            try {
                k.laden(zeilen, p);
                ADD_FAILURE() << "no read error";
            } catch (const platform::EReadError& e) {
                EXPECT_STREQ(e.what(), "Stream-Lesefehler");
            }
        } else {
            EXPECT_NO_THROW(k.laden(zeilen, p));
        }
        EXPECT_EQ(offeneDateien(), vorher); // closed in every case
        // "alt" is a marker here and not a preorder text; it stands for the five bytes of the old
        // tree.
        EXPECT_EQ(Tkomprimierung::baumZuText(k.baum->root.get()), f.baum == "alt" ? alt : f.baum);
        EXPECT_EQ(zeilen, f.zeilen);
    }
}

// The 16-bit node count allows no longer chain. Each step that follows the tree, down to freeing
// it, would go 65535 levels deep if it were recursive.
TEST_F(CodeDatei, chainOf65535NodesLoadsDecodesSavesAndFrees) {
    const std::string kette(65535, '\x01');
    // Two lines follow the tree: a packed one of two bytes, the bits 10000000 with pad digit 0,
    // and its empty positions line.
    const std::string p = schreibe("kette.hfm", le16(65535) + kette + le32(2) + le32(2) +
                                                    bytes({0x80, '0'}) + le32(0));
    Tkomprimierung k;
    TZeilen zeilen, aus;
    k.laden(zeilen, p);
    EXPECT_EQ(k.baum->count(), 65535);
    // "1" selects the missing right child of the root: dropped; the zeros
    // end inside the chain.
    k.decodieren(zeilen, aus);
    EXPECT_EQ(aus, TZeilen({""}));
    // The last node has no children and so counts as a leaf for code 1. It ends the preorder text,
    // so the save is not refused and gives the same bytes again.
    k.speichern(zeilen, pfad("kette2.hfm"));
    EXPECT_EQ(lies(pfad("kette2.hfm")), lies(p));
}

TEST_F(CodeDatei, pipeWithFalseLengthsFailsWithReadError) {
    // A pipe has no known size, so a claimed length is only believed as far
    // as bytes actually arrive.
    const std::string p = pfad("rohr");
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    // Opening a pipe for writing waits until a reader opens it, so the writer needs a thread of
    // its own; in one thread the test would hang here.
    std::thread schreiber([&] {
        const int fd = ::open(p.c_str(), O_WRONLY);
        // Announces one line of 2147483647 bytes and delivers four. Closing the pipe afterwards is
        // what tells the reader that no more will come.
        const std::string inhalt = le16(0) + le32(1) + le32(0x7FFFFFFF) + "kurz";
        [[maybe_unused]] auto n = ::write(fd, inhalt.data(), inhalt.size());
        ::close(fd);
    });
    Tkomprimierung k;
    TZeilen zeilen;
    EXPECT_THROW(k.laden(zeilen, p), platform::EReadError);
    // The thread must be joined before its object is destroyed, or the program is terminated. The
    // check above is therefore an EXPECT, which goes on after a failure.
    schreiber.join();
    EXPECT_TRUE(zeilen.empty());
}

TEST_F(CodeDatei, writeErrorIsStreamSchreibfehler) {
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren({"abc"}, binaer, ascii);
    const int vorher = offeneDateien();
    try {
        // This device can be opened, but each write to it fails for lack of space, so the test
        // reaches the write error and not the create error.
        k.speichern(ascii, "/dev/full");
        FAIL() << "no write error";
    } catch (const platform::EWriteError& e) {
        EXPECT_STREQ(e.what(), "Stream-Schreibfehler");
    }
    EXPECT_EQ(offeneDateien(), vorher);
}

TEST_F(CodeDatei, createAndOpenErrorsNameThePathAndTheCauseInGerman) {
    Tkomprimierung k;
    TZeilen zeilen;
    const std::string fehlt = pfad("gibtsnicht/x.hfm");
    try {
        k.speichern({}, fehlt);
        FAIL();
    } catch (const platform::EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei \"" + fehlt +
                                             "\" kann nicht erstellt werden. Die Datei oder der "
                                             "Ordner ist nicht vorhanden.");
    }
    try {
        k.laden(zeilen, fehlt);
        FAIL();
    } catch (const platform::EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei " + fehlt +
                                             " kann nicht geöffnet werden. Die Datei oder der "
                                             "Ordner ist nicht vorhanden.");
    }
    // The path exists, but it is a folder. Linux lets a folder be opened for reading, so a
    // successful open alone does not mean that there is a file to load.
    EXPECT_THROW(k.laden(zeilen, ordner_.string()), platform::EFOpenError);
    EXPECT_THROW(k.speichern({}, ordner_.string()), platform::EFCreateError);
}

// The new content has 15 bytes, the old one 1000: none of the old bytes may remain behind the new
// ones.
TEST_F(CodeDatei, savingEmptiesAnExistingFile) {
    const std::string p = schreibe("alt.hfm", std::string(1000, 'x'));
    Tkomprimierung k;
    k.speichern({"0", ""}, p);
    EXPECT_EQ(lies(p), le16(0) + le32(2) + le32(1) + "0" + le32(0));
}

// Files larger than the limit cannot be written while it holds: a write
// past it fails (EFBIG), as on a full disk.
class Dateigrenze {
  public:
    // Limit and signal handling belong to the whole process, so while an object lives, other
    // threads writing files are affected too.
    explicit Dateigrenze(rlim_t bytes) {
        // By default this signal ends the process. It has to be ignored before the limit is set,
        // so that a write past the limit returns an error instead.
        alterHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    // In reverse order: the limit goes first, so that it is never in force with the default signal
    // action.
    ~Dateigrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        ::signal(SIGXFSZ, alterHandler_);
    }

  private:
    rlimit alt_{};
    sighandler_t alterHandler_;
};

TEST_F(CodeDatei, memoryStreamsHoldTheSameBytesAsAFile) {
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren({"abc"}, binaer, ascii);
    platform::TSpeicherSenke senke;
    k.speichern(ascii, senke);
    EXPECT_EQ(senke.bytes, bytes({0x05, 0x00, 0x01, 0x61, 0x01, 0x63, 0x62, 0x02, 0x00, 0x00, 0x00,
                                  0x02, 0x00, 0x00, 0x00, 0x70, 0x33, 0x00, 0x00, 0x00, 0x00}));
    Tkomprimierung neu;
    TZeilen gelesen, aus;
    platform::TSpeicherQuelle quelle(senke.bytes);
    neu.laden(gelesen, quelle);
    neu.decodieren(gelesen, aus);
    EXPECT_EQ(aus, TZeilen({"abc"}));
    // Cut short anywhere, memory fails as a file does.
    for (std::size_t n = 0; n < senke.bytes.size(); ++n) {
        const std::string anfang = senke.bytes.substr(0, n);
        platform::TSpeicherQuelle kurz(anfang);
        TZeilen z;
        EXPECT_THROW(neu.laden(z, kurz), platform::EReadError) << n;
    }
}

TEST_F(CodeDatei, aSinkThatFailsAfterSomeBytesGivesAWriteError) {
    // Takes the first few bytes, then fails like a full disk.
    struct Versagt : platform::TByteSenke {
        std::size_t rest;
        explicit Versagt(std::size_t n) : rest(n) {}
        void writeBuffer(const void*, std::size_t n) override {
            // A buffer that does not fit is refused whole, and the check before the subtraction
            // keeps the unsigned rest from wrapping round.
            if (n > rest)
                throw platform::EWriteError();
            rest -= n;
        }
    };
    Tkomprimierung k;
    TZeilen binaer, ascii;
    k.codieren(TZeilen(3000, "Ein Satz aus vielen Wörtern"), binaer, ascii);
    // All three amounts are too small. The 6000 packed lines need 24000 bytes for their lengths
    // alone, and each pair at least 5 more for its 28 codes and the pad digit, together 39000.
    for (const std::size_t n : {0u, 21u, 30000u}) {
        Versagt senke(n);
        EXPECT_THROW(k.speichern(ascii, senke), platform::EWriteError) << n;
    }
}

TEST_F(CodeDatei, aFailedSaveLeavesThePreviousFileWhole) {
    Tkomprimierung klein;
    TZeilen binaer, ascii;
    klein.codieren({"abc"}, binaer, ascii);
    const std::string p = pfad("alt.hfm");
    klein.speichern(ascii, p);
    const std::string alt = lies(p);

    Tkomprimierung gross;
    TZeilen binaerGross, asciiGross;
    gross.codieren(TZeilen(20000, "Ein Satz aus vielen Wörtern"), binaerGross, asciiGross);
    {
        // Holds only inside this block, because the later save has to succeed. The destructor also
        // lifts it when FAIL leaves the test early. The lengths of the 40000 lines alone take
        // 160000 bytes, far past the limit.
        const Dateigrenze grenze(4096);
        try {
            gross.speichern(asciiGross, p);
            FAIL() << "no write error";
        } catch (const platform::EWriteError& e) {
            EXPECT_STREQ(e.what(), "Stream-Schreibfehler");
        }
    }
    // Compared with the bytes read before the attempt, so a file cut short or partly overwritten
    // would show.
    EXPECT_EQ(lies(p), alt);
    // Nothing is left behind beside it.
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner_))
        ++dateien;
    EXPECT_EQ(dateien, 1);
    // Without the limit the same save replaces it.
    gross.speichern(asciiGross, p);
    Tkomprimierung neu;
    TZeilen gelesen;
    neu.laden(gelesen, p);
    EXPECT_EQ(gelesen, asciiGross);
}

} // namespace
