#!/usr/bin/env bash
# Installs what is needed, builds everything once under AddressSanitizer and
# UndefinedBehaviorSanitizer (core, desktop host, tests and benchmarks) and runs
# every test in that build; last, the thread tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# One build serves every test: -O1 keeps the sanitizers' checks and most of
# the speed, and line tables (-g1) are all their reports read. clang, because
# its UndefinedBehaviorSanitizer also stops on arithmetic on a null pointer,
# which gcc's lets pass. The benchmarks are compiled here so that they keep
# building; for their figures build them in Release (see the README). It
# links with lld, which links the sanitized Qt programs in a fraction of ld's
# time.
lld=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DCMAKE_C_FLAGS_DEBUG="-g1 -O1" -DTARVEN_SANITIZE=ON "${lld[@]}"
cmake --build build/test -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/test --output-on-failure -j "$jobs"

# The thread tests under ThreadSanitizer: only their own programs are built,
# with gcc: clang 14's ThreadSanitizer fails its own check in a child that
# QProcess starts. Debian's Qt is not built for it: most of these tests cross
# threads without Qt's event queue; the optimiser bridge's test excuses only
# races reported inside Qt Core itself.
tsan_tests=(
  core/tests/entries_threads/tarven_entries_threads_tests
  core/tests/optimiser_threads/tarven_optimiser_threads_tests
  qt/tests/album/tarven_album_threads_tests
  qt/tests/cancel_flag_threads/tarven_cancel_flag_threads_tests
  qt/tests/optimiser_bridge/tarven_optimiser_bridge_tests
)
# -O1 with line tables: what ThreadSanitizer needs for its checks and its
# reports, at two thirds of the compile time of -O2 -g.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DTARVEN_TSAN=ON -DTARVEN_BUILD_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target "${tsan_tests[@]##*/}"
for test in "${tsan_tests[@]}"; do
  options="halt_on_error=1 die_after_fork=0"
  [ -f "${test%/*}/tsan.supp" ] && options+=" suppressions=$PWD/${test%/*}/tsan.supp"
  TSAN_OPTIONS="$options" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "build/tsan/$test"
done
