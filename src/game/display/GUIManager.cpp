/*
 * Forwards page requests and queries to the view pack of this object's world. Enum addresses
 * become text through the Text helpers while the String variants pass theirs unchanged, so both
 * kinds can reach the same view.
 */
#include "game/display/GUIManager.h"

#include "engine/core/Log.h"
#include "engine/view/ViewPack.h"

namespace {

// The member's spelling is the lookup key: UPCoreVIew becomes "UPCoreVIew", so renaming a member
// changes which views it finds.
std::string Text(GUIViewCategory category) { return EnumToString(category); }
std::string Text(GUIVieName name) { return EnumToString(name); }

}  // namespace

// Fetched anew on each call, so no pack pointer is held between calls.
engine::ViewPack& GUIManager::Pack() const { return engine::ViewPack::Of(GetWorld()); }

void GUIManager::ShowSingUIV(ViewCategory category, VieName name) { Pack().Show(Text(category), Text(name)); }

void GUIManager::HideSingUIV(ViewCategory category, VieName name) { Pack().Hide(Text(category), Text(name)); }

void GUIManager::ShowSingUIVAndPauseGame(ViewCategory category, VieName name) { ShowSingUIV(category, name); }

void GUIManager::ShowSingUIVString(const std::string& category, const std::string& name) {
  Pack().Show(category, name);
}

void GUIManager::HideSingUIVString(const std::string& category, const std::string& name) {
  Pack().Hide(category, name);
}

void GUIManager::HideViewCategory(ViewCategory category) { Pack().HideCategory(Text(category)); }

std::vector<engine::View*> GUIManager::GetView(ViewCategory category, VieName name) const {
  return Pack().Views(Text(category), Text(name));
}

std::vector<engine::View*> GUIManager::GetViewCategorys(ViewCategory category) const {
  return Pack().CategoryViews(Text(category));
}

bool GUIManager::IsViewShowing(ViewCategory category, VieName name) const {
  auto views = GetView(category, name);
  // The empty test must come first, as front() needs an element. An address with no views is
  // simply not showing.
  return !views.empty() && views.front()->State() == engine::ViewState::Showing;
}

bool GUIManager::IsViewHideing(const std::string& category, const std::string& name) const {
  auto views = Pack().Views(category, name);
  return !views.empty() && views.front()->State() == engine::ViewState::Hiding;
}

bool GUIManager::IsViewVisiblePage(ViewCategory category, VieName name) const {
  return Pack().IsVisible(Text(category), Text(name));
}

bool GUIManager::IsViewVisiblePageString(const std::string& category, const std::string& name) const {
  return Pack().IsVisible(category, name);
}

bool GUIManager::IsVCategoryShowing(ViewCategory category) const {
  for (engine::View* v : GetViewCategorys(category))
    if (v->State() == engine::ViewState::Showing) return true;
  return false;
}

bool GUIManager::IsCatwgoryVisible(ViewCategory category) const {
  for (engine::View* v : GetViewCategorys(category)) {
    // Asks for visibility rather than one phase, unlike IsVCategoryShowing. The loop stops at the
    // first hit, so a call logs at most one line.
    if (!v->IsVisible()) continue;
    engine::Log::Info(v->GetNode().Name() + "正处于打开状态");
    return true;
  }
  return false;
}

