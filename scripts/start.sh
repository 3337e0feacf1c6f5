#!/usr/bin/env bash
# Installs what is missing, builds the program and the company tool (the tests are the test
# command's), checks the options given (orvessa --help lists them), places the sample company
# and starts the program with those options.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh orvessa orvessa-mkcompany
# The options are checked before anything is placed or printed: a start they refuse ends with
# its message and status 2 alone, and --help prints the usage alone.
usage=$(./build/src/orvessa --check-options "$@") || exit $?
if [ -n "$usage" ]; then
  printf '%s\n' "$usage"
  exit 0
fi
./build/src/tools/orvessa-mkcompany --sample
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/orvessa "$@"
fi

# No display: the program runs in a virtual X server nobody sees, so it is told to show no box
# that would wait for an answer (a wrong option ends the start with its text here instead).
echo "No display found: Orvessa runs in a virtual X server (xvfb-run) and is not visible here."
pidfile=$(mktemp)
trap 'rm -f "$pidfile"' EXIT
ORVESSA_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1366x768x24" \
  sh -c 'echo $$ >"$1"; shift; exec "$@"' orvessa-start "$pidfile" ./build/src/orvessa "$@" &
runner=$!
while [ ! -s "$pidfile" ] && kill -0 "$runner" 2>/dev/null; do sleep 0.1; done
pid=$(cat "$pidfile")
# A job started in the background ignores Ctrl+C: the script passes it on to this copy alone.
if [ -n "$pid" ]; then
  trap 'kill "$pid" 2>/dev/null || true' INT TERM
  if kill -0 "$pid" 2>/dev/null; then
    echo "Orvessa runs as process $pid. Stop it with Ctrl+C, or from another terminal: kill $pid"
  fi
fi
status=0
while :; do
  wait "$runner" && status=0 || status=$?
  # Ctrl+C ends the wait (status above 128) while the program is still ending: wait again.
  if [ "$status" -le 128 ] || ! kill -0 "$runner" 2>/dev/null; then break; fi
done
exit "$status"
