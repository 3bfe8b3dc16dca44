#include "game/run/shared/CoreListControll.h"

#include "engine/ui/UiText.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

#include <string>

#include "engine/core/Node.h"
#include "game/run/shared/CoreReadyHaveItem.h"
#include "game/state/BaseData.h"

void CoreListControll::InitCoreList() {
  if (HaveCoreList) HaveCoreList->DestroyChildren();
  for (const CoreEffectEnum kind : BaseData::GameCoreHaveDic.Keys()) {
    engine::Node* row = HaveCoreItemPre.Instantiate(HaveCoreList.Get(), "core-" + EnumToString(kind));
    auto* item = row ? row->GetComponent<CoreReadyHaveItem>() : nullptr;
    if (!item) continue;
    item->CoreItem = kind;
    item->InitData(kind);
  }
}

void CoreListControll::Bind(engine::Binder<CoreListControll>& b) {
  b.Field("HaveCoreList", &CoreListControll::HaveCoreList)
      .Field("HaveCoreItemPre", &CoreListControll::HaveCoreItemPre)
      .Method("InitCoreList", &CoreListControll::InitCoreList);
}
