// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line as a whole: every command starts the same
// way, a wrong call is named in German with the usage and status 2 with or
// without a display, and a size limit is a German message with status 1
// that leaves the old file whole and nothing else behind.
#include "tests/ui/Programmlauf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FalscherAufruf {
    QStringList argumente;
    const char* meldung;
};

TEST(Befehl, aWrongCallIsNamedWithTheUsageAndNeedsNoDisplay) {
    const FalscherAufruf faelle[] = {
        {{QStringLiteral("--foo")}, "Die Option „--foo“ gibt es nicht."},
        {{QStringLiteral("--foo"), QStringLiteral("datei.hfm")},
         "Die Option „--foo“ gibt es nicht."},
        {{QStringLiteral("--skalierung"), QStringLiteral("999")},
         "Die Skalierung „999“ gibt es nicht."},
        {{QStringLiteral("--skalierung=150"), QStringLiteral("--skalierung"),
          QStringLiteral("200")},
         "Die Option „--skalierung“ steht mehr als einmal da"},
        {{QStringLiteral("--arbeitsblatt"), QStringLiteral("a.pdf"),
          QStringLiteral("--arbeitsblatt"), QStringLiteral("b.pdf")},
         "Die Option „--arbeitsblatt“ steht mehr als einmal da"},
        {{QStringLiteral("--moodle"), QStringLiteral("a.xml"), QStringLiteral("--moodle"),
          QStringLiteral("b.xml")},
         "Die Option „--moodle“ steht mehr als einmal da"},
        {{QStringLiteral("--arbeitsblatt"), QStringLiteral("a.pdf"), QStringLiteral("--code"),
          QStringLiteral("L2VAX6"), QStringLiteral("--aufgaben"), QStringLiteral("10")},
         "„--aufgaben“ hätte keine Wirkung"},
        {{QStringLiteral("--sprache"), QStringLiteral("fr")},
         "Die Sprache „fr“ gibt es nicht; möglich sind de und en."},
        {{QStringLiteral("--sprache=de"), QStringLiteral("--sprache"), QStringLiteral("en")},
         "Die Option „--sprache“ steht mehr als einmal da"},
        {{QStringLiteral("--arbeitsblatt"), QStringLiteral("a.pdf"), QStringLiteral("--sprache")},
         "Nach „--sprache“ fehlt die Sprache"},
        // The language is no excuse for an option nobody knows.
        {{QStringLiteral("--sprache"), QStringLiteral("de"), QStringLiteral("--foo")},
         "Die Option „--foo“ gibt es nicht."},
    };
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const FalscherAufruf& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf lauf = starte(f.argumente, QStringLiteral("cd '%1';").arg(ordner.path()));
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(f.meldung)))
            << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.ausgabe.isEmpty());
        // Nothing was written where the call named a file.
        EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    }
    // The window program names its own mistakes with the whole usage.
    const Lauf lauf = starte({QStringLiteral("--foo")});
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("Aufruf: bitwerk")))
        << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("--arbeitsblatt")));
}

// Under a file-size limit the headless commands end with their German
// message: the signal the limit sends would kill them silently.
TEST(Befehl, aSizeLimitIsAMessageAndKeepsTheOldFile) {
    const struct {
        const char* option;
        const char* datei;
    } befehle[] = {{"--arbeitsblatt", "alt.pdf"}, {"--moodle", "alt.xml"}};
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.option);
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const QString ziel = ordner.filePath(QString::fromLatin1(b.datei));
        {
            QFile f(ziel);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("die alte Datei");
        }
        const Lauf lauf =
            starte({QString::fromLatin1(b.option), ziel, QStringLiteral("--aufgaben"),
                    QStringLiteral("30"), QStringLiteral("--stufe"), QStringLiteral("schwer")},
                   QStringLiteral("ulimit -f 8;"));
        EXPECT_EQ(lauf.status, 1) << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("größer, als das System erlaubt")))
            << lauf.fehler.toStdString();
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "die alte Datei");
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromLatin1(b.datei)});
    }
}

} // namespace

// Every command takes the language and does its work.
TEST(Befehl, everyCommandTakesTheLanguage) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const char* sprache : {"de", "en"}) {
        SCOPED_TRACE(sprache);
        const QString ziel = ordner.filePath(QStringLiteral("blatt-%1.pdf").arg(sprache));
        const Lauf lauf = starte({QStringLiteral("--sprache"), QString::fromLatin1(sprache),
                                  QStringLiteral("--arbeitsblatt"), ziel,
                                  QStringLiteral("--aufgaben"), QStringLiteral("1")});
        EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_TRUE(QFile::exists(ziel));
    }
}
