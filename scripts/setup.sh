#!/usr/bin/env bash
# Installs the Debian packages that Ostrel needs to build, test and run its demo.
# Quiet when everything is already there; runs apt-get only for what is missing.
#   scripts/setup.sh [PACKAGE...]   also the named packages (clang for the fuzz
#                                   and thread-sanitizer runs)
set -euo pipefail
case "${1:-}" in
  -h|--help)
    echo "usage: scripts/setup.sh [PACKAGE...]"
    echo "  installs what the build, the tests and the demo need, and the named"
    echo "  Debian packages, with apt-get; quiet when all are installed"
    exit 0 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
  libcjson-dev libboost-dev libboost-thread-dev libboost-regex-dev rapidjson-dev liblog4cxx-dev
  libpugixml-dev python3
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# Further packages that one script needs (the fuzz and thread-sanitizer runs).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
