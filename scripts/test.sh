#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test; then builds
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them too; last, the thread test of the text-only entry points under
# ThreadSanitizer.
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

# The text-only entry points called from several threads while another thread
# drives an operation, under ThreadSanitizer: only that one test program.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEN_TSAN=ON \
      -DTARVEN_BUILD_BENCH=OFF -DTARVEN_BUILD_HOST=OFF
cmake --build build/tsan -j "$jobs" --target tarven_text_entry_threads_tests
TSAN_OPTIONS=halt_on_error=1 build/tsan/core/tests/text_entry_threads/tarven_text_entry_threads_tests
