// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/baseClss.h"

#include "library/filer.h"
#include "platform/Meldung.h"

#include <algorithm>
#include <cmath>

#include <string>

// Supplies the behaviour of the element classes: class entries, the test for equal classes, and
// how each value kind is saved, loaded, compared and copied. Every compare passes through sameKind
// first, so a foreign kind ends in kUnvergleichbar before any value is read. A saveValue and its
// loadValue form a pair that must use the same forms in the same order. The class entries are
// function-local statics built on first call, so a parent's entry exists whenever a child's is
// made. registerBaseClss finally hands the entries to the registry.
const TClassInfo& TPersistent::staticClassInfo() {
    static const TClassInfo info{"TPersistent", nullptr, []() -> std::unique_ptr<TPersistent> {
                                     return std::make_unique<TPersistent>();
                                 }};
    return info;
}

DEFINE_BITWERK_CLASS(TBase, TPersistent)

namespace {

// Being noreturn, it lets the base forms that owe a result, such as compare and copy, end without
// a return statement. TBase has no pure virtual operations, so a forgotten override compiles and
// shows up only here, at run time.
[[noreturn]] void notOverridden(const char* operation) {
    platform::abortWithMessage(std::string("TBase.") + operation +
                               " wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

// Upper case of a code page 1252 text: ASCII letters and the accented
// Latin letters of the code page.
std::string upperCase(const char* text) {
    std::string s(text);
    for (char& ch : s) {
        // Where char is signed, 0xE4 would be negative and miss the ranges below; the unsigned
        // copy prevents that.
        const auto c = static_cast<unsigned char>(ch);
        // Capitals lie 0x20 lower in both ranges: 0xE4 (ä) becomes 0xC4 (Ä). 0xF7 is the division
        // sign and would turn into the multiplication sign 0xD7, so it is left out.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            ch = static_cast<char>(c - 0x20);
        } else if (c == 0x9A || c == 0x9C || c == 0x9E) { // š œ ž
            ch = static_cast<char>(c - 0x10);
        } else if (c == 0xFF) { // ÿ
            ch = static_cast<char>(0x9F);
        }
    }
    return s;
}

} // namespace

// Compares the dynamic class names, not the ancestry, so an instance of a derived class with its
// own name does not match its base class.
bool sameClass(const TPersistent& a, const TPersistent& b) {
    return upperCase(a.className()) == upperCase(b.className());
}

void TBase::writeValue() {
    notOverridden("writeValue");
}
void TBase::saveValue(TFilerWriter&) {
    notOverridden("saveValue");
}
void TBase::loadValue(TFilerReader&) {
    notOverridden("loadValue");
}
int TBase::compare(TBase&) {
    notOverridden("compare");
}
std::unique_ptr<TBase> TBase::copy() {
    notOverridden("copy");
}
// Among the value kinds only TChar overrides this; painting another of them ends the program.
void TBase::paintValue(platform::TCanvas&, std::int32_t, std::int32_t) {
    notOverridden("paintValue");
}

// ------------------------------------------------------------ value kinds

DEFINE_BITWERK_CLASS(TChar, TBase)
DEFINE_BITWERK_CLASS(TString, TBase)
DEFINE_BITWERK_CLASS(TInteger, TBase)
DEFINE_BITWERK_CLASS(TInt64, TBase)
DEFINE_BITWERK_CLASS(TByte, TBase)
DEFINE_BITWERK_CLASS(TWord, TBase)
DEFINE_BITWERK_CLASS(TLongint, TBase)
DEFINE_BITWERK_CLASS(TReal, TBase)
DEFINE_BITWERK_CLASS(TExtended, TBase)
DEFINE_BITWERK_CLASS(TBoolean, TBase)
DEFINE_BITWERK_CLASS(TTColor, TBase)
DEFINE_BITWERK_CLASS(TTBruch, TBase)

namespace {

// The other element as the receiver's kind, or nullptr when the class test
// fails.
template <class Kind> const Kind* sameKind(const Kind& self, TBase& other) {
    // The name test comes first because dynamic_cast alone would also accept a subclass of Kind.
    if (!sameClass(self, other))
        return nullptr;
    // Equal names do not prove equal C++ types, so the cast is checked; a mismatch gives nullptr
    // and the caller answers kUnvergleichbar.
    return dynamic_cast<const Kind*>(&other);
}

template <class T> int order(const T& a, const T& b) {
    if (a < b)
        return kKleiner;
    return a == b ? kGleich : kGroesser;
}

} // namespace

void TChar::saveValue(TFilerWriter& writer) {
    writer.putChar(value);
}
void TChar::loadValue(TFilerReader& reader) {
    value = reader.fetchChar();
}
int TChar::compare(TBase& other) {
    const TChar* b = sameKind(*this, other);
    if (b == nullptr)
        return kUnvergleichbar;
    // Compared as unsigned bytes to keep code page order: 'z' (0x7A) comes before 0xE4, which as a
    // signed char would be -28 and come first.
    return order(static_cast<unsigned char>(value), static_cast<unsigned char>(b->getValue()));
}
std::unique_ptr<TBase> TChar::copy() {
    return std::make_unique<TChar>(value);
}
void TChar::paintValue(platform::TCanvas& image, std::int32_t x, std::int32_t y) {
    // The canvas keeps these settings after the call; nothing is restored here.
    image.setFontName("MS SANS SERIF");
    image.setFontSize(8);
    image.setFontColor(platform::clBlack);
    image.setFontStyle(platform::fsBold);
    image.setPenColor(platform::clBlack);
    image.textOut(x, y, std::string(1, value));
}

void TString::saveValue(TFilerWriter& writer) {
    writer.putString(value);
}
void TString::loadValue(TFilerReader& reader) {
    value = reader.fetchString();
}
int TString::compare(TBase& other) {
    const TString* b = sameKind(*this, other);
    if (b == nullptr)
        return kUnvergleichbar;
    // std::string compares its bytes as unsigned char: the code page order.
    const int c = value.compare(b->getValue());
    // std::string::compare promises only the sign of its result, so it is mapped to the exact
    // protocol values.
    return c < 0 ? kKleiner : (c == 0 ? kGleich : kGroesser);
}
std::unique_ptr<TBase> TString::copy() {
    return std::make_unique<TString>(value);
}

// The integer kinds differ only in width and in which integer form they
// write; a number out of a kind's range keeps its low bits when read.
#define BITWERK_INTEGER_KIND_COMMON(Name, put, fetch)                                              \
    void Name::saveValue(TFilerWriter& writer) {                                                   \
        writer.put(value);                                                                         \
    }                                                                                              \
    void Name::loadValue(TFilerReader& reader) {                                                   \
        value = static_cast<ValueType>(reader.fetch());                                            \
    }                                                                                              \
    int Name::compare(TBase& other) {                                                              \
        const Name* b = sameKind(*this, other);                                                    \
        if (b == nullptr)                                                                          \
            return kUnvergleichbar;                                                                \
        return order(value, b->getValue());                                                        \
    }                                                                                              \
    std::unique_ptr<TBase> Name::copy() {                                                          \
        return std::make_unique<Name>(value);                                                      \
    }

// A TByte that reads 300 keeps 300 - 256 = 44, and a TWord that reads -1 becomes 65535. TInteger
// and TLongint have the same width but different class names, so comparing one with the other
// gives kUnvergleichbar.
BITWERK_INTEGER_KIND_COMMON(TInteger, putInteger, fetchInteger)
BITWERK_INTEGER_KIND_COMMON(TInt64, putInt64, fetchInt64)
BITWERK_INTEGER_KIND_COMMON(TByte, putInteger, fetchInteger)
BITWERK_INTEGER_KIND_COMMON(TWord, putInteger, fetchInteger)
BITWERK_INTEGER_KIND_COMMON(TLongint, putInteger, fetchInteger)
BITWERK_INTEGER_KIND_COMMON(TTColor, putInteger, fetchInteger)
#undef BITWERK_INTEGER_KIND_COMMON

namespace {

// The tolerance rule shared by TReal and TExtended.
template <class F> int compareWithTolerance(F a, F b, F epsilon, F relative) {
    // Zero selects the relative default, with relative itself as the lower bound. For 1000 and
    // 2000 and a factor of 1e-12 the tolerance is 1e-9; for 0.25 and 0.5 it stays at 1e-12.
    if (epsilon == 0)
        epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * relative, relative);
    // Equality within a tolerance is not transitive: with epsilon 1, 0 equals 1 and 1 equals 2,
    // yet 0 is smaller than 2.
    if (std::fabs(a - b) <= epsilon)
        return kGleich;
    return a >= b ? kGroesser : kKleiner;
}

} // namespace

void TReal::saveValue(TFilerWriter& writer) {
    writer.putFloat(static_cast<long double>(value));
}
// Only the number is replaced; epsilon keeps whatever the element held, which is 0 for a fresh
// instance from the registry.
void TReal::loadValue(TFilerReader& reader) {
    value = static_cast<double>(reader.fetchFloat());
}
int TReal::compare(TBase& other) {
    const TReal* b = sameKind(*this, other);
    if (b == nullptr)
        return kUnvergleichbar;
    return compareWithTolerance(value, b->getValue(), epsilon, 1e-12);
}
// Unlike saving, copying carries epsilon along, so the copy compares just as its source does.
std::unique_ptr<TBase> TReal::copy() {
    return std::make_unique<TReal>(value, epsilon);
}

void TExtended::saveValue(TFilerWriter& writer) {
    writer.putFloat(value);
}
void TExtended::loadValue(TFilerReader& reader) {
    value = reader.fetchFloat();
}
int TExtended::compare(TBase& other) {
    const TExtended* b = sameKind(*this, other);
    if (b == nullptr)
        return kUnvergleichbar;
    // Swapping the operands can change the result: 1.0 with epsilon 0.5 against 1.3 with epsilon
    // 0.1 uses 0.1 and gives kKleiner, while the reverse uses 0.5 and gives kGleich.
    return compareWithTolerance(value, b->getValue(), b->epsilon, 1e-16L);
}
std::unique_ptr<TBase> TExtended::copy() {
    return std::make_unique<TExtended>(value, epsilon);
}

void TBoolean::saveValue(TFilerWriter& writer) {
    writer.putBoolean(value);
}
void TBoolean::loadValue(TFilerReader& reader) {
    value = reader.fetchBoolean();
}
int TBoolean::compare(TBase& other) {
    const TBoolean* b = sameKind(*this, other);
    if (b == nullptr)
        return kUnvergleichbar;
    // Unequal values give kGroesser in both directions, so the result serves equality tests and
    // not sorting.
    return value == b->getValue() ? kGleich : kGroesser;
}
std::unique_ptr<TBase> TBoolean::copy() {
    return std::make_unique<TBoolean>(value);
}

void TTBruch::saveValue(TFilerWriter& writer) {
    // Two separate integers, numerator first; loadValue relies on this order.
    writer.putInteger(value.numerator);
    writer.putInteger(value.denominator);
}
void TTBruch::loadValue(TFilerReader& reader) {
    value.numerator = reader.fetchInteger();
    value.denominator = reader.fetchInteger();
}
int TTBruch::compare(TBase& other) {
    const TTBruch* b = sameKind(*this, other);
    if (b == nullptr)
        return kUnvergleichbar;
    // 64-bit products: 32-bit ones overflow and would reverse the order.
    const std::int64_t p = std::int64_t{value.numerator} * b->value.denominator;
    // For 1/2 against 2/3, p is 3 and q is 4, hence kKleiner; 1/2 against 2/4 gives 4 and 4, hence
    // kGleich without reducing. A product is at most 2^62 in size and fits. The order is the
    // numeric one when both denominators have the same sign.
    const std::int64_t q = std::int64_t{value.denominator} * b->value.numerator;
    return order(p, q);
}
std::unique_ptr<TBase> TTBruch::copy() {
    return std::make_unique<TTBruch>(value);
}

// TPersistent needs no place in the list, since registerClass also enters missing ancestors. The
// order here sets the order of registeredNames, and a new value kind must be added to be entered
// with the others.
void registerBaseClss() {
    for (const TClassInfo* info :
         {&TBase::staticClassInfo(), &TChar::staticClassInfo(), &TString::staticClassInfo(),
          &TInteger::staticClassInfo(), &TInt64::staticClassInfo(), &TByte::staticClassInfo(),
          &TWord::staticClassInfo(), &TLongint::staticClassInfo(), &TReal::staticClassInfo(),
          &TExtended::staticClassInfo(), &TBoolean::staticClassInfo(), &TTColor::staticClassInfo(),
          &TTBruch::staticClassInfo()}) {
        registry::registerClass(*info);
    }
}
