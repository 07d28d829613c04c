// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Packen": one input line packed step by step, from its bit
// string to the groups of eight bits, each group as a number, and the pair
// of lines that "Codieren" writes. The HTML comes from free functions that
// take the model, so that it is tested, and printed, without a window.
#pragma once

#include "coder/Huffman.h"
#include "teaching/Schritte.h"
#include "ui/lehre/schritte/SchrittSeite.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

class QComboBox;
class QLabel;

class QTextBrowser;

// The line's characters, each with its code word under it; those of the
// selected character underlined on a tint.
QString bitfolgeHtml(const TPacken& p, std::optional<unsigned char> markiert = std::nullopt);
// The groups of eight bits, pad bits in red, the step's group marked.
QString gruppenHtml(const TPacken& p, const TPackSchritt& s);
// How many groups the table of numbers shows at this step: those taken so
// far, all of them at the result.
std::size_t sichtbareGruppen(const TPacken& p, const TPackSchritt& s);
// Each group taken so far as a number, and where it goes.
QString gruppenTabelleHtml(const TPacken& p, const TPackSchritt& s);
// The pair as the program writes it: the packed line and the positions line.
QString paarHtml(const TPacken& p);
// All of the page's text at the step with this index.
QString packenHtml(const TPacken& p, std::size_t index,
                   std::optional<unsigned char> markiert = std::nullopt);

class TSeitePacken : public TSchrittSeite {
    Q_OBJECT
  public:
    explicit TSeitePacken(QWidget* parent);

    // The lines and codes of an encoding, which the window keeps while the
    // page shows them, and the choice's entries, one per line.
    void setze(const TZeilen* eingabe, const TcodierTabelle* codes, const QStringList& zeilen);
    const TPacken& packen() const { return packen_; }

    QComboBox* AuswahlZeile = nullptr;

  protected:
    void zeige(std::size_t index) override;

  private:
    void zeileGewaehlt(int zeile);

    QLabel* titel_ = nullptr;
    QTextBrowser* bild_ = nullptr;
    const TZeilen* eingabe_ = nullptr;
    const TcodierTabelle* codes_ = nullptr;
    TPacken packen_;
};
