#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer for a bounded time. Usage: fuzz/run.sh BUILD_DIR SECONDS
# Seeds come from files that the program itself writes (make_seeds).
# A crash, leak, timeout or out-of-memory fails the run; the input that
# caused it is kept in BUILD_DIR/fuzz/findings.
set -euo pipefail
build=$1
seconds=${2:-60}
dir="$build/fuzz"
work="$dir/work"
rm -rf "$work"
mkdir -p "$work" "$dir/findings"
"$dir/make_seeds" "$work/seeds"

status=0
for target in laden decodieren codieren baum_laden filer codetabelle vergleich antworten; do
    exe="$dir/fuzz_$target"
    [ -x "$exe" ] || continue
    corpus="$work/corpus_$target"
    mkdir -p "$corpus"
    echo "-- fuzz_$target (${seconds} s)"
    # The models of damaged trees must never allocate much at once.
    extra=()
    [ "$target" = codetabelle ] && extra=(-malloc_limit_mb=150)
    if ! "$exe" "$corpus" "$work/seeds/$target" -max_total_time="$seconds" -timeout=10 \
            -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 "${extra[@]}" \
            -artifact_prefix="$dir/findings/${target}-" >"$work/$target.log" 2>&1; then
        echo "fuzz_$target: FEHLER"
        tail -n 60 "$work/$target.log"
        status=1
    fi
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|cov: " \
        "$work/$target.log" | grep -E "stat::|DONE" | sed 's/^/   /' || true
    grep -E "#[0-9]+ *DONE" "$work/$target.log" | tail -n 1 | sed 's/^/   /' || true
done
exit $status
