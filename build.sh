#!/usr/bin/env bash
# Sets up, builds and runs the game or its tests on a Debian machine.
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test
#                     (a normal build, then one with AddressSanitizer and UBSan,
#                     then the threaded sound tests and the real window with
#                     ThreadSanitizer)
# The job counts come from the environment when set: CMAKE_BUILD_PARALLEL_LEVEL
# for the builds (Ninja's own count otherwise) and CTEST_PARALLEL_LEVEL for the
# test runs (one per core otherwise), e.g.
#   CMAKE_BUILD_PARALLEL_LEVEL=2 CTEST_PARALLEL_LEVEL=2 ./build.sh test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libvorbis-dev libogg-dev
          espeak-ng libgtest-dev libbenchmark-dev xvfb xdotool libx11-dev pulseaudio pulseaudio-utils
          xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils openbox weston)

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

configure_and_build() {   # folder, extra cmake options... [-- targets...]
  local dir=$1; shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=("$@")
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" > /dev/null
  ninja -C "$dir" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} "${targets[@]}"
}

jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
case "${1:-}" in
  run)
    install_missing
    # The game alone on a first build; a tree that `test` has built keeps its
    # tests, so that the quick loop of the README still finds them.
    if [ -f build/CMakeCache.txt ]; then configure_and_build build -- cybrant
    else configure_and_build build -DCYBRANT_TESTS=OFF; fi
    exec ./build/cybrant
    ;;
  test)
    install_missing
    configure_and_build build
    ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600
    configure_and_build build-sanitize -DCYBRANT_SANITIZE=ON
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
      ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --timeout 900 -E 'benchmarks_run|assetgen_is_deterministic'
    # The tests where the mixer, the sound device's thread and the loading
    # threads meet, and the real program in a window, under ThreadSanitizer.
    configure_and_build build-tsan -DCYBRANT_TSAN=ON -- cybrant_tests cybrant_sound_device_tests cybrant close_window listen_only
    TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
      ctest --test-dir build-tsan -j "$jobs" --output-on-failure --timeout 900 \
        -R '^(PlatformSound|SoundPool|Catalogue)\.|^sound_device_and_ogg$|^real_window_under_xvfb$|^sound_server_lost_and_frozen$'
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
