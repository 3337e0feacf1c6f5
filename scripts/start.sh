#!/usr/bin/env bash
# Installs what is missing, builds the program and the company tool (the tests are the test
# command's), places the sample company and starts the program with the options given
# (orvessa --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh orvessa orvessa-mkcompany
./build/src/tools/orvessa-mkcompany --sample
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Orvessa runs in a virtual X server (xvfb-run) and is not visible here."
  echo "Stop it with Ctrl+C, or from another terminal: pkill -x orvessa"
  exec xvfb-run -a -s "-screen 0 1366x768x24" ./build/src/orvessa "$@"
fi
exec ./build/src/orvessa "$@"
