#!/usr/bin/env bash
# Installs what OrvexStats needs from Debian's packages, skipping what is
# already installed: with --run, what the program and its tools need to
# build and start; without, what they and the tests need to build and run
# the tests (GoogleTest besides).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev mdbtools-dev libglib2.0-dev
  # The program writes in DejaVu Sans Condensed, from fonts-dejavu-extra.
  fonts-dejavu-core fonts-dejavu-extra
)
if [ "${1:-}" = "--run" ]; then
  packages+=(libqt6widgets6 qt6-qpa-plugins)
else
  packages+=(libgtest-dev libgmock-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
