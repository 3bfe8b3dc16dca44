#!/usr/bin/env bash
# Formatting check: every C++ file changed since the commit that added .clang-format must be as
# clang-format leaves it. Older files keep their layout until someone changes them.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "format check skipped: not a git checkout"
  exit 0
fi
if [ "$(git rev-parse --is-shallow-repository)" = "true" ]; then
  # A shallow history has no reliable commit that added .clang-format (its oldest commit seems to add
  # every file).
  echo "format check skipped: shallow history (fetch with --unshallow to run it)"
  exit 0
fi
base=$(git log --diff-filter=A --format=%H -- .clang-format | tail -1)
if [ -z "$base" ]; then
  echo "format check skipped: .clang-format is not committed"
  exit 0
fi
if ! command -v clang-format >/dev/null; then
  echo "format check: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base"..HEAD -- '*.h' '*.cpp')
if [ ${#files[@]} -eq 0 ]; then
  echo "format check: no C++ file changed since ${base:0:12}"
  exit 0
fi
echo "format check: ${#files[@]} C++ files changed since ${base:0:12}"
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format check failed: run clang-format -i on the files named above" >&2
  exit 1
fi
