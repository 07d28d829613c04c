// SPDX-License-Identifier: GPL-3.0-or-later
// The code tree window: the coder's current tree with the root on top, inner
// nodes with their frequency, leaves with their character and frequency,
// edges labelled with their bit. A click on a leaf shows its path and code.
// The window draws a copy of the tree, so that nothing it holds points into
// a coder that the next "Codieren" frees.
#pragma once

#include "teaching/Baumlage.h"
#include "ui/gemeinsam/Baumbild.h"
#include "ui/gemeinsam/EingepassteAnsicht.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsScene;
class QLabel;
class QPushButton;
class TDesktop;
class Tkomprimierung;

class FormCodebaum : public QWidget {
    Q_OBJECT
  public:
    FormCodebaum(TDesktop* desktop, std::function<const Tkomprimierung*()> coder,
                 QWidget* parent = nullptr);
    ~FormCodebaum() override;

    // Copies the coder's tree and draws it anew; the program calls it after
    // every "Codieren" and "Laden" while the window is open.
    void aktualisieren();

    // Fitted when the tree is drawn, and again when its size changes,
    // until the user zooms.
    TEingepassteAnsicht* AnsichtBaum = nullptr;
    QPushButton* ButtonVergroessern = nullptr;
    QPushButton* ButtonVerkleinern = nullptr;
    QPushButton* ButtonEinpassen = nullptr;
    QPushButton* ButtonBildSpeichern = nullptr;
    QLabel* LabelCode = nullptr;

    // Scene position of the node with this index of the current layout, for
    // tests that click a leaf.
    QPointF knotenPosition(std::size_t index) const;
    // The window's own copy of the tree, as values, and its layout.
    const TCodebaum& baum() const { return baum_; }
    const TBaumLage& lage() const { return lage_; }
    double zoom() const;

    // Frames the character's leaf and marks its path, as a click does;
    // nothing for none, or for a character without a leaf.
    void markiereZeichen(std::optional<unsigned char> zeichen);
    // The node index of the leaf marked now, -1 for none.
    int markiertesBlatt() const { return gewaehlt_; }

  signals:
    // The user chose the leaf of a character.
    void zeichenGewaehlt(unsigned char zeichen);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void erzeugeSteuerelemente();
    void richteZugangEin();
    void zoomen(double faktor);
    void einpassen();
    void bildSpeichern();
    void blattGewaehlt(int index);
    // The leaf beside the chosen one, -1 to the left and 1 to the right, is
    // chosen as by a click; gives whether the key was taken.
    bool waehleNachbarblatt(int richtung);
    void hebePfadHervor(int index);
    // Tells the others of the leaf chosen by the user.
    void meldeBlatt();

    TDesktop* desktop_;
    std::function<const Tkomprimierung*()> coder_;
    QGraphicsScene* szene_ = nullptr;
    // The tree drawn, and its layout.
    TCodebaum baum_;
    TBaumLage lage_;
    bool haeufigkeiten_ = false;
    // The node index of the leaf chosen last, -1 for none.
    int gewaehlt_ = -1;
    // The character marked from elsewhere, kept across a new drawing.
    std::optional<unsigned char> markiert_;
    // Per node: its shape and the edge from its parent (nullptr at the root).
    std::vector<QGraphicsPathItem*> formen_;
    std::vector<QGraphicsLineItem*> kanten_;
    // A large damaged tree instead is one item (nullptr otherwise).
    baumbild::TGrosserBaum* grosserBaum_ = nullptr;
};
