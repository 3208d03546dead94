#!/usr/bin/env bash
# Installs what is missing, builds the demo and runs it. Arguments go to
# ostrel-demo, for example:
#   bash scripts/demo.sh                              # the 28-port PoE switch
#   bash scripts/demo.sh --profile controller-ac --tabs --page 12
#   bash scripts/demo.sh --screenshot status.png      # a picture of the dialog
#   bash scripts/demo.sh --gallery gallery            # every device, page and form
# The demo runs in the caller's folder: relative paths, and the picture that
# the first form writes without a display, are taken from there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
# Quiet when the demo is up to date: the build runs, and prints its lines,
# only when the build tool's dry run finds work to do.
(cd "$root" && cmake --preset default >/dev/null &&
  if ! cmake --build --preset default --target ostrel-demo -- -n 2>/dev/null | grep -q "no work to do"; then
    cmake --build --preset default --target ostrel-demo -j"${OSTREL_JOBS:-$(nproc)}"
  fi)
exec "$root/build/demo/ostrel-demo" "$@"
