#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
cmake --preset dev
cmake --build --preset dev -j "$(nproc)" --target bitwerk
# The program finds its help file beside itself.
exec build/ui/bitwerk "$@"
