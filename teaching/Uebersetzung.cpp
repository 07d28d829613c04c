// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Uebersetzung.h"

// ----------------------------------------------------------- Übersetzung

namespace {

// Set once at start on the one UI thread, read afterwards.
TUebersetzer gUebersetzer = nullptr;

} // namespace

void setzeUebersetzer(TUebersetzer uebersetzer) {
    gUebersetzer = uebersetzer;
}

std::string uebersetze(const char* kontext, const char* quelle) {
    return gUebersetzer ? gUebersetzer(kontext, quelle) : std::string(quelle);
}

std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string text;
    text.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // The length is tested before the next character is read, so a "%" at the end is copied as
        // it stands, and so is "%0". Only one digit is taken: "%12" is %1 followed by a plain 2.
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' &&
            muster[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(muster[i + 1] - '1');
            // With two values, "%3" gives n = 2 and fails here; the sign is copied below and the
            // digit in the next round.
            if (n < werte.size()) {
                text += *(werte.begin() + n);
                ++i;
                continue;
            }
        }
        text += muster[i];
    }
    return text;
}

std::string einzahlOderMehrzahl(std::uint64_t anzahl, std::string_view einzahl,
                                std::string_view mehrzahl) {
    // The temporary string lives until fuelle has returned, so the view of it in the list stays
    // valid.
    return fuelle(anzahl == 1 ? einzahl : mehrzahl, {std::to_string(anzahl)});
}
