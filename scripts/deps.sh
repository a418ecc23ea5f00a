#!/usr/bin/env bash
# Installs what OrvexStats needs to build and test, from Debian's packages,
# skipping what is already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev mdbtools-dev libglib2.0-dev
  libgtest-dev libgmock-dev
  # The program writes in DejaVu Sans Condensed, from fonts-dejavu-extra.
  fonts-dejavu-core fonts-dejavu-extra
)
if [ "${1:-}" = "--run" ]; then
  packages+=(libqt6widgets6 qt6-qpa-plugins)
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
