// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Aufbau": the work list after each step of the construction of
// the code tree, the pseudocode with its current line, and the explanation.
#pragma once

#include "teaching/Schritte.h"
#include "ui/lehre/schritte/SchrittSeite.h"

#include <QString>

#include <optional>

class QGraphicsScene;
class QLabel;
class QListWidget;
class QTextBrowser;
class TEingepassteAnsicht;

// Draws the work list of the step as a row of subtrees in list order, each
// with its place above it; a merge marks the new node and the two it took.
// The leaf of the selected character is framed and tinted.
void zeichneArbeitsliste(QGraphicsScene& szene, const TAufbauSchritt& schritt,
                         std::optional<unsigned char> markiert = std::nullopt);
// The explanation of the step; the last one holds the table of codes.
QString aufbauHtml(const TAufbau& aufbau, const TAufbauSchritt& schritt);

class TSeiteAufbau : public TSchrittSeite {
    Q_OBJECT
  public:
    explicit TSeiteAufbau(QWidget* parent);

    void setze(TAufbau aufbau);
    const TAufbau& aufbau() const { return aufbau_; }

  protected:
    void zeige(std::size_t index) override;

  private:
    QLabel* titel_ = nullptr;
    QGraphicsScene* szene_ = nullptr;
    TEingepassteAnsicht* ansicht_ = nullptr;
    QListWidget* pseudocode_ = nullptr;
    QTextBrowser* erklaerung_ = nullptr;
    TAufbau aufbau_;
};
