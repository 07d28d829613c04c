#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks (Release, the bench
# preset of CMakePresets.json) in build-bench/ and runs them: Google
# Benchmark at 1 MB and 10 MB, the peak memory of encoding 10 MB under
# /usr/bin/time -v and of loading a code file of empty records, time and peak
# memory of the Codebaum and Codetabelle models for damaged code files and of
# their windows (offscreen, pressed through the real commands), the
# side-by-side comparison with zlib on four texts, and pasting, "Codieren" and
# "Decodieren" of 10 MB in the window (offscreen), and the comparison of
# methods on 10 MB.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" time man-db groff-base bsdextrautils

cmake --preset bench
cmake --build --preset bench -j "$(nproc)" \
      --target coder_bench zlib_vergleich speicher_codieren speicher_laden modelle_bench ui_bench \
      fenster_bench vergleich_bench auswahl_bench tabellen_bench

echo "== codieren und decodieren, 1 MB gegen 10 MB =="
build-bench/bench/coder_bench --benchmark_min_time=0.5

echo
echo "== Spitzenspeicher beim Codieren von 10 MB =="
/usr/bin/time -v build-bench/bench/speicher_codieren 2> build-bench/speicher.txt
grep -E "Maximum resident set size|Elapsed" build-bench/speicher.txt

echo
echo "== Spitzenspeicher beim Laden einer Codedatei leerer Sätze =="
build-bench/bench/speicher_laden

echo
echo "== Codebaum und Codetabelle für beschädigte Codedateien: Zeit und Spitzenspeicher =="
build-bench/bench/modelle_bench

echo
echo "== Die Fenster mit beschädigten Codedateien (offscreen): Zeit und Spitzenspeicher =="
QT_QPA_PLATFORM=offscreen build-bench/bench/ui/fenster_bench

echo
echo "== Ein gewähltes Zeichen in allen Ansichten, 10 MB (offscreen): Zeit je Klick =="
QT_QPA_PLATFORM=offscreen build-bench/bench/ui/auswahl_bench

# The system's own manual pages, rendered once, as the corpus of short lines.
echo
echo "== Echte Handbuchseiten für den Vergleich mit zlib =="
if bench/handbuchseiten.sh build-bench/handbuchseiten.txt; then
    export BITWERK_HANDBUCHSEITEN=$PWD/build-bench/handbuchseiten.txt
fi

# "warm": the output lists are kept and cleared between rounds, as the
# window keeps its memos' lists. "kalt": every step also pays for the fresh
# pages it writes.
for speicher in warm kalt; do
    echo
    echo "== Vergleich mit zlib, Speicher $speicher (Median aus ${BITWERK_RUNDEN:-11} verschränkten Runden) =="
    build-bench/bench/zlib_vergleich "${BITWERK_RUNDEN:-11}" "$speicher"
done

echo
echo "== Fenster: Einfügen, Codieren und Decodieren von 10 MB (offscreen) =="
QT_QPA_PLATFORM=offscreen build-bench/bench/ui/ui_bench

echo
echo "== Häufigkeitstabelle und Codetabelle nach 10 MB, Codetabelle der tiefsten Codedatei, Textdatei von 10 MB ablegen (offscreen) =="
QT_QPA_PLATFORM=offscreen build-bench/bench/ui/tabellen_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/ui/tabellen_bench tief

echo
echo "== Verfahren vergleichen: Modell des Fensters und --vergleich auf 10 MB =="
build-bench/bench/ui/vergleich_bench
