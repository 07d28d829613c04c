#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a build installs like a desktop program: installs it into a
# scratch folder, validates the desktop entry, the AppStream data and the
# manual pages, builds the Debian package, checks its file list and lets
# lintian check it; any lintian error or warning fails the check.
# Usage: scripts/pruefe_installation.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?Aufruf: scripts/pruefe_installation.sh BUILD_DIR}")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
melde() { echo "Installation: $*" >&2; fehler=1; }

echo "-- Installation in einen DESTDIR"
DESTDIR="$arbeit/ziel" cmake --install "$build" --prefix /usr >/dev/null
ziel="$arbeit/ziel/usr"
for datei in bin/bitwerk share/applications/bitwerk.desktop \
             share/icons/hicolor/scalable/apps/bitwerk.svg \
             share/icons/hicolor/16x16/apps/bitwerk.png share/icons/hicolor/48x48/apps/bitwerk.png \
             share/icons/hicolor/256x256/apps/bitwerk.png share/mime/packages/bitwerk.xml \
             share/metainfo/org.example.bitwerk.metainfo.xml share/bitwerk/Huffman.chm \
             share/doc/bitwerk/copyright share/doc/bitwerk/changelog.gz \
             share/man/man1/bitwerk.1.gz share/man/de/man1/bitwerk.1.gz; do
    [ -s "$ziel/$datei" ] || melde "$datei fehlt"
done
[ -x "$ziel/bin/bitwerk" ] || melde "bin/bitwerk ist nicht ausführbar"
# The help's sources are no documentation of their own: the CHM file and
# the help window built into the program show them.
[ ! -e "$ziel/share/doc/bitwerk/hilfe" ] || melde "share/doc/bitwerk/hilfe ist installiert"

echo "-- Handbuchseiten (lexgrog, man --warnings)"
for seite in "$ziel/share/man/man1/bitwerk.1.gz" "$ziel/share/man/de/man1/bitwerk.1.gz"; do
    [ -s "$seite" ] || continue
    name=${seite#"$ziel/"}
    lexgrog "$seite" >/dev/null || melde "$name: lexgrog findet keine gültige NAME-Zeile"
    # As lintian runs it, and at the usual width: groff says nothing for a clean page.
    for breite in 80 120; do
        meldungen=$(LC_ALL=C.UTF-8 MANWIDTH=$breite man --warnings -E UTF-8 -l -Tutf8 -Z "$seite" \
                    2>&1 >/dev/null) || melde "$name: man scheitert"
        [ -z "$meldungen" ] || melde "$name bei Breite $breite: $meldungen"
    done
done

echo "-- desktop-file-validate"
desktop-file-validate "$ziel/share/applications/bitwerk.desktop" || melde "Desktop-Datei ungültig"
grep -qx 'Exec=bitwerk %f' "$ziel/share/applications/bitwerk.desktop" ||
    melde "Desktop-Datei startet nicht 'bitwerk %f'"

if command -v appstreamcli >/dev/null; then
    echo "-- appstreamcli validate"
    appstreamcli validate --no-net "$ziel/share/metainfo/org.example.bitwerk.metainfo.xml" ||
        melde "AppStream-Daten ungültig"
fi

if command -v xmllint >/dev/null; then
    xmllint --noout "$ziel/share/mime/packages/bitwerk.xml" || melde "MIME-Typ ungültig"
fi

echo "-- Debian-Paket"
(cd "$build" && cpack -G DEB -B "$arbeit/paket" >/dev/null)
paket=$(find "$arbeit/paket" -maxdepth 1 -name 'bitwerk_*.deb' | head -n 1)
if [ -z "$paket" ]; then
    melde "kein .deb gebaut"
else
    liste=$(dpkg-deb -c "$paket" | awk '{print $NF}')
    for datei in ./usr/bin/bitwerk ./usr/share/applications/bitwerk.desktop \
                 ./usr/share/icons/hicolor/scalable/apps/bitwerk.svg \
                 ./usr/share/icons/hicolor/48x48/apps/bitwerk.png \
                 ./usr/share/mime/packages/bitwerk.xml \
                 ./usr/share/metainfo/org.example.bitwerk.metainfo.xml \
                 ./usr/share/bitwerk/Huffman.chm; do
        grep -qxF "$datei" <<<"$liste" || melde "$datei fehlt im Paket"
    done
    for datei in ./usr/share/doc/bitwerk/copyright ./usr/share/doc/bitwerk/changelog.gz \
                 ./usr/share/man/man1/bitwerk.1.gz ./usr/share/man/de/man1/bitwerk.1.gz; do
        grep -qxF "$datei" <<<"$liste" || melde "$datei fehlt im Paket"
    done
    version=$(dpkg-deb -f "$paket" Version)
    quelle=$(dirname "$0")/../packaging/changelog
    [ "$(dpkg-parsechangelog -l "$quelle" -S Version)" = "$version" ] ||
        melde "packaging/changelog hat keinen Eintrag für Version $version oben"
    abh=$(dpkg-deb -f "$paket" Depends)
    for p in libqt6widgets6 xdg-utils; do
        grep -q "$p" <<<"$abh" || melde "Paket hängt nicht von $p ab: $abh"
    done
    grep -q xchm <<<"$(dpkg-deb -f "$paket" Recommends)" || melde "Paket empfiehlt xchm nicht"

    echo "-- lintian"
    # Errors and warnings fail; an override in the package needs a comment
    # that says why it is right.
    lintian --fail-on error,warning "$paket" || melde "lintian beanstandet das Paket"
fi

if [ "$fehler" -ne 0 ]; then
    echo "Installationsprüfung fehlgeschlagen." >&2
    exit 1
fi
echo "Installationsprüfung bestanden."
