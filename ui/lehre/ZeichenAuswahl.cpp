// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lehre/ZeichenAuswahl.h"

#include "teaching/Zeichen.h"

// Holds the selected character and the current encoding, and tells the views through one signal,
// geaendert. A selection emits it only when it really changed, so views that select in reply do
// not loop; setting or dropping the encoding always emits. Codes and counts are copied, but the
// input lines are only pointed to and must outlive their use here.
TAuswahlZentrale::TAuswahlZentrale(QObject* parent) : QObject(parent) {}

void TAuswahlZentrale::waehle(std::optional<unsigned char> zeichen) {
    if (auswahl_.waehle(zeichen))
        emit geaendert();
}

void TAuswahlZentrale::setzeCodierung(const TZeilen* eingabe, const TcodierTabelle& codes,
                                      const std::array<std::uint32_t, 256>& haeufigkeit) {
    eingabe_ = eingabe;
    codes_ = codes;
    haeufigkeit_ = haeufigkeit;
    emit geaendert();
}

void TAuswahlZentrale::vergissCodierung() {
    eingabe_ = nullptr;
    codes_ = {};
    haeufigkeit_ = {};
    emit geaendert();
}

std::optional<TCodierteZeile> TAuswahlZentrale::codierteZeile(std::size_t i) const {
    // The null test must come first, as it guards the call to size().
    if (eingabe_ == nullptr || i >= eingabe_->size())
        return std::nullopt;
    return TCodierteZeile((*eingabe_)[i], codes_);
}

QString TAuswahlZentrale::beschreibung() const {
    const auto zeichen = auswahl_.zeichen();
    if (!zeichen)
        return tr("Kein Zeichen gewählt");
    // The blank and the controls as every table shows them.
    const QString form = QString::fromStdString(zeichen::sichtbar(*zeichen));
    const std::string& code = codes_[*zeichen];
    if (code.empty())
        return tr("Zeichen „%1“, kein Codewort").arg(form);
    // The first arg fills %1 and %2 in one pass; the count then takes the lowest marker left, %3.
    return tr("Zeichen „%1“, Codewort %2, %3-mal")
        .arg(form, QString::fromStdString(code))
        .arg(haeufigkeit_[*zeichen]);
}
