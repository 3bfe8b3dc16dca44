/*
 * Runs the show and hide cycle of one page by moving a linear progress between 0 and 1 and
 * deriving scale and opacity from it. Show and Hide set the direction; an animated request hands
 * the view to the world's ViewPack, which calls Step until it returns false, while an unanimated
 * one settles at once. Begin must run before either touches the state, since it takes over what
 * the scene set up.
 */
#include "engine/view/View.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/SceneError.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/view/ViewPack.h"

namespace engine {

const char* ViewStateName(ViewState state) {
  switch (state) {
    case ViewState::NotVisible: return "NotVisible";
    case ViewState::Showing: return "Showing";
    case ViewState::Visible: return "Visible";
    case ViewState::Hiding: return "Hiding";
  }
  return "?";
}

void View::SetAddress(std::string category, std::string name) {
  category_ = std::move(category);
  name_ = std::move(name);
}

ViewState View::State() const {
  if (touched_) return state_;
  return GetNode().ActiveSelf() ? ViewState::Visible : ViewState::NotVisible;
}

bool View::IsVisible() const {
  ViewState s = State();
  return s == ViewState::Visible || s == ViewState::Showing;
}

CanvasGroup& View::Group() {
  // Looked up on each call, so the view holds no pointer to a group that might be removed.
  if (CanvasGroup* group = GetNode().GetComponent<CanvasGroup>()) return *group;
  return *GetNode().AddComponent<CanvasGroup>();
}

void View::SetTakesInput(bool on) {
  CanvasGroup& group = Group();
  group.interactable = on;
  group.blocksRaycasts = on;
  group.blocksInput = on;
}

// The first request takes the state the scene gave the page.
void View::Begin() {
  if (touched_) return;
  state_ = State();
  progress_ = state_ == ViewState::Visible ? 1.0f : 0.0f;
  restScale_ = GetNode().LocalScale();
  touched_ = true;
}

void View::Show(bool animated) {
  Begin();
  // The node's scale is the page's own only at rest. Read in mid-animation, 0.85 would be taken as
  // full size and the page would shrink for good.
  if (state_ == ViewState::NotVisible || state_ == ViewState::Visible) restScale_ = GetNode().LocalScale();
  if (state_ != ViewState::Visible) {
    state_ = ViewState::Showing;
    if (animated) {
      // The look is set before the node is activated, so the page does not appear at full size
      // first. Progress is kept: a hide turned round at 0.6 needs only 0.4 of kShowSeconds, 0.1 s.
      Apply();
      ViewPack::Of(GetWorld()).Track(*this);
    } else {
      Settle();
    }
  }
  SetTakesInput(true);
  // Last: activating may wake the page's own components, which may already fill or even hide it.
  GetNode().SetActive(true);
}

void View::Hide(bool animated) {
  Begin();
  SetTakesInput(false);
  if (state_ == ViewState::NotVisible || state_ == ViewState::Visible) restScale_ = GetNode().LocalScale();
  if (state_ == ViewState::NotVisible) {
    // Already hidden, but the node may have been activated from elsewhere; settling puts it back
    // to inactive and transparent.
    Settle();
    return;
  }
  state_ = ViewState::Hiding;
  if (animated) {
    Apply();
    ViewPack::Of(GetWorld()).Track(*this);
  } else {
    Settle();
  }
}

bool View::Step(float dt) {
  if (state_ == ViewState::Showing) {
    progress_ += dt / kShowSeconds;
    if (progress_ >= 1) {
      Settle();
      return false;
    }
  } else if (state_ == ViewState::Hiding) {
    progress_ -= dt / kHideSeconds;
    if (progress_ <= 0) {
      Settle();
      return false;
    }
  } else {
    // An unanimated request can settle a view the pack still tracks; false gets it dropped from
    // the list.
    return false;
  }
  Apply();
  return true;
}

// Ends the running animation at its goal.
void View::Settle() {
  if (state_ == ViewState::Showing) {
    state_ = ViewState::Visible;
    progress_ = 1;
  } else if (state_ == ViewState::Hiding) {
    state_ = ViewState::NotVisible;
    progress_ = 0;
  }
  GetNode().SetLocalScale(restScale_);
  Group().alpha = progress_;
  if (state_ == ViewState::NotVisible) GetNode().SetActive(false);
}

void View::Apply() {
  // Halfway, OutQuad gives 0.75, so opacity is 0.75 and the scale 0.85 + 0.15 * 0.75 = 0.9625 of
  // the page's own.
  float look = EaseValue(Ease::OutQuad, progress_);
  GetNode().SetLocalScale(restScale_ * (kHiddenScale + (1 - kHiddenScale) * look));
  Group().alpha = look;
}

void View::ReadProperties(const nlohmann::json& object, LoadContext&) {
  auto text = [&](const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw SceneError(fmt::format("View needs the key '{}'", key));
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
      throw SceneError(fmt::format("key '{}': expects a non-empty text, got {}", key, it->dump()));
    return it->get<std::string>();
  };
  // Unknown keys are refused, so a misspelt one stops the load instead of being ignored.
  for (auto it = object.begin(); it != object.end(); ++it)
    if (it.key() != "type" && it.key() != "category" && it.key() != "name")
      throw SceneError(fmt::format("key '{}' names no field of View", it.key()));
  SetAddress(text("category"), text("name"));
}

}  // namespace engine
