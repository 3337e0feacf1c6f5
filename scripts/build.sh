#!/usr/bin/env bash
# Configures and builds Orvessa into ./build (all cores; ccache when present). With target
# names, builds only those (the start command builds the program and the company tool alone).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
