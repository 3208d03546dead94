#!/usr/bin/env bash
# Builds the project with ThreadSanitizer in build-tsan/ and runs the suites
# whose code runs on several threads: the query layer and the work-state
# reader, the simulator and the host libraries behind it, and the pages that
# fetch on the thread pool (CTest label "threads"), together with the probe
# that plants a race between a pool task and the GUI thread and must see it
# reported. Qt itself is not instrumented; scripts/tsan.supp says how its
# own doings are left out (tests/support/TsanQtFilter.cpp) and why.
usage() {
  cat <<'EOF2'
usage: scripts/tsan.sh
  preset "tsan": clang with ThreadSanitizer in build-tsan/; its environment
  (TSAN_OPTIONS with scripts/tsan.supp) is the preset's, for the build and
  the tests alike.
OSTREL_JOBS=N sets the number of build and test jobs (default: one per core).
OSTREL_WERROR=ON|OFF turns warnings into errors (.ci/run sets ON); unset, the
build folder keeps what it was configured with (OFF at first).
EOF2
}
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  "") ;;
  *) usage >&2; exit 2 ;;
esac

bash scripts/setup.sh clang libclang-rt-14-dev
jobs=${OSTREL_JOBS:-$(nproc)}
cmake --preset tsan ${OSTREL_WERROR:+"-DOSTREL_WERROR=$OSTREL_WERROR"} >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
