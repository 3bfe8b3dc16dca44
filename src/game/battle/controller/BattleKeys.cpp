#include "game/battle/controller/BattleKeys.h"

namespace {
BattleKeys::Source& Slot() {
  static BattleKeys::Source source;
  return source;
}
}  // namespace

BattleKeys BattleKeys::Read() { return Slot() ? Slot()() : BattleKeys{}; }
void BattleKeys::SetSource(Source source) { Slot() = std::move(source); }
