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
# Quiet when the demo is up to date: the build's lines show only for what it
# builds, not for the resource and meta-object checks that run every time.
(cd "$root" && cmake --preset default >/dev/null &&
  cmake --build --preset default --target ostrel-demo -j"${OSTREL_JOBS:-$(nproc)}" |
  { grep -vE "Automatic (MOC|RCC|UIC) for |^ninja: no work to do" || true; })
exec "$root/build/demo/ostrel-demo" "$@"
