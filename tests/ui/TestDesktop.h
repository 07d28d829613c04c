// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop for window tests: it answers the file dialogs with names set
// beforehand, or cancels, and records every message, error and opened
// address instead of showing it.
#pragma once

#include "ui/desktop/Desktop.h"

#include <QUrl>

#include <optional>
#include <string>
#include <vector>

class TTestDesktop : public TDesktop {
  public:
    // The answers of the next dialogs; nothing means the user cancels.
    std::optional<QString> speicherAntwort;
    std::optional<QString> ladeAntwort;
    // Whether the desktop takes what it is asked to open.
    bool oeffnenGelingt = true;
    QString hilfe = QStringLiteral("Huffman.chm");
    // The answer to the next questions, and the questions asked.
    bool frageAntwort = true;
    std::vector<std::string> fragen;
    bool frage(QWidget*, const QString& text) override {
        fragen.push_back(text.toStdString());
        return frageAntwort;
    }

    // What the windows asked for, in order; texts in UTF-8.
    std::vector<std::string> infos;
    std::vector<std::string> fehler;
    std::vector<QUrl> geoeffnet;
    std::vector<TDateiArt> speicherDialoge;
    std::vector<TDateiArt> ladeDialoge;

    void zeigeInfo(QWidget*, const QString& text) override { infos.push_back(text.toStdString()); }
    void zeigeFehler(QWidget*, const QString& text) override {
        fehler.push_back(text.toStdString());
    }
    bool oeffne(const QUrl& ziel) override {
        geoeffnet.push_back(ziel);
        return oeffnenGelingt;
    }
    std::optional<QString> speichernUnter(QWidget*, const TDateiArt& art) override {
        speicherDialoge.push_back(art);
        return speicherAntwort;
    }
    std::optional<QString> oeffnen(QWidget*, const TDateiArt& art) override {
        ladeDialoge.push_back(art);
        return ladeAntwort;
    }
    QString hilfeDatei() const override { return hilfe; }
};
