/*
 * Finds pages by walking the scene tree and steps those with a running animation. No index of
 * views is kept, so each lookup sees the tree as it is at that moment. The running list holds
 * handles, and each view's tracked_ flag mirrors its place in that list, so the two must change
 * together.
 */
#include "engine/view/ViewPack.h"

namespace engine {

template <class Keep>
std::vector<View*> ViewPack::Collect(Keep keep) const {
  std::vector<View*> out;
  // The true argument takes in inactive nodes; without it a hidden page could not be found to be
  // shown.
  for (Node* top : world_.RootNodes())
    for (View* v : top->GetComponentsInChildren<View>(true))
      if (keep(*v)) out.push_back(v);
  return out;
}

std::vector<View*> ViewPack::AllViews() const {
  return Collect([](const View&) { return true; });
}

std::vector<View*> ViewPack::Views(std::string_view category, std::string_view name) const {
  return Collect([&](const View& v) { return v.Is(category, name); });
}

std::vector<View*> ViewPack::CategoryViews(std::string_view category) const {
  return Collect([&](const View& v) { return v.Category() == category; });
}

// Handles, not pointers: showing one page may wake components that destroy another.
void ViewPack::Show(std::string_view category, std::string_view name, bool animated) {
  std::vector<Handle<View>> views;
  for (View* v : Views(category, name)) views.emplace_back(v);
  for (auto& view : views)
    if (view) view->Show(animated);
}

void ViewPack::Hide(std::string_view category, std::string_view name, bool animated) {
  std::vector<Handle<View>> views;
  for (View* v : Views(category, name)) views.emplace_back(v);
  for (auto& view : views)
    if (view) view->Hide(animated);
}

void ViewPack::HideCategory(std::string_view category, bool animated) {
  std::vector<Handle<View>> views;
  for (View* v : CategoryViews(category)) views.emplace_back(v);
  for (auto& view : views)
    if (view) view->Hide(animated);
}

bool ViewPack::IsVisible(std::string_view category, std::string_view name) const {
  for (View* v : Views(category, name))
    if (v->IsVisible()) return true;
  return false;
}

int ViewPack::RunningCount() const {
  int n = 0;
  // Handles of destroyed views stay in the list until the next StepFrame, so only valid ones are
  // counted.
  for (const auto& v : running_) n += v.Valid();
  return n;
}

void ViewPack::Track(View& view) {
  // A second entry would step the view twice a frame and run its animation at double speed.
  if (view.tracked_) return;
  view.tracked_ = true;
  running_.emplace_back(&view);
}

void ViewPack::StepFrame(const EngineTime& time) {
  // A step may start other views (a page that opens the next one): they join the fresh list.
  std::vector<Handle<View>> stepping;
  stepping.swap(running_);
  for (auto& handle : stepping) {
    View* view = handle.Get();
    // A view destroyed since it was tracked is dropped simply by not being added again.
    if (!view) continue;
    if (view->Step(time.dt)) {
      running_.push_back(handle);
    } else {
      view->tracked_ = false;
    }
  }
}

}  // namespace engine
