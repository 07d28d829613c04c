// The element protocol: TPersistent with class names, the class registry,
// the class test, and the abstract element TBase.
#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
#define DECLARE_BITWERK_CLASS(Name)                                                          \
  public:                                                                                    \
    static const TClassInfo& staticClassInfo();                                              \
    const char* className() const override { return #Name; }                                 \
                                                                                             \
  private:

// In one source file: the registry entry of a class with a default
// constructor that zeroes its fields.
#define DEFINE_BITWERK_CLASS(Name, Parent)                                                   \
    const TClassInfo& Name::staticClassInfo() {                                              \
        static const TClassInfo info{#Name, &Parent::staticClassInfo(),                      \
                                     []() -> std::unique_ptr<TPersistent> {                  \
                                         return std::unique_ptr<TPersistent>(new Name());    \
                                     }};                                                     \
        return info;                                                                         \
    }

// A class entry whose instances cannot be made (not an element class).
#define DEFINE_BITWERK_CLASS_NO_FACTORY(Name, Parent)                                        \
    const TClassInfo& Name::staticClassInfo() {                                              \
        static const TClassInfo info{#Name, &Parent::staticClassInfo(), nullptr};            \
        return info;                                                                         \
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
// Fills the registry with the library's classes in start-up order:
// baseClss, treeclss, listClss. Runs once; every look-up calls it first.
void registerLibraryClasses();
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

// Start-up registration of the unit: TBase and the value kinds.
void registerBaseClss();
