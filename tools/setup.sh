#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game (run) or runs every test (test).
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KORVANTA_BUILD:-$here/build}

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev
          libbenchmark-dev kdegames-card-data-kf5 fonts-tlwg-loma fonts-tlwg-kinnari
          fonts-tlwg-umpush libgl-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel

case "$mode" in
run)
    exec "$build/korvanta"
    ;;
test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    # The Release optimiser warns where the everyday build does not, and warnings are errors:
    # every test is built and run there too.
    release=${KORVANTA_RELEASE_BUILD:-$here/build-release}
    cmake -S "$here" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$release" --parallel
    cd "$release"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: tools/setup.sh [run|test]" >&2
    exit 2
    ;;
esac
