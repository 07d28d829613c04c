// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Decodieren": a pair of packed lines decoded bit by bit at the
// code tree, with the pseudocode and the explanation of each step. The
// HTML and the marked path come from free functions that take the model.
#pragma once

#include "coder/Huffman.h"
#include "teaching/Baumlage.h"
#include "teaching/Schritte.h"
#include "ui/lehre/schritte/SchrittSeite.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QGraphicsScene;
class QLabel;
class QListWidget;

class QTextBrowser;
class TEingepassteAnsicht;

// Bits in groups of eight, each bit in the style the function gives it
// (empty: plain); runs of one style share one span, so that long lines
// stay quick to show.
QString bitGruppenHtml(const std::string& bits, const std::function<QString(std::size_t)>& stil);
// The pair, and what the step does to its bits: the bytes as bits, the
// zero groups put back, the pad taken off, or the walk with the output.
QString dekodierBitsHtml(const TDekodierung& d, const TDekodierSchritt& s);
// Draws the tree with the step's path and the node it reached marked: a
// missing child in red, a character found in green; the leaf of the
// selected character tinted and dashed.
void zeichneWeg(QGraphicsScene& szene, const TCodebaum& baum, const TBaumLage& lage,
                const TDekodierSchritt& s, std::optional<unsigned char> markiert = std::nullopt);

class TSeiteDekodieren : public TSchrittSeite {
    Q_OBJECT
  public:
    explicit TSeiteDekodieren(QWidget* parent);

    // The lines and codes of an encoding, which the window keeps while the
    // page shows them, the coder whose tree the page copies, and the
    // choice's entries, one per line.
    void setze(const TZeilen* eingabe, const TcodierTabelle* codes, const Tkomprimierung& coder,
               const QStringList& paare);
    const TDekodierung& dekodierung() const { return dekodierung_; }

    QComboBox* AuswahlPaar = nullptr;

  protected:
    void zeige(std::size_t index) override;

  private:
    void paarGewaehlt(int paar);

    QLabel* titel_ = nullptr;
    QTextBrowser* bits_ = nullptr;
    QGraphicsScene* szene_ = nullptr;
    TEingepassteAnsicht* ansicht_ = nullptr;
    QListWidget* pseudocode_ = nullptr;
    QTextBrowser* erklaerung_ = nullptr;
    const TZeilen* eingabe_ = nullptr;
    const TcodierTabelle* codes_ = nullptr;
    // Holds a copy of the encoding's tree, for decoding.
    // A copy of the encoding's tree, for decoding and drawing.
    TCodebaum baum_;
    TBaumLage lage_;
    TDekodierung dekodierung_;
};
