// SPDX-License-Identifier: GPL-3.0-or-later
// The element protocol: TPersistent with class names, the class registry,
// the class test, and the abstract element TBase.
#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TFilerWriter;
class TFilerReader;
class TPersistent;

// A registry entry: the class's declared name, its parent, and a factory
// for a fresh instance with every field zero or empty.
struct TClassInfo {
    const char* name;
    const TClassInfo* parent; // nullptr for TPersistent
    std::unique_ptr<TPersistent> (*create)();
};

// Inside a class body: its name and its registry entry.
#define DECLARE_BITWERK_CLASS(Name)                                                                \
  public:                                                                                          \
    static const TClassInfo& staticClassInfo();                                                    \
    const char* className() const override {                                                       \
        return #Name;                                                                              \
    }                                                                                              \
                                                                                                   \
  private:

// In one source file: the registry entry of a class with a default
// constructor that zeroes its fields.
#define DEFINE_BITWERK_CLASS(Name, Parent)                                                         \
    const TClassInfo& Name::staticClassInfo() {                                                    \
        static const TClassInfo info{#Name, &Parent::staticClassInfo(),                            \
                                     []() -> std::unique_ptr<TPersistent> {                        \
                                         return std::unique_ptr<TPersistent>(new Name());          \
                                     }};                                                           \
        return info;                                                                               \
    }

// A class entry whose instances cannot be made (not an element class).
#define DEFINE_BITWERK_CLASS_NO_FACTORY(Name, Parent)                                              \
    const TClassInfo& Name::staticClassInfo() {                                                    \
        static const TClassInfo info{#Name, &Parent::staticClassInfo(), nullptr};                  \
        return info;                                                                               \
    }

// The platform's persistent base: every object knows its class name.
class TPersistent {
  public:
    virtual ~TPersistent() = default;
    virtual const char* className() const { return "TPersistent"; }
    static const TClassInfo& staticClassInfo();
};

// The class registry.
namespace registry {
// Enters the class and each of its ancestors that is not yet entered.
void registerClass(const TClassInfo& info);
// The class registered under the name, ASCII case ignored; fails with
// EClassNotFound.
const TClassInfo& findClass(std::string_view name);
// A fresh instance of a found class.
std::unique_ptr<TPersistent> createInstance(const TClassInfo& info);
// The registered names in the order of registration.
std::vector<std::string> registeredNames();
// Fills the registry with the library's classes in start-up order:
// baseClss, treeclss, listClss. Runs once; every look-up calls it first.
void registerLibraryClasses();
// Each module's function that enters its own classes, in start-up order.
// The list lives with the modules (Startliste.cpp), so that the registry
// needs none of them.
std::span<void (*const)()> startupList();
} // namespace registry

// Class test: the two class names, upper-cased, are the same.
bool sameClass(const TPersistent& a, const TPersistent& b);

// The abstract element. Each operation's base form shows a message naming
// the operation and ends the program.
class TBase : public TPersistent {
    DECLARE_BITWERK_CLASS(TBase)
  public:
    virtual void writeValue();
    virtual void saveValue(TFilerWriter& writer);
    virtual void loadValue(TFilerReader& reader);
    // -1 smaller, 0 equal, 1 greater, 2 not comparable.
    virtual int compare(TBase& other);
    // A new, independent element of the same class and value.
    virtual std::unique_ptr<TBase> copy();
    virtual void paintValue(platform::TCanvas& image, std::int32_t x, std::int32_t y);
};

// Compare results.
inline constexpr int kKleiner = -1;
inline constexpr int kGleich = 0;
inline constexpr int kGroesser = 1;
inline constexpr int kUnvergleichbar = 2;

// Takes over an object whose dynamic class is known to be T.
template <class T, class U> std::unique_ptr<T> static_unique_cast(std::unique_ptr<U> p) {
    return std::unique_ptr<T>(static_cast<T*>(p.release()));
}

// ------------------------------------------------------------ value kinds
// Twelve element classes, each wrapping one value. A default-constructed
// element (as the registry makes it) holds zero or an empty text.

class TChar : public TBase {
    DECLARE_BITWERK_CLASS(TChar)
  public:
    TChar() = default;
    explicit TChar(char value) : value(value) {}
    char getValue() const { return value; }
    void saveValue(TFilerWriter& writer) override;
    void loadValue(TFilerReader& reader) override;
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override;
    // The character in bold black "MS SANS SERIF", 8 points, top-left at (x, y).
    void paintValue(platform::TCanvas& image, std::int32_t x, std::int32_t y) override;

  private:
    char value = 0;
};

class TString : public TBase {
    DECLARE_BITWERK_CLASS(TString)
  public:
    TString() = default;
    explicit TString(std::string value) : value(std::move(value)) {}
    const std::string& getValue() const { return value; }
    void saveValue(TFilerWriter& writer) override;
    void loadValue(TFilerReader& reader) override;
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override;

  private:
    std::string value;
};

// The integer kinds differ in width and class only.
#define BITWERK_INTEGER_KIND(Name, Type)                                                           \
    class Name : public TBase {                                                                    \
        DECLARE_BITWERK_CLASS(Name)                                                                \
      public:                                                                                      \
        using ValueType = Type;                                                                    \
        Name() = default;                                                                          \
        explicit Name(Type value) : value(value) {}                                                \
        Type getValue() const { return value; }                                                    \
        void saveValue(TFilerWriter& writer) override;                                             \
        void loadValue(TFilerReader& reader) override;                                             \
        int compare(TBase& other) override;                                                        \
        std::unique_ptr<TBase> copy() override;                                                    \
                                                                                                   \
      private:                                                                                     \
        Type value = 0;                                                                            \
    };

BITWERK_INTEGER_KIND(TInteger, std::int32_t)
BITWERK_INTEGER_KIND(TInt64, std::int64_t)
BITWERK_INTEGER_KIND(TByte, std::uint8_t)
BITWERK_INTEGER_KIND(TWord, std::uint16_t)
BITWERK_INTEGER_KIND(TLongint, std::int32_t)
BITWERK_INTEGER_KIND(TTColor, std::int32_t)
#undef BITWERK_INTEGER_KIND

// A double with its comparison tolerance; epsilon 0 means the relative
// default of compare. epsilon is never stored in a tree file.
class TReal : public TBase {
    DECLARE_BITWERK_CLASS(TReal)
  public:
    TReal() = default;
    TReal(double value, double epsilon) : value(value), epsilon(epsilon) {}
    double getValue() const { return value; }
    void saveValue(TFilerWriter& writer) override;
    void loadValue(TFilerReader& reader) override;
    // Tolerance: the receiver's epsilon, by default max(min(|a|,|b|), 1) * 1e-12.
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override;

  private:
    double value = 0;
    double epsilon = 0;
};

// An x87 extended number; its tolerance is taken from the OTHER element.
class TExtended : public TBase {
    DECLARE_BITWERK_CLASS(TExtended)
  public:
    TExtended() = default;
    TExtended(long double value, long double epsilon) : value(value), epsilon(epsilon) {}
    long double getValue() const { return value; }
    void saveValue(TFilerWriter& writer) override;
    void loadValue(TFilerReader& reader) override;
    // Tolerance: the other's epsilon, by default max(min(|a|,|b|), 1) * 1e-16.
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override;

  private:
    long double value = 0;
    long double epsilon = 0;
};

class TBoolean : public TBase {
    DECLARE_BITWERK_CLASS(TBoolean)
  public:
    TBoolean() = default;
    explicit TBoolean(bool value) : value(value) {}
    bool getValue() const { return value; }
    void saveValue(TFilerWriter& writer) override;
    void loadValue(TFilerReader& reader) override;
    // Equality only: 0 when equal, else 1.
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override;

  private:
    bool value = false;
};

// A fraction as it was given: never reduced, sign not normalised.
struct TBruch {
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;
};

class TTBruch : public TBase {
    DECLARE_BITWERK_CLASS(TTBruch)
  public:
    TTBruch() = default;
    explicit TTBruch(const TBruch& value) : value{value.numerator, value.denominator} {}
    TBruch getValue() const { return value; }
    void saveValue(TFilerWriter& writer) override;
    void loadValue(TFilerReader& reader) override;
    // By the cross products n1*d2 and d1*n2, taken in 64 bits.
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override;

  private:
    TBruch value;
};

// Start-up registration of the unit: TBase and the value kinds.
void registerBaseClss();
