#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class SkeletonAnimation;
class UiImage;
}  // namespace engine

namespace warrior_portrait {
// The still portrait "UI/warr/<skin>" for the skins that have one, else the skeleton
// "Skeleton/warrSke/<skin>/SkeletonData" played afresh; a skeleton that fails to load is logged and
// the still portrait shown in its place.
void Show(const std::string& skin, const engine::Handle<engine::UiImage>& still,
          const engine::Handle<engine::SkeletonAnimation>& skeleton);
// A skeleton only (the costume change): false, with a warning, when it cannot be loaded.
bool LoadSkeleton(const std::string& skin, const engine::Handle<engine::SkeletonAnimation>& skeleton);
}  // namespace warrior_portrait
