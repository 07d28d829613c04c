#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A corpus of real manual pages: the system's pages of section 1, in name
# order, rendered as a terminal shows them (80 columns, Latin-1, no
# overstrike), until the file holds about SIZE bytes.
#   bench/handbuchseiten.sh DATEI [SIZE]
set -euo pipefail
ziel=${1:?Zieldatei fehlt}
groesse=${2:-10485760}
if [[ -s "$ziel" && $(stat -c %s "$ziel") -ge $groesse ]]; then
    exit 0
fi
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
seiten=0
while IFS= read -r seite; do
    MANWIDTH=80 MAN_KEEP_FORMATTING=0 man -E latin1 -l "$seite" 2>/dev/null | col -bx >>"$tmp" || true
    seiten=$((seiten + 1))
    if [[ $(stat -c %s "$tmp") -ge $groesse ]]; then
        break
    fi
done < <(find /usr/share/man/man1 -maxdepth 1 -type f -name '*.1*' | LC_ALL=C sort)
if [[ ! -s "$tmp" ]]; then
    echo "Keine Handbuchseiten gefunden (/usr/share/man/man1)." >&2
    exit 1
fi
mv "$tmp" "$ziel"
trap - EXIT
echo "$seiten Handbuchseiten, $(stat -c %s "$ziel") Bytes: $ziel"
