#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, then builds and runs the
# consumer program of tests/package/consumer against it: once with CMake
# (find_package(Ostrel), Ostrel::ostrel), once with pkg-config. Then builds
# the library alone (no tests, benchmarks or demo) with a multi-configuration
# generator, in its Release configuration, installs that too and builds and
# runs the consumer against it. The prefixes have a space in their path, as a
# user's folder may.
usage() {
  cat <<'EOF_USAGE'
usage: scripts/package-check.sh [BUILD-DIR]
  installs BUILD-DIR (default: build, which must be built) into a temporary
  prefix and builds and runs the consumer program against the installed copy,
  with CMake and with pkg-config; then configures the library alone with
  "Ninja Multi-Config" in build-multi/, builds and installs its Release
  configuration and builds and runs the consumer against that copy. The
  prefixes are removed afterwards.
OSTREL_JOBS=N sets the number of build jobs (default: one per core).
OSTREL_WERROR=ON|OFF is passed on to the library's configuration.
EOF_USAGE
}
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
esac

build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "package: $build is not a build folder" >&2
  usage >&2
  exit 2
fi
jobs=${OSTREL_JOBS:-$(nproc)}
work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Builds the consumer against the copy installed in $1, in the folder $2 (its
# build also makes and runs the pkg-config variant), and runs it.
consume() {
  cmake -S tests/package/consumer -B "$2" -G Ninja -DCMAKE_PREFIX_PATH="$1" >/dev/null
  cmake --build "$2" -j "$jobs"
  QT_QPA_PLATFORM=offscreen "$2/ostrel-consumer"
}

prefix="$work/install prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "package: installed $build into $prefix"
consume "$prefix" "$work/consumer"

pcdir=$(dirname "$(find "$prefix" -name ostrel.pc -print -quit)")
# The consumer hosts a simulated device, so it takes the stand-in host's
# file, which requires the library's. pkg-config escapes the blanks inside a
# path; xargs takes its words apart the way a shell would.
mapfile -t flags < <(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs ostrel-host | xargs printf '%s\n')
c++ -std=c++17 tests/package/consumer/main.cpp tests/package/consumer/DialogCheck.cpp \
  -o "$work/ostrel-consumer-pc" "${flags[@]}"
LD_LIBRARY_PATH="$(dirname "$pcdir")" QT_QPA_PLATFORM=offscreen "$work/ostrel-consumer-pc"

# The installed demo finds the installed profiles by itself.
env -u OSTREL_DEVICE_PROFILE_DIR QT_QPA_PLATFORM=offscreen "$prefix/bin/ostrel-demo" --list-profiles | grep -q switch-28-poe.json
echo "package: the consumer builds and runs against the installed copy of $build"

# The library alone, as a host builds it with a multi-configuration generator
# (one folder of generated headers per configuration).
multi=build-multi
cmake -S . -B "$multi" -G "Ninja Multi-Config" \
  -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=OFF -DOSTREL_BUILD_DEMO=OFF \
  ${OSTREL_WERROR:+"-DOSTREL_WERROR=$OSTREL_WERROR"} >/dev/null
cmake --build "$multi" --config Release -j "$jobs"
multi_prefix="$work/multi-config prefix"
cmake --install "$multi" --config Release --prefix "$multi_prefix" >/dev/null
echo "package: installed the Release configuration of $multi into $multi_prefix"
consume "$multi_prefix" "$work/multi-config consumer"
echo "package: the consumer builds and runs against the installed copy of the library alone"
