#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, then builds and runs the
# consumer program of tests/package/consumer against it: once with CMake
# (find_package(Ostrel), Ostrel::ostrel), once with pkg-config. The prefix
# has a space in its path, as a user's folder may.
usage() {
  cat <<'EOF'
usage: scripts/package-check.sh [BUILD-DIR]
  installs BUILD-DIR (default: build, which must be built) into a temporary
  prefix and builds and runs the consumer program against the installed copy,
  with CMake and with pkg-config; the prefix is removed afterwards.
EOF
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
work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel package.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/install prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
echo "package: installed into $prefix"

cmake -S tests/package/consumer -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer"
QT_QPA_PLATFORM=offscreen "$work/consumer/ostrel-consumer"

pcdir=$(dirname "$(find "$prefix" -name ostrel.pc -print -quit)")
# The consumer hosts a simulated device, so it takes the stand-in host's
# file, which requires the library's. pkg-config escapes the blanks inside a
# path; xargs takes its words apart the way a shell would.
mapfile -t flags < <(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs ostrel-host | xargs printf '%s\n')
c++ -std=c++17 tests/package/consumer/main.cpp -o "$work/ostrel-consumer-pc" "${flags[@]}"
LD_LIBRARY_PATH="$(dirname "$pcdir")" QT_QPA_PLATFORM=offscreen "$work/ostrel-consumer-pc"

# The installed demo finds the installed profiles by itself.
env -u OSTREL_DEVICE_PROFILE_DIR QT_QPA_PLATFORM=offscreen "$prefix/bin/ostrel-demo" --list-profiles | grep -q switch-28-poe.json
echo "package: the consumer builds and runs against the installed copy"
