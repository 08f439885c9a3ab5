#!/usr/bin/env bash
# Installs the Debian 12 packages of open dictionary data from which
# lumio-service builds its database (lumio-service import). Safe to run again.
set -euo pipefail

packages=(
  dict-freedict-eng-deu dict-freedict-deu-eng
  dict-freedict-eng-fra dict-freedict-fra-eng
  dict-freedict-deu-fra dict-freedict-fra-deu
  dict-freedict-eng-srp dict-freedict-srp-eng dict-freedict-slv-eng dict-freedict-hrv-eng dict-freedict-eng-hrv
  apertium-hbs-eng apertium-hbs-slv apertium-fr-es apertium-eng-spa apertium-fra-cat apertium-eng-cat lttoolbox lttoolbox-dev
  unicode-cldr-core fonts-noto-color-emoji
  hunspell-de-de hunspell-fr hunspell-en-us hunspell-sr
  # Programs' Serbian message catalogs (the import's SoftwareCatalogs).
  libgtk2.0-common libglib2.0-data libgdk-pixbuf2.0-common at-spi2-common appstream
  libgstreamer1.0-0 libgstreamer-plugins-base1.0-0 gsettings-desktop-schemas shared-mime-info
  xkb-data libavahi-common-data coreutils findutils diffutils grep sed tar gawk bash make wget
  psmisc binutils-common libc-l10n libgnutls30
  # Names of languages and countries in all four languages.
  iso-codes
)

"$(dirname "$0")/apt-install.sh" "${packages[@]}"

# LibreOffice's Serbian, French and German message catalogs (the import's
# OfficeCatalogs). Only these files are taken out of its language packs,
# which would bring the office suite's core (about 80 MB) with them; an
# installed LibreOffice's own are read where they are.
catalogs=${XDG_DATA_HOME:-$HOME/.local/share}/brevant/lumio-service/libreoffice
if [ ! -d /usr/lib/libreoffice/program/resource/sr ] && [ ! -d "$catalogs/sr" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  if (cd "$work" && apt-get download -q libreoffice-l10n-sr libreoffice-l10n-fr libreoffice-l10n-de); then
    for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$work/extracted"; done
    mkdir -p "$(dirname "$catalogs")"
    rm -rf "$catalogs.partial"
    mv "$work/extracted/usr/lib/libreoffice/program/resource" "$catalogs.partial"
    mv "$catalogs.partial" "$catalogs"
  else
    echo "install-data: LibreOffice's message catalogs could not be downloaded; the dictionary is built without their words" >&2
  fi
fi
