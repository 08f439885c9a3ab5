#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Lumio need.
# Used by the README's commands and by CI; safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libqt6svg6 libpulse-dev
  curl libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev libsqlite3-dev zlib1g-dev libhunspell-dev
  libespeak-ng-dev espeak-ng-data libfreetype-dev
  fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  clang libclang-rt-14-dev
  xvfb xauth xdotool xclip x11-apps x11-utils imagemagick trayer python3
  pulseaudio pulseaudio-utils fonts-noto-color-emoji util-linux
  dbus dbus-x11 at-spi2-core python3-pyatspi
  python3-dbusmock libglib2.0-bin i3-wm
  desktop-file-utils appstream
)

"$(dirname "$0")/apt-install.sh" "${packages[@]}"
