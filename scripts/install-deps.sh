#!/usr/bin/env bash
# Installs what building and testing need on Debian 12 (run as root).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  python3 default-jdk-headless zip unzip util-linux openssl locales strace
  zlib1g-dev nlohmann-json3-dev
  libcurl4-openssl-dev libsecret-1-dev qt6-base-dev
  gnome-keyring dbus-daemon curl
  qt6-declarative-dev qt6-declarative-dev-tools qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtquick-templates
  qml6-module-qtqml-workerscript qml6-module-qttest
  qml6-module-qtquick-controls qml6-module-qtqml-models
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  xvfb xauth fonts-dejavu-core fonts-noto-core fonts-noto-cjk
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
