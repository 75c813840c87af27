#!/usr/bin/env bash
# Sets up, builds and runs the game or its tests on a Debian machine.
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test
#                     (a normal build, then one with AddressSanitizer and UBSan)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libvorbis-dev libogg-dev
          espeak-ng libgtest-dev libbenchmark-dev xvfb xdotool libx11-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure_and_build() {   # folder, extra cmake options...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
  ninja -C "$dir"
}

jobs=$(nproc)
case "${1:-}" in
  run)
    install_missing
    configure_and_build build -DCYBRANT_TESTS=OFF
    exec ./build/cybrant
    ;;
  test)
    install_missing
    configure_and_build build
    ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600
    configure_and_build build-sanitize -DCYBRANT_SANITIZE=ON
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --timeout 900 -E 'benchmarks_run|assetgen_is_deterministic'
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
