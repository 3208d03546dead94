#!/usr/bin/env bash
# Installs what is missing, builds the demo and runs it. Arguments go to
# ostrel-demo, for example:
#   bash scripts/demo.sh                              # the 28-port PoE switch
#   bash scripts/demo.sh --profile controller-ac --tabs --page 12
#   bash scripts/demo.sh --screenshot status.png      # a picture of the dialog
#   bash scripts/demo.sh --gallery gallery            # every device, page and form
# Without a display the first form writes a picture to the current folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target ostrel-demo -j"${OSTREL_JOBS:-$(nproc)}"
exec ./build/demo/ostrel-demo "$@"
