#!/usr/bin/env bash
# Installs the Debian 12 packages Bowhold needs to build, test and run; skips installed ones.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl-dev libegl-dev
    libbullet-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
    libglm-dev libstb-dev libimgui-dev libcli11-dev libspdlog-dev fonts-dejavu-core
    xvfb xauth libgl1-mesa-dri libegl-mesa0
    clang-14 libclang-rt-14-dev lld python3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
