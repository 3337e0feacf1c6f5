#!/usr/bin/env bash
# Installs what is missing, builds Orvessa with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
ctest -j "$(nproc)" --output-on-failure
