#!/usr/bin/env bash
# Builds and runs every test. With no argument: the debug build, then the sanitizer build.
# Name presets to run only those: scripts/test.sh debug
# OPERA_CTEST_EXCLUDE: a regular expression of test names to leave out (those CI runs and times apart).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(debug asan)
jobs=$(nproc)
status=0
for preset in "${presets[@]}"; do
  echo "=== ${preset}: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== ${preset}: tests"
  exclude=()
  [ -n "${OPERA_CTEST_EXCLUDE:-}" ] && exclude=(-E "$OPERA_CTEST_EXCLUDE")
  if ! ctest --preset "$preset" -j "$jobs" "${exclude[@]}"; then
    status=1
  fi
done
exit $status
