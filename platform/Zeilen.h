// A list of text lines: the lines of a memo, each 8-bit code page 1252 text
// that comes back exactly as it was appended. The characters of all lines
// sit in one block, so a million short lines cost no million heap blocks.
#pragma once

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

    TZeilen() = default;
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
    ~TZeilen() = default;

    std::size_t size() const { return enden_.size(); }
    bool empty() const { return enden_.empty(); }
    // The characters of all lines together.
    std::size_t zeichenAnzahl() const { return belegt_; }
    // All lines' characters one after another, without line ends: for a
    // pass that looks at every character but not at lines.
    std::string_view alleZeichen() const { return {zeichen_.get(), belegt_}; }

    // Line i; valid until the list changes.
    std::string_view operator[](std::size_t i) const {
        const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
        return {zeichen_.get() + anfang, enden_[i] - anfang};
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
        belegt_ += laenge;
        enden_.push_back(belegt_);
    }

    // Keeps the memory, so that a list filled again writes to pages that
    // are already there.
    void clear() {
        belegt_ = 0;
        enden_.clear();
    }
    // Room for this many lines and characters in all.
    void reserve(std::size_t zeilen, std::size_t zeichen = 0);

    friend bool operator==(const TZeilen& a, const TZeilen& b);
    friend bool operator==(const TZeilen& a, const std::vector<std::string>& b);

  private:
    void wachse(std::size_t noch);
    void wachseAuf(std::size_t kapazitaet);

    std::unique_ptr<char[]> zeichen_;
    std::size_t belegt_ = 0;
    std::size_t kapazitaet_ = 0;
    std::vector<std::size_t> enden_; // where each line ends in zeichen_
};

// For test messages: the lines in quotes, bytes outside ASCII as \xNN.
void PrintTo(const TZeilen& zeilen, std::ostream* aus);
