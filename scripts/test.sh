#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, through
# the presets of CMakePresets.json (which also carry the sanitizers'
# settings, for the build as for the tests).
usage() {
  cat <<'EOF'
usage: scripts/test.sh [--sanitize|--fuzz]
  (none)      preset "default": regular build in build/, every test
  --sanitize  preset "asan": AddressSanitizer, UndefinedBehaviorSanitizer and
              leak checking in build-asan/, every test
  --fuzz      preset "fuzz": builds the libFuzzer targets with clang in
              build-fuzz/ (scripts/fuzz.sh runs them)
OSTREL_JOBS=N sets the number of build and test jobs (default: one per core).
OSTREL_WERROR=ON|OFF turns warnings into errors (.ci/run sets ON); unset, the
build folder keeps what it was configured with (OFF at first).
EOF
}
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
case "${1:-}" in
  --sanitize) preset=asan ;;
  --fuzz) preset=fuzz ;;
  -h|--help) usage; exit 0 ;;
  "") ;;
  *) usage >&2; exit 2 ;;
esac

if [ "$preset" = fuzz ]; then
  bash scripts/setup.sh clang libclang-rt-14-dev
else
  bash scripts/setup.sh
fi
jobs=${OSTREL_JOBS:-$(nproc)}
cmake --preset "$preset" ${OSTREL_WERROR:+"-DOSTREL_WERROR=$OSTREL_WERROR"} >/dev/null
cmake --build --preset "$preset" -j "$jobs"
if [ "$preset" != fuzz ]; then
  ctest --preset "$preset" -j "$jobs"
fi
