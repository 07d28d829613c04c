// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/baseClss.h"

#include "platform/Fehler.h"

#include <vector>

namespace registry {
namespace {

// Keeps one program-wide table of class descriptions, through which a class name can be turned
// into an object. findClass runs the start-up functions on first use and then searches the table;
// createInstance calls the description it is given. The table is a local static, so it exists
// whenever the first registration comes.
std::vector<const TClassInfo*>& table() {
    static std::vector<const TClassInfo*> entries;
    return entries;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, independent of the locale: 'A' (65) becomes 'a' (97), while
        // bytes such as umlauts must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

const TClassInfo* lookUp(std::string_view name) {
    for (const TClassInfo* info : table()) {
        if (equalIgnoringAsciiCase(info->name, name))
            return info;
    }
    return nullptr;
}

} // namespace

void registerClass(const TClassInfo& info) {
    // Ancestors first, so that the table lists them before their descendants.
    if (info.parent != nullptr)
        registerClass(*info.parent);
    for (const TClassInfo* entry : table()) {
        // Identity goes by address. Classes sharing an ancestor each try to register it again, and
        // this check keeps it listed once.
        if (entry == &info)
            return;
    }
    table().push_back(&info);
}

void registerLibraryClasses() {
    // Explicit start-up: static initialisers in a static library may be
    // dropped by the linker.
    static const bool done = [] {
        // A start-up function must not call findClass or registeredNames, as that would re-enter
        // this initialiser while it is still running.
        for (void (*enter)() : startupList())
            enter();
        return true;
    }();
    (void)done;
}

const TClassInfo& findClass(std::string_view name) {
    registerLibraryClasses();
    const TClassInfo* info = lookUp(name);
    if (info == nullptr)
        throw platform::EClassNotFound(std::string(name));
    return *info;
}

std::unique_ptr<TPersistent> createInstance(const TClassInfo& info) {
    // A class without a create function can be registered and found, but asking for an instance
    // fails like an unknown name.
    if (info.create == nullptr)
        throw platform::EClassNotFound(info.name);
    return info.create();
}

std::vector<std::string> registeredNames() {
    registerLibraryClasses();
    std::vector<std::string> names;
    for (const TClassInfo* info : table())
        names.emplace_back(info->name);
    return names;
}

} // namespace registry
