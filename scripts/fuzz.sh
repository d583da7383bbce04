#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while
# (FUZZ_SECONDS, default 60) from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${FUZZ_SECONDS:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVEN_BUILD_FUZZ=ON -DTARVEN_BUILD_TESTS=OFF -DTARVEN_BUILD_BENCH=OFF -DTARVEN_BUILD_HOST=OFF
cmake --build build/fuzz -j "$(nproc)"
for target in build/fuzz/fuzz/*/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  corpus_dir=$(dirname "$target"); corpus_dir=fuzz/${corpus_dir##*/}/corpus/$name
  work=$(mktemp -d)
  [ -d "$corpus_dir" ] && cp -r "$corpus_dir"/. "$work"/
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=65536 "$work"
  rm -rf "$work"
done
