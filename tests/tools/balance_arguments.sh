#!/bin/sh
# balance_estimate on bad arguments: a usage error and exit status 2, never an abort.
#   balance_arguments.sh BALANCE_ESTIMATE ASSETS
program=$1
assets=$2
failures=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

expect() {  # expect STATUS TEXT ARGS...
  status=$1
  text=$2
  shift 2
  "$program" "$@" >"$out" 2>&1
  got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" "$out"; then
    echo "FAIL: $* gave $got (wanted $status with \"$text\"):"
    head -c 400 "$out"
    failures=$((failures + 1))
  fi
}

expect 2 "--difficulty: Value 99 not in range 0 to 10" --difficulty 99 "$assets"
expect 2 "--difficulty: Value -5 not in range 0 to 10" --difficulty -5 "$assets"
expect 2 "--difficulty" --difficulty hard "$assets"
expect 2 "--runs" --runs 0 "$assets"
expect 2 "--kit" --kit huge "$assets"
expect 2 "The following argument was not expected: --unknown" --unknown "$assets"
expect 2 '"NOPE" is no lead card' --lead NOPE "$assets"
expect 2 '"NE0004-T" is no lead card' --lead NE0004-T "$assets"  # a tanker
expect 0 "--difficulty" --help
expect 0 "NE0001-N   d0  bare" --lead NE0001-N --difficulty 0 --kit bare --runs 1 --summary "$assets"
exit $failures
