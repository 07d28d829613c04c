// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: renders the program's SVG icon as PNG files of the given
// sizes, named <folder>/<size>/bitwerk.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Draws one SVG as square PNG images, one for each size argument. The SVG is loaded once and
// rendered anew for each size. Sizes are checked and written in turn, so with 48 0 the first image
// is already saved when the second argument ends the run with code 2.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable has to be set
    // before it.
    QGuiApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() < 4) {
        std::fprintf(stderr, "Aufruf: symbolbilder SVG-DATEI ZIELORDNER GROESSE...\n");
        return 2;
    }
    QSvgRenderer bild(argumente[1]);
    if (!bild.isValid()) {
        std::fprintf(stderr, "symbolbilder: %s ist kein gültiges SVG\n", qPrintable(argumente[1]));
        return 1;
    }
    for (const QString& text : argumente.mid(3)) {
        bool zahl = false;
        const int groesse = text.toInt(&zahl);
        if (!zahl || groesse <= 0 || groesse > 1024) {
            std::fprintf(stderr, "symbolbilder: ungültige Größe %s\n", qPrintable(text));
            return 2;
        }
        QImage png(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and the drawing need not cover them all.
        png.fill(Qt::transparent);
        QPainter maler(&png);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        bild.render(&maler);
        maler.end();
        const QString ordner = argumente[2] + u'/' + text;
        if (!QDir().mkpath(ordner) || !png.save(ordner + QStringLiteral("/bitwerk.png"))) {
            std::fprintf(stderr, "symbolbilder: %s kann nicht geschrieben werden\n",
                         qPrintable(ordner));
            return 1;
        }
    }
    return 0;
}
