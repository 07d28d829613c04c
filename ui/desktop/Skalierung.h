// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one scale, for the projector: 100 to 300 %. Every window
// registers here once it is built; from then on its fonts, its hand-placed
// controls, the fixed sizes and margins of its layouts and its own size
// follow the scale together. A window as it was built is its 100 %, so a
// window that registers late joins at the scale of the moment.
#pragma once

#include <QFont>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

class QWidget;

// A control that draws by measures of its own, such as a picture with a
// zoom of its own: it hears of every change of the scale. The control that
// implements it gets the factor of the moment when its window registers.
class TSkaliert {
  public:
    virtual void skaliere(double faktor) = 0;

  protected:
    ~TSkaliert() = default;
};

class TSkalierung : public QObject {
    Q_OBJECT
  public:
    // The steps of the "Ansicht" menu, in percent.
    static constexpr std::array<int, 6> kStufen{100, 125, 150, 200, 250, 300};
    static bool istStufe(int prozent);

    TSkalierung();
    // The application's font goes back to what it was.
    ~TSkalierung() override;
    TSkalierung(const TSkalierung&) = delete;
    TSkalierung& operator=(const TSkalierung&) = delete;

    // Registers a window that is built completely. It follows the scale
    // until it is destroyed.
    void melde(QWidget* fenster);

    int prozent() const { return prozent_; }
    double faktor() const { return prozent_ / 100.0; }
    // One of kStufen; any other value is ignored.
    void setze(int prozent);
    // The next step up or down, and back to 100 %.
    void groesser();
    void kleiner();
    void normal();

  signals:
    void geaendert(int prozent);

  private:
    struct TFenster;

    void anwenden(TFenster& fenster, double alt, double neu);

    int prozent_ = 100;
    QFont anwendungsSchrift_;
    std::vector<std::unique_ptr<TFenster>> fenster_;
};
