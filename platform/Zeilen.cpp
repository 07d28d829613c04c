#include "platform/Zeilen.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <utility>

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

TZeilen::TZeilen(const std::vector<std::string>& zeilen) {
    std::size_t zeichen = 0;
    for (const std::string& zeile : zeilen)
        zeichen += zeile.size();
    reserve(zeilen.size(), zeichen);
    for (const std::string& zeile : zeilen)
        push_back(zeile);
}

std::vector<std::string> TZeilen::alsVektor() const {
    return {begin(), end()};
}

TZeilen::TZeilen(const TZeilen& andere) : enden_(andere.enden_) {
    if (andere.belegt_ > 0) {
        zeichen_ = std::make_unique_for_overwrite<char[]>(andere.belegt_);
        std::memcpy(zeichen_.get(), andere.zeichen_.get(), andere.belegt_);
        belegt_ = kapazitaet_ = andere.belegt_;
    }
}

TZeilen& TZeilen::operator=(const TZeilen& andere) {
    if (this != &andere) {
        clear();
        reserve(andere.size(), andere.belegt_);
        if (andere.belegt_ > 0)
            std::memcpy(zeichen_.get(), andere.zeichen_.get(), andere.belegt_);
        belegt_ = andere.belegt_;
        enden_ = andere.enden_;
    }
    return *this;
}

TZeilen::TZeilen(TZeilen&& andere) noexcept
    : zeichen_(std::move(andere.zeichen_)), belegt_(std::exchange(andere.belegt_, 0)),
      kapazitaet_(std::exchange(andere.kapazitaet_, 0)), enden_(std::move(andere.enden_)) {
    andere.enden_.clear();
}

TZeilen& TZeilen::operator=(TZeilen&& andere) noexcept {
    if (this != &andere) {
        zeichen_ = std::move(andere.zeichen_);
        belegt_ = std::exchange(andere.belegt_, 0);
        kapazitaet_ = std::exchange(andere.kapazitaet_, 0);
        enden_ = std::move(andere.enden_);
        andere.enden_.clear();
    }
    return *this;
}

TZeilen& TZeilen::operator=(std::initializer_list<std::string_view> zeilen) {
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
        std::memmove(zeichen_.get() + belegt_, zeile.data(), zeile.size());
    }
    fertig(zeile.size());
}

void TZeilen::reserve(std::size_t zeilen, std::size_t zeichen) {
    enden_.reserve(zeilen);
    if (zeichen > kapazitaet_)
        wachseAuf(zeichen);
}

void TZeilen::wachse(std::size_t noch) {
    // Doubling keeps appending linear.
    wachseAuf(std::max({belegt_ + noch, 2 * kapazitaet_, std::size_t{64}}));
}

void TZeilen::wachseAuf(std::size_t neu) {
    // The new block is not zeroed: only what is written is ever read.
    auto block = std::make_unique_for_overwrite<char[]>(neu);
    if (belegt_ > 0)
        std::memcpy(block.get(), zeichen_.get(), belegt_);
    zeichen_ = std::move(block);
    kapazitaet_ = neu;
}

bool operator==(const TZeilen& a, const TZeilen& b) {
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
            if (c >= 32 && c < 127 && c != '"' && c != '\\')
                *aus << ch;
            else
                *aus << "\\x" << kZiffern[c >> 4] << kZiffern[c & 15];
        }
        *aus << '"';
    }
    *aus << '}';
}
