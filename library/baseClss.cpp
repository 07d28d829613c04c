#include "library/baseClss.h"

#include "platform/Meldung.h"

#include <string>

const TClassInfo& TPersistent::staticClassInfo() {
    static const TClassInfo info{"TPersistent", nullptr, []() -> std::unique_ptr<TPersistent> {
                                     return std::make_unique<TPersistent>();
                                 }};
    return info;
}

DEFINE_BITWERK_CLASS(TBase, TPersistent)

namespace {

[[noreturn]] void notOverridden(const char* operation) {
    platform::abortWithMessage(std::string("TBase.") + operation +
                               " wurde nicht überschrieben - das Programm wird daher abgebrochen");
}

// Upper case of a code page 1252 text: ASCII letters and the accented
// Latin letters of the code page.
std::string upperCase(const char* text) {
    std::string s(text);
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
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

bool sameClass(const TPersistent& a, const TPersistent& b) {
    return upperCase(a.className()) == upperCase(b.className());
}

void TBase::writeValue() { notOverridden("writeValue"); }
void TBase::saveValue(TFilerWriter&) { notOverridden("saveValue"); }
void TBase::loadValue(TFilerReader&) { notOverridden("loadValue"); }
int TBase::compare(TBase&) { notOverridden("compare"); }
std::unique_ptr<TBase> TBase::copy() { notOverridden("copy"); }
void TBase::paintValue(platform::TCanvas&, std::int32_t, std::int32_t) {
    notOverridden("paintValue");
}

void registerBaseClss() {
    registry::registerClass(TBase::staticClassInfo());
}
