#!/usr/bin/env bash
# Installs the Debian 12 packages of open dictionary data from which
# lumio-service builds its database (lumio-service import). Safe to run again.
set -euo pipefail

packages=(
  dict-freedict-eng-deu dict-freedict-deu-eng
  dict-freedict-eng-fra dict-freedict-fra-eng
  dict-freedict-deu-fra dict-freedict-fra-deu
  dict-freedict-eng-srp dict-freedict-srp-eng dict-freedict-slv-eng
  apertium-hbs-eng apertium-hbs-slv apertium-fr-es lttoolbox lttoolbox-dev
  unicode-cldr-core fonts-noto-color-emoji
  hunspell-de-de hunspell-fr hunspell-en-us hunspell-sr
)

"$(dirname "$0")/apt-install.sh" "${packages[@]}"
