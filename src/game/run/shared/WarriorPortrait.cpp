/*
 * Chooses between a still image and a skeleton for a warrior's skin. Show hides both widgets and
 * then turns on at most one, using LoadSkeleton for the animated case and the still image when
 * that returns false.
 */
#include "game/run/shared/WarriorPortrait.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/state/BaseData.h"

namespace warrior_portrait {

bool LoadSkeleton(const std::string& skin, const engine::Handle<engine::SkeletonAnimation>& skeleton) {
  if (!skeleton) return false;
  skeleton->SetSkeletonData("Skeleton/warrSke/" + skin + "/SkeletonData");
  skeleton->ClearState();
  // An exception from Initialize ends here and becomes false, which Show takes as the signal to
  // switch to the still portrait.
  try {
    skeleton->Initialize(true);
  } catch (const std::exception& e) {
    engine::Log::Warningf("warrior skeleton {} could not be loaded ({}); showing the still portrait", skin, e.what());
    return false;
  }
  return true;
}

void Show(const std::string& skin, const engine::Handle<engine::UiImage>& still,
          const engine::Handle<engine::SkeletonAnimation>& skeleton) {
  if (still) still->GetNode().SetActive(false);
  if (skeleton) skeleton->GetNode().SetActive(false);
  const auto& stills = BaseData::GameTempWarrImageList;
  bool useStill = std::find(stills.begin(), stills.end(), skin) != stills.end();
  if (!useStill && skeleton) {
    skeleton->GetNode().SetActive(true);
    if (!LoadSkeleton(skin, skeleton)) {
      skeleton->GetNode().SetActive(false);
      useStill = true;
    }
  } else {
    useStill = true;
  }
  // A listed skin, an empty skeleton handle and a failed load all arrive here; without a still
  // widget nothing is shown.
  if (useStill && still) {
    still->SetSprite("UI/warr/" + skin);
    still->GetNode().SetActive(true);
  }
}

}  // namespace warrior_portrait
