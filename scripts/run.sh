#!/usr/bin/env bash
# Installs what is needed, builds the program and runs it. With a display the
# window opens; without one the first frame is drawn offscreen into
# build/run/first-frame.png, whose path is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEN_BUILD_TESTS=OFF -DTARVEN_BUILD_BENCH=OFF
cmake --build build/run -j "$(nproc)" --target pelmont
program=build/run/qt/app/pelmont
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" "$@"
fi
# Options that only print something (the help) need no frame.
for arg in "$@"; do
  case "$arg" in
    -h|-\?|--help|--help-all) exec "$program" "$@" ;;
  esac
done
# No display: draw offscreen. With no arguments, show the sample product list
# and release notes with a data folder of their own, so nothing is fetched.
args=("$@")
if ((${#args[@]} == 0)); then
  args=(--data-dir build/run/data --manifest-file qt/app/sample/product-list.json)
  export TARVEN_CHANGELOG_FIXTURE="$PWD/qt/app/sample/release-notes"
fi
image="$PWD/build/run/first-frame.png"
rm -f "$image"
status=0
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$program" "${args[@]}" --smoke "$image" || status=$?
if ((status == 0)); then
  echo "$image"
else
  echo "No image was saved (the program ended with $status)." >&2
fi
exit "$status"
