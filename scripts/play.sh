#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target opera-stage
exec build/release/src/app/opera-stage "$@"
