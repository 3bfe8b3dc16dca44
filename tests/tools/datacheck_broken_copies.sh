#!/bin/sh
# datacheck over per-user copies the game cannot use: each is named, the exit status is 1, and
# neither the copy nor a link's target is touched.
#   datacheck_broken_copies.sh DATACHECK ASSETS
program=$1
assets=$2
failures=0
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT

check() {  # check TEXT...: the last run's output holds every text
  for text in "$@"; do
    if ! grep -qF -- "$text" "$user/out"; then
      echo "FAIL: no \"$text\" in:"
      head -c 2000 "$user/out"
      failures=$((failures + 1))
    fi
  done
}

mkdir -p "$user/JSON/cn" "$user/JSON/en"
printf '[{"uniqueID":"W1",\n  "WarrHP": 1e400}]' >"$user/JSON/cn/warr2.json"
"$program" --user "$user" "$assets" >"$user/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status for a number too large, wanted 1"; failures=$((failures + 1)); }
check 'cn/warr2.json: row "W1": key "WarrHP": not well-formed JSON: line 2, column 13: number overflow' \
      "$user/JSON/cn/warr2.json: line 2, column 13"
rm "$user/JSON/cn/warr2.json"

cp "$assets/JSON/en/operalist.json" "$user/operalist-mine.json"
ln -s "$user/operalist-mine.json" "$user/JSON/en/operalist.json"
"$program" --user "$user" "$assets" >"$user/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status for a linked copy, wanted 1"; failures=$((failures + 1)); }
check "en/operalist.json: cannot be read: the per-user JSON/en/operalist.json is a symbolic link"
[ -L "$user/JSON/en/operalist.json" ] || { echo "FAIL: the link was moved"; failures=$((failures + 1)); }
cmp -s "$user/operalist-mine.json" "$assets/JSON/en/operalist.json" || { echo "FAIL: the link's target changed"; failures=$((failures + 1)); }
exit $failures
