// SPDX-License-Identifier: GPL-3.0-or-later
// The one selected character of the main window and its teaching windows.
// Any view sets it by a click; every view hears of the change and marks the
// character in its own way. The hub also knows the encoding that the bit
// and packed memos show, so that a view can map a line of them back to
// the input line it came from.
#pragma once

#include "coder/Packer.h"
#include "platform/Zeilen.h"
#include "teaching/Auswahl.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class TAuswahlZentrale : public QObject {
    Q_OBJECT
  public:
    explicit TAuswahlZentrale(QObject* parent = nullptr);

    std::optional<unsigned char> zeichen() const { return auswahl_.zeichen(); }
    const TZeichenAuswahl& auswahl() const { return auswahl_; }
    // Sets the selection; geaendert follows when it changed.
    void waehle(std::optional<unsigned char> zeichen);

    // The encoding the bit and packed memos show now: the input lines
    // (owned by the main window, which outlives the hub), the codes and
    // the counts of that "Codieren".
    void setzeCodierung(const TZeilen* eingabe, const TcodierTabelle& codes,
                        const std::array<std::uint32_t, 256>& haeufigkeit);
    // The memos show no lines of a known encoding any more.
    void vergissCodierung();
    bool hatCodierung() const { return eingabe_ != nullptr; }
    // Input line i of the encoding with its codes; nothing past its lines
    // or without an encoding.
    std::optional<TCodierteZeile> codierteZeile(std::size_t i) const;

    // What a screen reader says and the main window shows:
    // "Zeichen „e“, Codewort 010, 14-mal".
    QString beschreibung() const;

  signals:
    // The selection or the encoding changed: every view marks anew.
    void geaendert();

  private:
    TZeichenAuswahl auswahl_;
    const TZeilen* eingabe_ = nullptr;
    TcodierTabelle codes_;
    std::array<std::uint32_t, 256> haeufigkeit_{};
};
