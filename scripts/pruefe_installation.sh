#!/usr/bin/env bash
# Checks that a build installs like a desktop program: installs it into a
# scratch folder, validates the desktop entry and the AppStream data, builds
# the Debian package and checks its file list.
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
             share/doc/bitwerk/hilfe/index.html; do
    [ -s "$ziel/$datei" ] || melde "$datei fehlt"
done
[ -x "$ziel/bin/bitwerk" ] || melde "bin/bitwerk ist nicht ausführbar"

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
    abh=$(dpkg-deb -f "$paket" Depends)
    for p in libqt6widgets6 xdg-utils; do
        grep -q "$p" <<<"$abh" || melde "Paket hängt nicht von $p ab: $abh"
    done
    grep -q xchm <<<"$(dpkg-deb -f "$paket" Recommends)" || melde "Paket empfiehlt xchm nicht"
fi

if [ "$fehler" -ne 0 ]; then
    echo "Installationsprüfung fehlgeschlagen." >&2
    exit 1
fi
echo "Installationsprüfung bestanden."
