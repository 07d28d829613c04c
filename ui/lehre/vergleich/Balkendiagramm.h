// SPDX-License-Identifier: GPL-3.0-or-later
// A bar chart of the methods' totals, one bar a row, drawn with the
// painter: readable in black and white, with every bar labelled by its
// name and its figure, and a dashed line at the entropy, the bound.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class TBalkendiagramm : public QWidget {
    Q_OBJECT
  public:
    struct Balken {
        QString name;
        // Nothing: the figure is not known, and the bar says so.
        std::optional<double> wert;
        // The figure as the table shows it.
        QString text;
        // Hatched instead of plain, to set a group of bars apart.
        bool schraffiert = false;
    };

    explicit TBalkendiagramm(QWidget* parent = nullptr);

    // The bars from top to bottom; the dashed line stands at grenze when
    // given. The description for screen readers lists them.
    void setDaten(std::vector<Balken> balken, std::optional<double> grenze);
    // The bar drawn dark, -1 for none.
    void setMarkiert(int index);
    int markiert() const { return markiert_; }
    const std::vector<Balken>& balken() const { return balken_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A click on a bar, or the arrow keys from the marked one.
    void angeklickt(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Lage;
    Lage lage() const;

    std::vector<Balken> balken_;
    std::optional<double> grenze_;
    int markiert_ = -1;
};
