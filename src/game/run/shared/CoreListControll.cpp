/*
 * Rebuilds the list of owned cores from BaseData::GameCoreHaveDic. The old rows are destroyed
 * first, so InitCoreList can be called again without doubling them.
 */
#include "game/run/shared/CoreListControll.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/shared/CoreReadyHaveItem.h"
#include "game/state/BaseData.h"

void CoreListControll::InitCoreList() {
  if (!HaveCoreList) {
    engine::Log::Warning("CoreListControll: no HaveCoreList; the owned cores are not listed");
    return;
  }
  HaveCoreList->DestroyChildren();
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
    // A kind may be present with no copies left; it gets no row.
    if (copies.empty()) continue;
    engine::Node* made = HaveCoreItemPre.Instantiate(HaveCoreList.Get(), "core-" + EnumToString(kind));
    // If the template yields no node or no row component, that kind is left unfilled and the loop
    // goes on.
    if (auto* row = made ? made->GetComponent<CoreReadyHaveItem>() : nullptr) row->InitData(kind);
  }
}

void CoreListControll::Bind(engine::Binder<CoreListControll>& b) {
  b.Field("HaveCoreList", &CoreListControll::HaveCoreList).Field("HaveCoreItemPre", &CoreListControll::HaveCoreItemPre);
}
