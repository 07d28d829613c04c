// The window "Schritt für Schritt": the construction of the code tree, the
// packing of a line and the decoding of a pair of packed lines, each a list
// of steps recorded from the coder, to step through forward and back or to
// play at a chosen speed.
#pragma once

#include "coder/Huffman.h"
#include "teaching/Baumlage.h"
#include "teaching/Schritte.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QVBoxLayout;

// One page: the buttons "|<", "<", ">", ">|" and "Abspielen" with its
// speed, and above them what the page shows of the current step.
class TSchrittSeite : public QWidget {
    Q_OBJECT
  public:
    explicit TSchrittSeite(QWidget* parent);

    // A new list of steps; the page shows the first.
    void setAnzahl(std::size_t anzahl);
    std::size_t index() const { return zeiger_.index(); }
    std::size_t anzahl() const { return zeiger_.anzahl(); }
    bool spieltAb() const;
    void anhalten();

    // Shows the step with this index.
    std::function<void(std::size_t)> zeigen;

    QVBoxLayout* Inhalt = nullptr;
    QPushButton* BtnErster = nullptr;
    QPushButton* BtnZurueck = nullptr;
    QPushButton* BtnVor = nullptr;
    QPushButton* BtnLetzter = nullptr;
    QPushButton* BtnAbspielen = nullptr;
    QSlider* Tempo = nullptr;
    QLabel* LabelSchritt = nullptr;
    QTimer* Zeitgeber = nullptr;

  private:
    void gehe(void (TSchrittZeiger::*schritt)());
    void abspielenOderAnhalten();
    void takt();
    void setzeTakt();
    void anzeigen();

    TSchrittZeiger zeiger_;
};

class FormSchritte : public QWidget {
    Q_OBJECT
  public:
    explicit FormSchritte(QWidget* parent = nullptr);
    ~FormSchritte() override;

    // Takes what an encoding that went through left: its counts, codes and
    // tree, and the lines it encoded. The window keeps copies, so a later
    // "Laden" changes nothing here.
    void uebernehmen(const Tkomprimierung& coder, const TZeilen& eingabe);

    QTabWidget* Seiten = nullptr;
    TSchrittSeite* SeiteAufbau = nullptr;
    TSchrittSeite* SeitePacken = nullptr;
    TSchrittSeite* SeiteDekodieren = nullptr;
    QComboBox* AuswahlZeile = nullptr;
    QComboBox* AuswahlPaar = nullptr;

    const TAufbau& aufbau() const { return aufbau_; }
    const TPacken& packen() const { return packen_; }
    const TDekodierung& dekodierung() const { return dekodierung_; }

  private:
    void erzeugeAufbau();
    void erzeugePacken();
    void erzeugeDekodieren();
    void zeigeAufbau(std::size_t index);
    void zeigePacken(std::size_t index);
    void zeigeDekodieren(std::size_t index);
    void zeileGewaehlt(int zeile);
    void paarGewaehlt(int paar);

    // Page Aufbau.
    QLabel* titelAufbau_ = nullptr;
    QGraphicsScene* szeneAufbau_ = nullptr;
    QGraphicsView* ansichtAufbau_ = nullptr;
    QListWidget* pseudocodeAufbau_ = nullptr;
    QTextBrowser* erklaerungAufbau_ = nullptr;
    // Page Packen.
    QLabel* titelPacken_ = nullptr;
    QTextBrowser* bildPacken_ = nullptr;
    // Page Dekodieren.
    QLabel* titelDekodieren_ = nullptr;
    QTextBrowser* bitsDekodieren_ = nullptr;
    QGraphicsScene* szeneDekodieren_ = nullptr;
    QGraphicsView* ansichtDekodieren_ = nullptr;
    QListWidget* pseudocodeDekodieren_ = nullptr;
    QTextBrowser* erklaerungDekodieren_ = nullptr;

    TZeilen eingabe_;
    TcodierTabelle codes_;
    // Holds a copy of the encoding's tree, for decoding.
    std::unique_ptr<Tkomprimierung> decoder_;
    TBaumLage lageDekodieren_;
    TAufbau aufbau_;
    TPacken packen_;
    TDekodierung dekodierung_;
};
