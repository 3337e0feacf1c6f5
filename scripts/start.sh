#!/usr/bin/env bash
# Installs what is missing, builds Orvessa, places the sample company and starts the program
# with the options given (orvessa --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
./build/src/tools/orvessa-mkcompany --sample
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/src/orvessa "$@"
fi
exec ./build/src/orvessa "$@"
