#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test; then builds
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVEN_SANITIZE=ON \
      -DTARVEN_BUILD_BENCH=OFF -DTARVEN_BUILD_HOST=OFF
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"
