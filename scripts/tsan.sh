#!/usr/bin/env bash
# Builds the project with ThreadSanitizer in build-tsan/ and runs the suites
# whose code runs on several threads: the query layer and the work-state
# reader, the simulator and the host libraries behind it, and the pages that
# fetch on the thread pool. Qt itself is not instrumented; what it does inside
# its own libraries is suppressed (scripts/tsan.supp), nothing of ours is.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh clang libclang-rt-14-dev
build=build-tsan
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_TSAN=ON -DOSTREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -L threads
