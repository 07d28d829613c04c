#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the whole suite built with g++, and the installation with its
#      desktop files and the Debian package,
#   2. the whole suite again built with clang++ under AddressSanitizer,
#      UndefinedBehaviorSanitizer and LeakSanitizer,
#   3. every fuzzer for a bounded time on seeds that the program wrote.
# Any failure, sanitizer finding or fuzzer crash fails the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

echo "== 1. Build and tests (g++) =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
scripts/pruefe_installation.sh build

echo "== 2. Tests under ASan, UBSan and LSan (clang++) =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DBITWERK_SANITIZE=address,undefined
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-asan && ctest --output-on-failure -j "$jobs")

echo "== 3. Fuzzers (${FUZZ_SECONDS} s each) =="
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBITWERK_UI=OFF -DBUILD_TESTING=OFF -DBITWERK_FUZZ=ON \
    -DBITWERK_SANITIZE=address,undefined,fuzzer-no-link
cmake --build build-fuzz -j "$jobs"
fuzz/run.sh build-fuzz "$FUZZ_SECONDS"

echo "Alle Prüfungen bestanden."
