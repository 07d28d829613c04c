#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
#   0. the formatting of every tracked source file (clang-format), and that
#      no layer includes a layer above it,
#   1. the whole suite built with g++, and the installation with its
#      desktop files and the Debian package,
#   2. the whole suite again built with clang++ under AddressSanitizer,
#      UndefinedBehaviorSanitizer and LeakSanitizer,
#   3. every fuzzer for a bounded time on seeds that the program wrote.
# Any failure, sanitizer finding or fuzzer crash fails the run.
#
# "./test.sh schnell" runs stage 1 alone, without the installation check:
# the quick round while working. The builds use the presets of
# CMakePresets.json (dev, asan, fuzz).
set -euo pipefail
cd "$(dirname "$0")"

schnell=false
case "${1:-}" in
    "") ;;
    schnell) schnell=true ;;
    *)
        echo "Aufruf: ./test.sh [schnell]" >&2
        exit 2
        ;;
esac

source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" clang-format

jobs=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

# The layers from the bottom up; a layer may include those below it only.
# Qt belongs to ui/ alone.
schichten=(platform library coder teaching practice ui)

pruefe_schichten() {
    local fehler=0 i unten muster
    for ((i = 0; i < ${#schichten[@]}; i++)); do
        unten=${schichten[i]}
        [ -d "$unten" ] || continue
        muster=$(IFS='|'; echo "${schichten[*]:i+1}")
        if [ -n "$muster" ] &&
            grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($muster)/" "$unten"; then
            echo "Schichtfehler: $unten/ bindet eine höhere Schicht ein (siehe oben)."
            fehler=1
        fi
        if [ "$unten" != ui ] &&
            grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q" "$unten"; then
            echo "Schichtfehler: Qt gehört nur nach ui/, $unten/ bindet es ein (siehe oben)."
            fehler=1
        fi
    done
    return $fehler
}

if ! $schnell; then
    echo "== 0. Formatierung und Schichten =="
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        mapfile -t quellen < <(git ls-files '*.cpp' '*.h')
    else
        mapfile -t quellen < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    fi
    clang-format --dry-run --Werror "${quellen[@]}"
    pruefe_schichten
fi

echo "== 1. Build und Tests (g++) =="
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
if $schnell; then
    echo "Stufe 1 bestanden (schnell: ohne Formatierung, Installation, Sanitizer und Fuzzer)."
    exit 0
fi
scripts/pruefe_installation.sh build

echo "== 2. Tests unter ASan, UBSan und LSan (clang++) =="
# The asan test preset sets the sanitizers' options for the tests; the
# fuzzers of stage 3 run with the same.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== 3. Fuzzer (je ${FUZZ_SECONDS} s) =="
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
fuzz/run.sh build-fuzz "$FUZZ_SECONDS"

echo "Alle Prüfungen bestanden."
