#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again: it only calls
# apt-get when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libfmt-dev libcli11-dev nlohmann-json3-dev libabsl-dev libmsgpack-cxx-dev libglm-dev
    libstb-dev fonts-dejavu-core fonts-dejavu-extra librsvg2-bin
    libsdl2-dev libasound2-dev xvfb xauth
    libbullet-dev librecast-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
