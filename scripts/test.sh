#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, through
# the presets of CMakePresets.json.
#   scripts/test.sh             preset "default": regular build in build/
#   scripts/test.sh --sanitize  preset "asan": AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   scripts/test.sh --fuzz      preset "fuzz": the libFuzzer targets with clang in build-fuzz/
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

preset=default
case "${1:-}" in
  --sanitize)
    preset=asan
    # Also for the programs that run during the build (the picture generator).
    # Leaks are checked; scripts/lsan.supp names Qt's and fontconfig's
    # start-up allocations, which its suppressions only match in full stacks.
    export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=1:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  --fuzz) preset=fuzz ;;
  "") ;;
  *) echo "usage: $0 [--sanitize|--fuzz]" >&2; exit 2 ;;
esac

jobs=${OSTREL_JOBS:-$(nproc)}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
