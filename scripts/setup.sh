#!/usr/bin/env bash
# Installs what is missing, builds Hexpop, then either starts the game ("run")
# or builds and runs every test ("test"), including the sanitizer build.
set -euo pipefail

mode=${1:-run}
shift || true
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libarchive-dev libpugixml-dev
    libcairo2-dev libvorbis-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libbackward-cpp-dev libdw-dev
)
# What only the tests and benchmarks need: bench_window_cost starts its own
# virtual X display.
if [ "$mode" = test ]; then
    packages+=(xvfb)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 4)

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs" "${@:2}"
}

case "$mode" in
run)
    # Only the game and its content: the tests and benchmarks wait for "test".
    build dev --target hexpop
    exec ./build/dev/hexpop "$@"
    ;;
test)
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    build ci
    ctest --preset ci
    build asan
    ctest --preset asan
    ;;
*)
    echo "usage: $0 run|test [game options]" >&2
    exit 2
    ;;
esac
