#!/usr/bin/env bash
# Installs every Debian package the project needs. Quiet and offline when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libphysfs-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libutfcpp-dev
  libimgui-dev libtweeny-dev libfontconfig-dev fonts-noto-cjk
  libzip-dev libvorbis-dev librsvg2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  g++-mingw-w64-x86-64-posix
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
