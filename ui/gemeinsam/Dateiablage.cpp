// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Dateiablage.h"

#include "platform/Dateistrom.h"
#include "platform/cp1252.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>

QStringList abgelegteDateien(const QMimeData& daten) {
    QStringList dateien;
    if (!daten.hasUrls())
        return dateien;
    for (const QUrl& adresse : daten.urls())
        if (adresse.isLocalFile())
            dateien.push_back(adresse.toLocalFile());
    return dateien;
}

bool istCodedatei(const QString& name) {
    return name.endsWith(QStringLiteral(".hfm"), Qt::CaseInsensitive);
}

QString textAusDatei(const QString& name) {
    platform::TFileStream datei =
        platform::TFileStream::openRead(QFile::encodeName(name).toStdString());
    QString text;
    std::array<unsigned char, 65536> puffer{};
    bool nachCr = false;
    while (const std::size_t n = datei.read(puffer.data(), puffer.size())) {
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char byte = puffer[i];
            // The LF of a CR LF has been given by the CR.
            if (byte == '\n' && nachCr) {
                nachCr = false;
                continue;
            }
            nachCr = byte == '\r';
            if (nachCr) {
                text.push_back(QLatin1Char('\n'));
                continue;
            }
            const char32_t punkt = platform::cp1252ToUnicode(byte);
            text.append(QString::fromUcs4(&punkt, 1));
        }
    }
    return text;
}

namespace {

// The first code file among the dropped files.
QString codedatei(const QMimeData& daten) {
    const QStringList dateien = abgelegteDateien(daten);
    const auto it = std::find_if(dateien.begin(), dateien.end(), istCodedatei);
    return it != dateien.end() ? *it : QString();
}

} // namespace

TDateiablage::TDateiablage(QWidget* fenster, TEingabeMemo* eingabe, Befehle befehle)
    : QObject(fenster), eingabe_(eingabe), befehle_(std::move(befehle)) {
    fenster->setAcceptDrops(true);
    fenster->installEventFilter(this);
    for (QWidget* bauteil : fenster->findChildren<QWidget*>())
        bauteil->installEventFilter(this);
}

bool TDateiablage::aufEingabe(const QObject* ziel) const {
    return eingabe_ && (ziel == eingabe_ || ziel == eingabe_->viewport());
}

bool TDateiablage::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop)
        return false;
    auto* ablage = static_cast<QDropEvent*>(ereignis);
    const QMimeData* daten = ablage->mimeData();
    if (!daten)
        return false;
    const QString code = codedatei(*daten);
    // Text files count only over the input memo; other drags there, such
    // as text moved within it, are the memo's own.
    const bool texte = code.isEmpty() && aufEingabe(ziel) && !eingabe_->isReadOnly() &&
                       !abgelegteDateien(*daten).isEmpty();
    if (code.isEmpty() && !texte)
        return false;
    ablage->setDropAction(Qt::CopyAction);
    ablage->accept();
    if (art != QEvent::Drop)
        return true;
    if (!code.isEmpty()) {
        befehle_.ladeCodedatei(code);
        return true;
    }
    const QStringList dateien = abgelegteDateien(*daten);
    QPoint punkt = ablage->position().toPoint();
    if (ziel == eingabe_)
        punkt = eingabe_->viewport()->mapFrom(eingabe_, punkt);
    befehle_.mitFehlerbericht([&] {
        // Every file is read before anything goes in.
        QString text;
        for (const QString& datei : dateien)
            text += textAusDatei(datei);
        eingabe_->setTextCursor(eingabe_->cursorForPosition(punkt));
        eingabe_->fuegeEin(text);
        eingabe_->setFocus();
    });
    return true;
}
