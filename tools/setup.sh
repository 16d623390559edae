#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game (run) or runs every test (test).
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KORVANTA_BUILD:-$here/build}

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev
          libbenchmark-dev kdegames-card-data-kf5 fonts-tlwg-loma fonts-tlwg-kinnari
          fonts-tlwg-umpush fonts-dejavu-core libgl-dev xvfb xauth openbox x11-utils)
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
    # Every test in its own process, then each test binary once as one whole process (a test
    # must leave nothing behind that fails a later one), then the windows' places on an X
    # display under a real window manager (Xvfb and openbox), bounded in time: that run fails
    # unless their tests ran (KORVANTA_WINDOW_MANAGER_TESTS=required), not only when one fails.
    run_tests() {
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
        timeout 600 ./tests/model_tests --gtest_brief=1
        QT_QPA_PLATFORM=offscreen timeout 600 ./tests/app_tests --gtest_brief=1
        timeout 300 xvfb-run -a -s '-screen 0 1280x1024x24' \
            bash "$here/tools/with-openbox.sh" \
            env QT_QPA_PLATFORM=xcb KORVANTA_WINDOW_MANAGER_TESTS=required \
            ./tests/app_tests --gtest_filter='UnderAWindowManager.*' --gtest_brief=1
    }
    cd "$build"
    run_tests
    # The Release optimiser warns where the everyday build does not, and warnings are errors:
    # every test is built and run there too.
    release=${KORVANTA_RELEASE_BUILD:-$here/build-release}
    cmake -S "$here" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$release" --parallel
    cd "$release"
    run_tests
    ;;
*)
    echo "usage: tools/setup.sh [run|test]" >&2
    exit 2
    ;;
esac
