#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, then builds and runs the
# consumer program of tests/package/consumer against it: once with CMake
# (find_package(Ostrel), Ostrel::ostrel), once with pkg-config.
#   scripts/package-check.sh [build-dir]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
echo "package: installed into $prefix"

cmake -S tests/package/consumer -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer"
QT_QPA_PLATFORM=offscreen "$work/consumer/ostrel-consumer"

pcdir=$(dirname "$(find "$prefix" -name ostrel.pc -print -quit)")
flags=$(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs ostrel)
# shellcheck disable=SC2086
c++ -std=c++17 -fPIC tests/package/consumer/main.cpp -o "$work/ostrel-consumer-pc" $flags
LD_LIBRARY_PATH="$(dirname "$pcdir")" QT_QPA_PLATFORM=offscreen "$work/ostrel-consumer-pc"

# The installed demo finds the installed profiles by itself.
env -u OSTREL_DEVICE_PROFILE_DIR QT_QPA_PLATFORM=offscreen "$prefix/bin/ostrel-demo" --list-profiles | grep -q switch-28-poe.json
echo "package: the consumer builds and runs against the installed copy"
