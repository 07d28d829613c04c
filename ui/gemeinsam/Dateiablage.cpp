// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/Dateiablage.h"

#include "platform/Dateistrom.h"
#include "platform/Zitat.h"
#include "platform/cp1252.h"
#include "ui/gemeinsam/EingabeMemo.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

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
    const auto zuGross = [&name](std::int64_t bytes) {
        // Whole megabytes, rounded up: a file just over the limit never
        // reads as the limit itself.
        constexpr std::int64_t kMb = 1024 * 1024;
        const std::int64_t mb = (bytes + kMb - 1) / kMb;
        return std::runtime_error(
            QCoreApplication::translate("Dateiablage",
                                        "Die Datei „%1“ ist mit %2 MB zu groß; Bitwerk liest "
                                        "Texte bis %3 MB.")
                .arg(QString::fromStdString(
                    platform::zitat(QFileInfo(name).fileName().toStdString(), 80)))
                .arg(mb)
                .arg(kMaxTextBytes / kMb)
                .toStdString());
    };
    // The size is checked before a byte is read; a file of unknown size
    // (a pipe) is read up to the limit and refused beyond it.
    const std::int64_t groesse = datei.remaining();
    if (groesse > kMaxTextBytes)
        throw zuGross(groesse);
    constexpr auto kHoechstens = static_cast<std::size_t>(kMaxTextBytes);
    std::string bytes(groesse > 0 ? static_cast<std::size_t>(groesse) : 0, '\0');
    std::size_t gelesen = datei.read(bytes.data(), bytes.size());
    // A file that grew since it was measured, or a pipe, goes on in pieces,
    // up to one byte beyond the limit.
    std::array<char, 65536> stueck{};
    while (const std::size_t n =
               datei.read(stueck.data(), std::min(stueck.size(), kHoechstens + 1 - gelesen))) {
        bytes.resize(gelesen);
        bytes.append(stueck.data(), n);
        gelesen += n;
        if (gelesen > kHoechstens)
            throw zuGross(static_cast<std::int64_t>(gelesen));
    }

    // Code page 1252 has every character in the first plane: one UTF-16
    // unit per byte, looked up in a table, the whole buffer in one pass.
    static const std::array<char16_t, 256> kZeichen = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] =
                static_cast<char16_t>(platform::cp1252ToUnicode(static_cast<unsigned char>(b)));
        return t;
    }();
    QString text(static_cast<qsizetype>(gelesen), Qt::Uninitialized);
    QChar* ziel = text.data();
    QChar* const anfang = ziel;
    const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < gelesen; ++i) {
        const unsigned char byte = quelle[i];
        if (byte == '\r') {
            // CR LF and a lone CR both end a line.
            *ziel++ = QLatin1Char('\n');
            if (i + 1 < gelesen && quelle[i + 1] == '\n')
                ++i;
        } else {
            *ziel++ = QChar(kZeichen[byte]);
        }
    }
    text.truncate(ziel - anfang);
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
