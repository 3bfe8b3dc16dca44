/*
 * Looks up a core kind's owned copy and its table row, and writes texts and shown flags for the
 * core rows, turning a missing entry into null so that callers have one check to make.
 */
#include "game/run/cores/CoreRowText.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/hud/HudText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"

namespace core_rows {

// A kind that was never owned and a kind whose copy list has run empty both give null. The pointer
// does not own the copy, so it must not outlive the entry in GameCoreHaveDic.
GameCoreEffectInst* FirstCopy(CoreEffectEnum kind) {
  auto* copies = BaseData::GameCoreHaveDic.Find(kind);
  return copies && !copies->empty() ? copies->front().get() : nullptr;
}

const GameCoreEffectBaseItem* TableRow(CoreEffectEnum kind, const char* who) {
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
  if (row && *row) return row->get();
  engine::Log::Warningf("{}: core {} has no row in the core table; the row is left blank", who, EnumToString(kind));
  return nullptr;
}

void SetText(const engine::Handle<engine::UiText>& text, std::string value) { hud_text::Set(text, std::move(value)); }

void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace core_rows
