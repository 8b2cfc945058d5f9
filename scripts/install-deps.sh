#!/usr/bin/env bash
# install-deps.sh: installs the Debian 12 packages that building, testing and running Kelvaro need.
# Only packages that are missing are installed; nothing is done when everything is present.
set -euo pipefail

packages=(
  # compiler and build
  g++ cmake ninja-build pkg-config python3
  # libraries
  qt6-base-dev qt6-qpa-plugins libsdl2-dev libjpeg-dev libpng-dev
  # translations: lrelease and lupdate, and Qt's own catalogue for its buttons
  qt6-l10n-tools qt6-translations-l10n
  libtomlplusplus-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts: Liberation Sans is what "Arial" resolves to; Droid Sans Fallback draws the Chinese,
  # Japanese and Korean characters a gamepack's texts may hold
  fonts-liberation2 fontconfig fonts-droid-fallback
  # test tools: X server for window tests, LHA archivers as black-box references
  xvfb xauth xdotool imagemagick lhasa jlha-utils default-jre-headless
  # a headless Wayland compositor and Qt's Wayland platform, for the window test under Wayland
  weston qt6-wayland
  # the accessibility bus and its Python client, for the test that plays the board through it
  at-spi2-core python3-pyatspi dbus
  # a private sound server with a null sink for the end-to-end sound test
  pulseaudio pulseaudio-utils
  # benchmark tools: whole-process timing in bench/lha_compare.sh
  hyperfine
  # clang with its sanitizer and libFuzzer runtimes
  clang libclang-rt-14-dev
  # desktop integration and the Debian package: icon rendering, validators, man pages, lintian
  librsvg2-bin desktop-file-utils appstream shared-mime-info man-db groff
  dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
