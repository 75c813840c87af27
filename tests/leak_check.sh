# Sourced by the real-program tests. In a sanitizer build the game's leak
# check stays on; the blocks that the system's libraries keep to the end of a
# run are left out by name (lsan.supp), so that a leak of the game's own still
# ends it with a status that fails the case.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0"
