// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Einstellungen.h"

#include "ui/desktop/Skalierung.h"

#include <QDir>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const QString kSkalierung = QStringLiteral("Ansicht/Skalierung");
const QString kOrdner = QStringLiteral("Dateien/Ordner");

// The key of one property of one window: a window named "Haupt" has its place under
// "Fenster/Haupt/Lage". Windows with the same objectName would share an entry.
QString fensterSchluessel(const QWidget& fenster, const char* was) {
    return QStringLiteral("Fenster/%1/%2").arg(fenster.objectName(), QLatin1String(was));
}

// One screen must hold the whole rectangle; a window that straddles two does not count.
bool liegtAufEinemBildschirm(const QRect& lage) {
    const QList<QScreen*> schirme = QGuiApplication::screens();
    return std::any_of(schirme.begin(), schirme.end(), [&lage](const QScreen* schirm) {
        return schirm->availableGeometry().contains(lage);
    });
}

} // namespace

// The QSettings object lives only long enough to be asked for its file name.
QString TEinstellungen::benutzerDatei() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bitwerk"),
                     QStringLiteral("Bitwerk"))
        .fileName();
}

// With an empty name settings_ stays null; wert then gives an invalid value and setWert does
// nothing.
TEinstellungen::TEinstellungen(const QString& datei) {
    if (datei.isEmpty())
        return;
    settings_ = std::make_unique<QSettings>(datei, QSettings::IniFormat);
    // A damaged file is read as far as it goes, which may give anything:
    // better none of it. It is written anew at the next change.
    if (settings_->status() != QSettings::NoError)
        settings_->clear();
}

// Defined here, where QSettings is a complete type; the header only declares it.
TEinstellungen::~TEinstellungen() = default;

// A missing entry, text that is no number and a number that is no step all give nothing.
std::optional<int> TEinstellungen::skalierung() const {
    bool gelesen = false;
    const int prozent = wert(kSkalierung).toInt(&gelesen);
    if (!gelesen || !TSkalierung::istStufe(prozent))
        return std::nullopt;
    return prozent;
}

void TEinstellungen::setSkalierung(int prozent) {
    setWert(kSkalierung, prozent);
}

// Stores the geometry without the frame, which is what setGeometry expects on the way back. The
// scale goes with it, so that the size can be judged later.
void TEinstellungen::merkeFenster(const QWidget& fenster, int prozent) {
    if (fenster.objectName().isEmpty())
        return;
    setWert(fensterSchluessel(fenster, "Lage"), fenster.geometry());
    setWert(fensterSchluessel(fenster, "Skalierung"), prozent);
}

void TEinstellungen::stelleFensterWieder(QWidget& fenster, int prozent) const {
    if (fenster.objectName().isEmpty())
        return;
    const QVariant gemerkt = wert(fensterSchluessel(fenster, "Lage"));
    if (!gemerkt.canConvert<QRect>())
        return;
    QRect lage = gemerkt.toRect();
    bool gelesen = false;
    // toInt has to run before gelesen is read. A missing scale reads as 0 with gelesen false and
    // so counts as another scale.
    const bool gleicheSkalierung =
        wert(fensterSchluessel(fenster, "Skalierung")).toInt(&gelesen) == prozent && gelesen;
    // A window of a fixed size keeps it; another scale gives another size.
    if (!gleicheSkalierung || fenster.minimumSize() == fenster.maximumSize())
        lage.setSize(fenster.size());
    // Checked after the size may have been replaced, so it is the rectangle really to be used that
    // must fit. A place saved at 100 and restored at another scale keeps its corner but is tested
    // with the present size.
    if (!lage.isValid() || lage.width() < 50 || lage.height() < 50 ||
        !liegtAufEinemBildschirm(lage))
        return;
    fenster.setGeometry(lage);
}

// Existence is tested at each reading and the entry is left alone, so a folder that comes back is
// offered again.
QString TEinstellungen::ordner() const {
    const QString ordner = wert(kOrdner).toString();
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QString();
}

void TEinstellungen::setOrdner(const QString& ordner) {
    setWert(kOrdner, ordner);
}

QVariant TEinstellungen::wert(const QString& schluessel) const {
    return settings_ ? settings_->value(schluessel) : QVariant();
}

void TEinstellungen::setWert(const QString& schluessel, const QVariant& wert) {
    if (!settings_)
        return;
    settings_->setValue(schluessel, wert);
    // Written at once: a program that is killed has still remembered it.
    settings_->sync();
}
