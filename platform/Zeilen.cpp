// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zeilen.h"

#include "platform/Bits.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <utility>

// The texts of the bit lines read so far, in pieces that never move, so
// that a line read stays valid while others are read. The pieces are kept
// when the list is cleared, for the texts of its next filling.
struct TZeilen::Texte {
    // The least size of a piece, 262144 bytes. A longer line gets a piece of exactly its own size.
    static constexpr std::size_t kStueck = std::size_t{1} << 18;

    // The text of line i, or null.
    std::vector<const char*> zeile;
    // Each piece and its size; the piece written now and how much of it.
    std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> stuecke;
    // belegt counts only within the piece aktuell; aktuell equals stuecke.size() while no piece
    // has room.
    std::size_t aktuell = 0;
    std::size_t belegt = 0;
    // What alleZeichen() gives.
    std::string alle;

    // Gives n bytes that stay at their address until the list is cleared or destroyed: growing
    // stuecke moves the pointers to the pieces, not the pieces.
    char* platz(std::size_t n) {
        // A line is never split, so a piece with too little left is passed over. With 262000 of
        // 262144 bytes used, a request for 200 goes to the next piece, and the 144 left over stay
        // unused until the next filling.
        while (aktuell < stuecke.size() && stuecke[aktuell].second - belegt < n) {
            ++aktuell;
            belegt = 0;
        }
        // belegt is 0 here, either from the start or from the last step of the loop, so the new
        // piece is used from its beginning.
        if (aktuell == stuecke.size())
            stuecke.emplace_back(std::make_unique_for_overwrite<char[]>(std::max(n, kStueck)),
                                 std::max(n, kStueck));
        char* p = stuecke[aktuell].first.get() + belegt;
        belegt += n;
        return p;
    }
};

// The constructor and destructor are defined here because destroying the unique_ptr needs the
// complete Texte, which the header only declares.
TZeilen::TZeilen() = default;
TZeilen::~TZeilen() = default;

void TZeilen::gemischt() {
    throw std::logic_error("TZeilen: text lines and bit lines in one list");
}

void TZeilen::zuVieleBits() {
    throw std::logic_error("TZeilen: a bit line with more bits than its groups or its length hold");
}

// Writes the text of line i on the first read and returns the stored one afterwards. It is const
// only because texte_ is mutable, and i must be below size().
std::string_view TZeilen::bitText(std::size_t i) const {
    if (!texte_)
        texte_ = std::make_unique<Texte>();
    Texte& t = *texte_;
    // Lines may have been appended since the last read; their entries start as null, meaning not
    // yet written.
    if (t.zeile.size() < size())
        t.zeile.resize(size(), nullptr);
    if (const char* text = t.zeile[i])
        return {text, bits_[i]};
    const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
    // A line of 10 bits in 2 groups gets 16 characters, of which the view shows the first 10. The
    // check in fertigBitZeile keeps the view within them.
    const std::size_t gruppen = enden_[i] - anfang;
    // Whole groups are written; the text is their first bits.
    char* text = t.platz(std::max<std::size_t>(8 * gruppen, 1));
    // Read as unsigned, so that a group of 128 or more does not become a negative index into the
    // table.
    const auto* g = reinterpret_cast<const unsigned char*>(zeichen_.get() + anfang);
    for (std::size_t j = 0; j < gruppen; ++j)
        std::memcpy(text + 8 * j, platform::kBitTexte[g[j]].data(), 8);
    t.zeile[i] = text;
    return {text, bits_[i]};
}

// Joins the texts anew on each call, so the view from an earlier call ends with the next one.
// Views of single lines stay valid, as they lie in the pieces.
std::string_view TZeilen::alleBitTexte() const {
    if (!texte_)
        texte_ = std::make_unique<Texte>();
    std::string alle;
    alle.reserve(bitSumme_);
    for (std::size_t i = 0; i < size(); ++i)
        alle += bitText(i);
    texte_->alle = std::move(alle);
    return texte_->alle;
}

// Needs texte_ to exist, which clear() checks. The pieces stay allocated and are written from the
// start again, so earlier views of bit lines no longer hold their text.
void TZeilen::vergiss() {
    texte_->zeile.clear();
    texte_->aktuell = 0;
    texte_->belegt = 0;
    texte_->alle.clear();
}

TZeilen::TZeilen(std::initializer_list<std::string_view> zeilen) {
    *this = zeilen;
}

TZeilen::TZeilen(std::size_t anzahl, std::string_view zeile) {
    reserve(anzahl, anzahl * zeile.size());
    for (std::size_t i = 0; i < anzahl; ++i)
        push_back(zeile);
}

std::string_view TZeilen::at(std::size_t i) const {
    if (i >= size())
        throw std::out_of_range("TZeilen::at");
    return (*this)[i];
}

// The first pass adds up the lengths so that the block is allocated once for all lines.
TZeilen::TZeilen(const std::vector<std::string>& zeilen) {
    std::size_t zeichen = 0;
    for (const std::string& zeile : zeilen)
        zeichen += zeile.size();
    reserve(zeilen.size(), zeichen);
    for (const std::string& zeile : zeilen)
        push_back(zeile);
}

// Each view is copied into a string of its own; for bit lines this also writes every line's text.
std::vector<std::string> TZeilen::alsVektor() const {
    return {begin(), end()};
}

// Copies only the bytes in use, not the spare room. The texts of bit lines are left out, since
// their pointers lead into the other list's pieces; they are written again when read.
TZeilen::TZeilen(const TZeilen& andere)
    : enden_(andere.enden_), bitZeilen_(andere.bitZeilen_), bits_(andere.bits_),
      bitSumme_(andere.bitSumme_) {
    if (andere.belegt_ > 0) {
        zeichen_ = std::make_unique_for_overwrite<char[]>(andere.belegt_);
        std::memcpy(zeichen_.get(), andere.zeichen_.get(), andere.belegt_);
        belegt_ = kapazitaet_ = andere.belegt_;
    }
}

TZeilen& TZeilen::operator=(const TZeilen& andere) {
    if (this != &andere) {
        // Clearing first means that a growing block has no old bytes to copy, and it forgets texts
        // that belonged to the old bit lines. A block that is large enough is kept.
        clear();
        reserve(andere.size(), andere.belegt_);
        if (andere.belegt_ > 0)
            std::memcpy(zeichen_.get(), andere.zeichen_.get(), andere.belegt_);
        belegt_ = andere.belegt_;
        enden_ = andere.enden_;
        bitZeilen_ = andere.bitZeilen_;
        bits_ = andere.bits_;
        bitSumme_ = andere.bitSumme_;
    }
    return *this;
}

// The other list ends up empty and usable: its counters are set to 0, and its vectors are cleared
// because a moved-from vector has no promised content.
TZeilen::TZeilen(TZeilen&& andere) noexcept
    : zeichen_(std::move(andere.zeichen_)), belegt_(std::exchange(andere.belegt_, 0)),
      kapazitaet_(std::exchange(andere.kapazitaet_, 0)), enden_(std::move(andere.enden_)),
      bitZeilen_(std::exchange(andere.bitZeilen_, false)), bits_(std::move(andere.bits_)),
      bitSumme_(std::exchange(andere.bitSumme_, 0)), texte_(std::move(andere.texte_)) {
    andere.enden_.clear();
    andere.bits_.clear();
}

TZeilen& TZeilen::operator=(TZeilen&& andere) noexcept {
    if (this != &andere) {
        zeichen_ = std::move(andere.zeichen_);
        belegt_ = std::exchange(andere.belegt_, 0);
        kapazitaet_ = std::exchange(andere.kapazitaet_, 0);
        enden_ = std::move(andere.enden_);
        andere.enden_.clear();
        bitZeilen_ = std::exchange(andere.bitZeilen_, false);
        bits_ = std::move(andere.bits_);
        andere.bits_.clear();
        bitSumme_ = std::exchange(andere.bitSumme_, 0);
        texte_ = std::move(andere.texte_);
    }
    return *this;
}

TZeilen& TZeilen::operator=(std::initializer_list<std::string_view> zeilen) {
    // This also lifts the bit line mode, so a list that held bit lines can take text lines here.
    clear();
    std::size_t zeichen = 0;
    for (const std::string_view zeile : zeilen)
        zeichen += zeile.size();
    reserve(zeilen.size(), zeichen);
    for (const std::string_view zeile : zeilen)
        push_back(zeile);
    return *this;
}

void TZeilen::push_back(std::string_view zeile) {
    // The line may lie in this list's own block, which growing frees.
    if (kapazitaet_ - belegt_ < zeile.size()) {
        const std::string kopie(zeile);
        wachse(kopie.size());
        std::memcpy(zeichen_.get() + belegt_, kopie.data(), kopie.size());
    } else if (!zeile.empty()) {
        // Moved rather than copied, since the line may overlap its target when the caller built it
        // in the room from neueZeile. An empty line skips this, as the block may still be null.
        std::memmove(zeichen_.get() + belegt_, zeile.data(), zeile.size());
    }
    // Throws when the list holds bit lines. The bytes above lie behind belegt_, so the lines are
    // then unchanged.
    fertig(zeile.size());
}

void TZeilen::fertigZeilen(const std::size_t* laengen, std::size_t anzahl) {
    if (anzahl == 0)
        return;
    if (bitZeilen_) [[unlikely]]
        gemischt();
    // The ends are a running sum, written without a test of room per line.
    const std::size_t alt = enden_.size();
    enden_.resize(alt + anzahl);
    std::size_t* const enden = enden_.data() + alt;
    // With 10 characters in use, the lengths 3, 0 and 4 give the ends 13, 13 and 17; an empty line
    // repeats the end before it.
    std::size_t ende = belegt_;
    for (std::size_t i = 0; i < anzahl; ++i) {
        ende += laengen[i];
        enden[i] = ende;
    }
    assert(ende <= kapazitaet_); // within the room neueZeile gave
    belegt_ = ende;
}

void TZeilen::fertigBitZeilen(const std::size_t* gruppen, const std::size_t* bits,
                              std::size_t anzahl) {
    if (anzahl == 0)
        return;
    if (!bitZeilen_ && !enden_.empty()) [[unlikely]]
        gemischt();
    // All lines are checked before the first change, so a bad one leaves the list as it was. Two
    // groups allow at most 16 bits.
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (bits[i] > 8 * gruppen[i] || bits[i] > UINT32_MAX) [[unlikely]]
            zuVieleBits();
    }
    bitZeilen_ = true;
    const std::size_t alt = enden_.size();
    enden_.resize(alt + anzahl);
    bits_.resize(alt + anzahl);
    std::size_t* const enden = enden_.data() + alt;
    std::uint32_t* const bitZahl = bits_.data() + alt;
    std::size_t ende = belegt_;
    for (std::size_t i = 0; i < anzahl; ++i) {
        ende += gruppen[i];
        // The ends count groups, not bits: in an empty list, lines of 10 and 8 bits in 2 and 1
        // groups give the ends 2 and 3, while bitSumme_ becomes 18.
        enden[i] = ende;
        bitZahl[i] = static_cast<std::uint32_t>(bits[i]);
        bitSumme_ += bits[i];
    }
    assert(ende <= kapazitaet_); // within the room neueBitZeile gave
    belegt_ = ende;
}

// Both numbers are totals, not additions to what is there, and the block never shrinks.
void TZeilen::reserve(std::size_t zeilen, std::size_t zeichen) {
    enden_.reserve(zeilen);
    if (zeichen > kapazitaet_)
        wachseAuf(zeichen);
}

// With 60 of 64 bytes used, 10 more give the largest of 70, 128 and 64, so 128.
void TZeilen::wachse(std::size_t noch) {
    // Doubling keeps appending linear.
    wachseAuf(std::max({belegt_ + noch, 2 * kapazitaet_, std::size_t{64}}));
}

void TZeilen::wachseAuf(std::size_t neu) {
    // The new block is not zeroed: only what is written is ever read.
    auto block = std::make_unique_for_overwrite<char[]>(neu);
    // Only finished lines move along: bytes written into the room from neueZeile but not yet
    // reported by fertig are lost. The new size must be at least belegt_.
    if (belegt_ > 0)
        std::memcpy(block.get(), zeichen_.get(), belegt_);
    // Frees the old block, which ends all views of text lines and any room handed out.
    zeichen_ = std::move(block);
    kapazitaet_ = neu;
}

bool operator==(const TZeilen& a, const TZeilen& b) {
    // Compared by text, so a bit line equals a text line with the same '0' and '1'. Lengths are
    // compared first, as that writes no text.
    if (a.bitZeilen_ || b.bitZeilen_) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a.laenge(i) != b.laenge(i) || a[i] != b[i])
                return false;
        return true;
    }
    // The ends must match too: "ab", "c" and "a", "bc" share the characters abc, but end at 2, 3
    // and 1, 3. Equal ends also mean equal belegt_, so the comparison stays within both blocks.
    return a.enden_ == b.enden_ &&
           (a.belegt_ == 0 || std::memcmp(a.zeichen_.get(), b.zeichen_.get(), a.belegt_) == 0);
}

bool operator==(const TZeilen& a, const std::vector<std::string>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](std::string_view x, const std::string& y) { return x == y; });
}

void PrintTo(const TZeilen& zeilen, std::ostream* aus) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    *aus << '{';
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        *aus << (i == 0 ? "\"" : ", \"");
        for (const char ch : zeilen[i]) {
            const auto c = static_cast<unsigned char>(ch);
            // Quotes and backslashes are escaped as well, so that a quote in the output always
            // bounds a line: byte 0x22 prints as \x22.
            if (c >= 32 && c < 127 && c != '"' && c != '\\')
                *aus << ch;
            else
                *aus << "\\x" << kZiffern[c >> 4] << kZiffern[c & 15];
        }
        *aus << '"';
    }
    *aus << '}';
}
