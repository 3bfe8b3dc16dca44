#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine
struct GameCoreEffectBaseItem;
struct GameCoreEffectInst;

// What the core page's rows share: the kind's first owned copy, its table row, a text and a shown flag.
namespace core_rows {
GameCoreEffectInst* FirstCopy(CoreEffectEnum kind);
// The table row; a kind without one warns once, naming the row class.
const GameCoreEffectBaseItem* TableRow(CoreEffectEnum kind, const char* who);
void SetText(const engine::Handle<engine::UiText>& text, std::string value);
void SetShown(const engine::Handle<engine::Node>& node, bool shown);
}  // namespace core_rows
