/*
 * Collects the size-to-content components below a node as handles, and later fits and lays out the
 * ones that still exist. Holding handles instead of raw pointers lets a caller keep the list
 * across frames.
 */
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"
#include "game/data/GameUtilTools.h"

std::vector<engine::Handle<engine::ContentSizeFitter>> _GameUtilTools::GetContentSizeFitters(const engine::Node& parent) {
  std::vector<engine::Handle<engine::ContentSizeFitter>> fitters;
  for (engine::ContentSizeFitter* fitter : parent.GetComponentsInChildren<engine::ContentSizeFitter>())
    fitters.emplace_back(fitter);
  return fitters;
}

void _GameUtilTools::RefreshContent(const std::vector<engine::Handle<engine::ContentSizeFitter>>& fitters) {
  for (const auto& handle : fitters) {
    engine::ContentSizeFitter* fitter = handle.Get();
    if (!fitter || !fitter->HasNode()) continue;
    engine::Node& node = fitter->GetNode();
    // Text sizes need the world's fonts when there are any; headless they fall back to metrics.
    engine::DrawResources* resources = engine::UiSystem::Of(node.GetWorld()).Resources();
    // Fitting comes before the rebuild, so that the forced layout works from the new size and not
    // the old one.
    fitter->Fit(resources);
    engine::LayoutRebuilder::ForceRebuild(node, resources);
  }
}
