#!/usr/bin/env bash
# Installs the Debian 12 packages of open dictionary data from which
# lumio-service builds its database (lumio-service import). Safe to run again.
set -euo pipefail

packages=(
  dict-freedict-eng-deu dict-freedict-deu-eng
  dict-freedict-eng-fra dict-freedict-fra-eng
  dict-freedict-deu-fra dict-freedict-fra-deu
  dict-freedict-eng-srp dict-freedict-srp-eng
  apertium-hbs-eng lttoolbox lttoolbox-dev
  unicode-cldr-core fonts-noto-color-emoji
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
