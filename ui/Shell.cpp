/*
 * Sends each request to open an address through one replaceable function kept for the whole run;
 * swapping it changes what later calls to oeffneUrl do.
 */
#include "ui/Shell.h"

#include <QDesktopServices>

#include <utility>

namespace {

bool desktopOeffner(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

TUrlOeffner& aktuellerOeffner() {
    static TUrlOeffner oeffner = desktopOeffner;
    return oeffner;
}

} // namespace

TUrlOeffner setUrlOeffner(TUrlOeffner oeffner) {
    if (!oeffner)
        oeffner = desktopOeffner;
    return std::exchange(aktuellerOeffner(), std::move(oeffner));
}

bool oeffneUrl(const QUrl& url) {
    return aktuellerOeffner()(url);
}
