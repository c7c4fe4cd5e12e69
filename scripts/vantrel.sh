#!/usr/bin/env bash
# Sets up a Debian 12 machine for Vantrel, builds it, and then either starts
# the program (run) or runs every test (test).
#   scripts/vantrel.sh run  [program arguments...]
#   scripts/vantrel.sh test [ctest arguments...]
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-run}"
shift || true

packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
    libssl-dev openssl libtirpc-dev libnfs-dev ca-certificates
    rpcsvc-proto libnfs-utils
    libfuse3-dev fuse3
    fonts-dejavu-core xvfb xauth
    clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${VANTREL_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
    run)
        exec "$build/src/vantrel" "$@"
        ;;
    test)
        # Each fuzz target for a bounded time (VANTREL_FUZZ_SECONDS, default 20),
        # then the unit tests, whose summary closes the output.
        fuzz/run.sh "$build-fuzz"
        cd "$build"
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
