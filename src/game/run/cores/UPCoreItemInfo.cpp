/*
 * Shows one owned core copy with its present and upgraded effect, and levels it up on request.
 * CoreItem must be set from code before InitCoreInfo, as it is not a bound field; without it both
 * actions do nothing. After a level-up the core page is rebuilt.
 */
#include "game/run/cores/UPCoreItemInfo.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/run/cores/CoreRowText.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectInst.h"

// Only the first two steps are checked against their numbers. Steps {0, 0} or an empty list are
// full, as no step reaches 1. Steps {1, -1} with numbers {3, 0} are full because the second is
// already at 0; with {3, 2} they are not.
bool UPCoreItemInfo::IsFullyUpgraded(const GameCoreEffectInst& copy) {
  const auto& up = copy.EffectUpNum;
  const auto& num = copy.EffectNum;
  if (std::none_of(up.begin(), up.end(), [](int step) { return step >= 1; })) return true;
  if (!up.empty() && up[0] < 0 && !num.empty() && num[0] == 0) return true;
  return up.size() > 1 && up[1] < 0 && num.size() > 1 && num[1] == 0;
}

void UPCoreItemInfo::InitCoreInfo() {
  if (!CoreItem) return;
  core_rows::SetText(CoreMinNameText, CoreItem->CoreMinName);
  core_rows::SetText(CoreNameText, CoreItem->CoreMinName);
  core_rows::SetText(CoreNameFromDesText, CoreItem->EffDes());
  core_rows::SetText(CoreNameToDesText, CoreItem->UPEffDes());
  // Energy decides only whether the button can be pressed (2 is enough, 1 is not); a full core
  // hides it whatever the energy.
  if (UpBtn) UpBtn->SetInteractable(BaseData::GameEneryNowNum > 1);
  const bool full = IsFullyUpgraded(*CoreItem);
  if (UpBtn) UpBtn->GetNode().SetActive(!full);
  if (FullUPBtn) FullUPBtn->GetNode().SetActive(full);
  core_rows::SetShown(UpToBox, !full);
}

void UPCoreItemInfo::ChooseThisUPCore() {
  if (!CoreItem) return;
  CoreItem->UpCoreLevel();
  if (CoreCtl) CoreCtl->InitCorePage();
}

void UPCoreItemInfo::Bind(engine::Binder<UPCoreItemInfo>& b) {
  b.Field("CoreCtl", &UPCoreItemInfo::CoreCtl)
      .Field("CoreMinNameText", &UPCoreItemInfo::CoreMinNameText)
      .Field("CoreNameText", &UPCoreItemInfo::CoreNameText)
      .Field("CoreNameFromDesText", &UPCoreItemInfo::CoreNameFromDesText)
      .Field("CoreNameToDesText", &UPCoreItemInfo::CoreNameToDesText)
      .Field("UpBtn", &UPCoreItemInfo::UpBtn)
      .Field("FullUPBtn", &UPCoreItemInfo::FullUPBtn)
      .Field("UpToBox", &UPCoreItemInfo::UpToBox)
      .Method("InitCoreInfo", &UPCoreItemInfo::InitCoreInfo)
      .Method("ChooseThisUPCore", &UPCoreItemInfo::ChooseThisUPCore);
}
