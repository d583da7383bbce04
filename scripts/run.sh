#!/usr/bin/env bash
# Installs what is needed, builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEN_BUILD_TESTS=OFF -DTARVEN_BUILD_BENCH=OFF
cmake --build build/run -j "$(nproc)"
exec build/run/core/smoke/tarven-smoke "$@"
