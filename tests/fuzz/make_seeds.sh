#!/usr/bin/env bash
# Derives the fuzz targets' seed inputs from the shipped data and the test fixtures into OUT/<target>/
# (made afresh each time; the small hand-made seeds in tests/fuzz/seeds are replayed beside them).
#   tests/fuzz/make_seeds.sh OUT
set -euo pipefail
out=${1:?usage: make_seeds.sh OUT}
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$root/assets/JSON
mark=$'\n--overlay--\n'
rm -rf "$out"
mkdir -p "$out"

put() {  # target name source...
  local target=$1 name=$2
  shift 2
  mkdir -p "$out/$target"
  cat "$@" >"$out/$target/$name"
}

table() {  # target base-file [overlay-file]
  local target=$1 base=$2 overlay=${3:-}
  if [ -n "$overlay" ]; then
    mkdir -p "$out/$target"
    { cat "$data/$base"; printf '%s' "$mark"; cat "$data/$overlay"; } >"$out/$target/shipped"
    { cat "$data/$base"; printf '%s' "$mark"; } >"$out/$target/no-overlay"
  else
    put "$target" shipped "$data/$base"
  fi
}

table table_languages languageText.json
table table_monster cn/RoundMonster3.json en/RoundMonster3.json
table table_baike cn/baike.json en/baike.json
table table_song cn/song.json
table table_groudlevel base/groudlevel.json
table table_effect_skill cn/effectSkill.json en/effectSkill.json
table table_core_effect cn/corePart.json en/corePart.json
table table_game_buff cn/gamebuff.json en/gamebuff.json
table table_opera cn/operalist.json en/operalist.json
table table_ne_item cn/NeItem.json en/NeItem.json
table table_chorus_blocking cn/ChorusBlockingItem.json en/ChorusBlockingItem.json
table table_capable cn/GameCapable.json en/GameCapable.json
table table_monster_ability cn/MonsterAbility.json en/MonsterAbility.json
table table_warr cn/warr2.json en/warr2.json
table table_basedata base/basedata.json

# Scenes, templates and skeletons: the shipped ones and the fixtures of the engine's tests.
i=0
for f in "$root"/assets/scenes/*.json "$root"/tests/data/*/scenes/*.json; do
  [ -f "$f" ] && put scene "$((i++))-$(basename "$f")" "$f"
done
i=0
while IFS= read -r f; do put template "$((i++))-$(basename "$f")" "$f"; done \
  < <(find "$root/assets" "$root/tests/data" -path '*/Prefabs/*' -name '*.json' | sort)
i=0
while IFS= read -r f; do put skeleton "$((i++))-$(basename "$f")" "$f"; done \
  < <(find "$root/assets" "$root/tests/data" -path '*/Skeleton/*' -name '*.json' | sort)
