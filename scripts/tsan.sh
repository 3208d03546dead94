#!/usr/bin/env bash
# Builds the project with ThreadSanitizer in build-tsan/ and runs the suites
# whose code runs on several threads: the query layer and the work-state
# reader, the simulator and the host libraries behind it, and the pages that
# fetch on the thread pool. Qt itself is not instrumented; what it does inside
# its own libraries is suppressed (scripts/tsan.supp), nothing of ours is.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh clang libclang-rt-14-dev
# The "tsan" preset: clang, OSTREL_TSAN, build-tsan/; its tests are those
# labelled "threads", with scripts/tsan.supp.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "${OSTREL_JOBS:-$(nproc)}"
ctest --preset tsan -j "${OSTREL_JOBS:-$(nproc)}"
