// What the teaching windows' tests share: a desktop that answers the save
// dialog from a field and records messages, and a coder with a text encoded.
#pragma once

#include "coder/Huffman.h"
#include "ui/Desktop.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <vector>

inline QApplication& lehrTestAnwendung() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    static int argc = 1;
    static char name[] = "ui_lehr_test";
    static char* argv[] = {name, nullptr};
    static auto* anwendung = new QApplication(argc, argv);
    return *anwendung;
}

class TLehrTestDesktop : public TDesktop {
  public:
    void zeigeInfo(QWidget*, const QString& text) override { infos.push_back(text); }
    void zeigeFehler(QWidget*, const QString& text) override { fehler.push_back(text); }
    bool oeffne(const QUrl&) override { return false; }
    std::optional<QString> speichernUnter(QWidget*, const TDateiArt& art) override {
        arten.push_back(art);
        return speicherAntwort;
    }
    std::optional<QString> oeffnen(QWidget*, const TDateiArt&) override { return std::nullopt; }
    QString hilfeDatei() const override { return {}; }

    std::optional<QString> speicherAntwort;
    std::vector<TDateiArt> arten;
    std::vector<QString> infos;
    std::vector<QString> fehler;
};

inline std::unique_ptr<Tkomprimierung> codiert(const TZeilen& text) {
    auto coder = std::make_unique<Tkomprimierung>();
    TZeilen binaer, ascii;
    coder->codieren(text, binaer, ascii);
    return coder;
}

// A coder that has read the code file of text: its tree has no counts.
inline std::unique_ptr<Tkomprimierung> geladen(const TZeilen& text, const std::string& datei) {
    {
        auto schreiber = std::make_unique<Tkomprimierung>();
        TZeilen binaer, ascii;
        schreiber->codieren(text, binaer, ascii);
        schreiber->speichern(ascii, datei);
    }
    auto coder = std::make_unique<Tkomprimierung>();
    TZeilen ascii;
    coder->laden(ascii, datei);
    return coder;
}
