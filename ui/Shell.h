// Handing a file or an address to the desktop's default application.
// Tests replace the opener to see what would have been opened.
#pragma once

#include <QUrl>

#include <functional>

using TUrlOeffner = std::function<bool(const QUrl& url)>;

// Installs a new opener and returns the previous one; an empty one
// restores QDesktopServices::openUrl.
TUrlOeffner setUrlOeffner(TUrlOeffner oeffner);

// True when the desktop accepted the request.
bool oeffneUrl(const QUrl& url);
