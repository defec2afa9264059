#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache clang-format
    libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libzxing-dev libmp3lame-dev
    fonts-dejavu-core fonts-nanum fonts-ipafont-gothic
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
    # libFuzzer for the fuzz programs; the install test validates the desktop entry and metadata
    clang libclang-rt-dev desktop-file-utils appstream
    # the zone database: the optimised suite runs under TZ=Asia/Seoul
    tzdata
    # GNU parallel runs the shards of a study in the sharding test
    parallel
    # LLVM's linker, the faster one for the test programs (the build falls back without it)
    lld
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
