// SPDX-License-Identifier: GPL-3.0-or-later
// A list of text lines: the lines of a memo, each 8-bit code page 1252 text
// that comes back exactly as it was appended. The characters of all lines
// sit in one block, so a million short lines cost no million heap blocks.
//
// A list may hold bit lines instead: each is kept as its groups of eight
// bits, and its text, the bits as '0' and '1', is written when the line is
// read. A list of bit strings so keeps an eighth of their size, and a view
// that reads only the lines it shows writes only their text.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TZeilen {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return (*liste_)[i_]; }
        std::string_view operator[](difference_type n) const { return (*liste_)[i_ + n]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {liste_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {liste_, i_--}; }
        const_iterator& operator+=(difference_type n) { return i_ += n, *this; }
        const_iterator& operator-=(difference_type n) { return i_ -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.i_ == b.i_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.i_ <=> b.i_;
        }

      private:
        friend class TZeilen;
        const_iterator(const TZeilen* liste, std::size_t i) : liste_(liste), i_(i) {}
        const TZeilen* liste_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    TZeilen();
    TZeilen(std::initializer_list<std::string_view> zeilen);
    // anzahl copies of one line.
    TZeilen(std::size_t anzahl, std::string_view zeile);
    // From and to the standard library's list, where a caller needs one.
    explicit TZeilen(const std::vector<std::string>& zeilen);
    std::vector<std::string> alsVektor() const;

    TZeilen(const TZeilen& andere);
    TZeilen& operator=(const TZeilen& andere);
    TZeilen(TZeilen&& andere) noexcept;
    TZeilen& operator=(TZeilen&& andere) noexcept;
    TZeilen& operator=(std::initializer_list<std::string_view> zeilen);
    ~TZeilen();

    std::size_t size() const { return enden_.size(); }
    bool empty() const { return enden_.empty(); }
    // The characters of all lines together.
    std::size_t zeichenAnzahl() const { return bitZeilen_ ? bitSumme_ : belegt_; }
    // All lines' characters one after another, without line ends: for a
    // pass that looks at every character but not at lines.
    std::string_view alleZeichen() const {
        return bitZeilen_ ? alleBitTexte() : std::string_view{zeichen_.get(), belegt_};
    }

    // Line i; valid until the list changes. Reading a bit line writes its
    // text, so a list of bit lines is not for reading from two threads.
    std::string_view operator[](std::size_t i) const {
        if (bitZeilen_) [[unlikely]]
            return bitText(i);
        const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
        return {zeichen_.get() + anfang, enden_[i] - anfang};
    }
    // The length of line i, without writing the text of a bit line.
    std::size_t laenge(std::size_t i) const {
        if (bitZeilen_)
            return bits_[i];
        return enden_[i] - (i == 0 ? 0 : enden_[i - 1]);
    }
    // Line i; fails with std::out_of_range past the end.
    std::string_view at(std::size_t i) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view zeile);

    // Building a line in place: neueZeile gives room for up to hoechstens
    // characters behind the last line, which the caller writes; the line
    // exists once fertig says how long it is. Without fertig nothing is
    // appended. The room is valid until the list changes.
    char* neueZeile(std::size_t hoechstens) {
        if (kapazitaet_ - belegt_ < hoechstens)
            wachse(hoechstens);
        return zeichen_.get() + belegt_;
    }
    void fertig(std::size_t laenge) {
        if (bitZeilen_) [[unlikely]]
            gemischt();
        assert(laenge <= kapazitaet_ - belegt_); // within the room neueZeile gave
        belegt_ += laenge;
        enden_.push_back(belegt_);
    }

    // Building a bit line in place: neueBitZeile gives room for up to
    // hoechstens groups, which the caller writes, and 8 bytes behind them
    // that it may overwrite. The line exists once fertigBitZeile says how
    // many groups it has and how many of their bits, from the first, are
    // its text (at most 2^32 - 1). A list holds either text lines or bit
    // lines; an empty one takes either.
    unsigned char* neueBitZeile(std::size_t hoechstens) {
        return reinterpret_cast<unsigned char*>(neueZeile(hoechstens + 8));
    }
    void fertigBitZeile(std::size_t gruppen, std::size_t bits) {
        if (!bitZeilen_ && !enden_.empty()) [[unlikely]]
            gemischt();
        if (bits > 8 * gruppen || bits > UINT32_MAX) [[unlikely]]
            zuVieleBits();
        assert(gruppen <= kapazitaet_ - belegt_); // within the room neueBitZeile gave
        bitZeilen_ = true;
        belegt_ += gruppen;
        enden_.push_back(belegt_);
        bits_.push_back(static_cast<std::uint32_t>(bits));
        bitSumme_ += bits;
    }
    // Several lines at once, built one behind the other in the room that
    // neueZeile or neueBitZeile gave: their lengths, or their groups and
    // bits. A caller that builds many short lines keeps its place in a
    // local and so touches the list once for all of them.
    void fertigZeilen(const std::size_t* laengen, std::size_t anzahl);
    void fertigBitZeilen(const std::size_t* gruppen, const std::size_t* bits, std::size_t anzahl);
    bool bitZeilen() const { return bitZeilen_; }
    // Room for this many bit lines and groups in all.
    void reserveBitZeilen(std::size_t zeilen, std::size_t gruppen) {
        reserve(zeilen, gruppen);
        bits_.reserve(zeilen);
    }

    // Keeps the memory, so that a list filled again writes to pages that
    // are already there.
    void clear() {
        belegt_ = 0;
        enden_.clear();
        bits_.clear();
        bitSumme_ = 0;
        bitZeilen_ = false;
        if (texte_)
            vergiss();
    }
    // Room for this many lines and characters in all.
    void reserve(std::size_t zeilen, std::size_t zeichen = 0);

    friend bool operator==(const TZeilen& a, const TZeilen& b);
    friend bool operator==(const TZeilen& a, const std::vector<std::string>& b);

  private:
    struct Texte;

    void wachse(std::size_t noch);
    void wachseAuf(std::size_t kapazitaet);
    [[noreturn]] static void gemischt();
    [[noreturn]] static void zuVieleBits();
    std::string_view bitText(std::size_t i) const;
    std::string_view alleBitTexte() const;
    void vergiss();

    std::unique_ptr<char[]> zeichen_;
    std::size_t belegt_ = 0;
    std::size_t kapazitaet_ = 0;
    std::vector<std::size_t> enden_; // where each line ends in zeichen_
    // Bit lines: zeichen_ holds their groups, bits_ the length of each text.
    bool bitZeilen_ = false;
    std::vector<std::uint32_t> bits_;
    std::size_t bitSumme_ = 0;
    // The texts of the bit lines read so far.
    mutable std::unique_ptr<Texte> texte_;
};

// For test messages: the lines in quotes, bytes outside ASCII as \xNN.
void PrintTo(const TZeilen& zeilen, std::ostream* aus);
