#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/view/ViewState.h"

namespace engine {

class CanvasGroup;

// A full-screen page, addressed by a category text and a name text (scene keys "category" and
// "name"). Its node is active from the start of a show and inactive once a hide has finished; a
// new request takes over from wherever the running one stands, so the last request wins.
// Animations run on engine time through the world's ViewPack, never on the game clock.
// It fades the page through the CanvasGroup on its node (adding one when the scene gave none): a
// page shown or showing takes the pointer over its rectangle, so nothing under it can be clicked; a
// page hiding or hidden lets everything through.
class View : public Component {
 public:
  static constexpr float kShowSeconds = 0.25f;
  static constexpr float kHideSeconds = 0.2f;
  // Scale of the page, relative to its own, when fully hidden.
  static constexpr float kHiddenScale = 0.85f;

  const std::string& Category() const { return category_; }
  const std::string& ViewName() const { return name_; }
  void SetAddress(std::string category, std::string name);
  bool Is(std::string_view category, std::string_view name) const {
    return category_ == category && name_ == name;
  }

  // Before the first request the state follows the node: active is visible, inactive is not.
  ViewState State() const;
  // Visible or on its way there.
  bool IsVisible() const;
  // 0 fully hidden, 1 fully shown (linear in time; the look is eased).
  float Progress() const { return progress_; }

  void Show(bool animated = true);
  void Hide(bool animated = true);

  // Moves the running animation on by dt engine seconds; false once the view is at rest.
  bool Step(float dt);

  // Both keys are required and must be non-empty texts.
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  friend class ViewPack;
  void Begin();
  void Settle();
  void Apply();
  CanvasGroup& Group();
  void SetTakesInput(bool on);

  std::string category_;
  std::string name_;
  bool touched_ = false;  // a request has set state_
  ViewState state_ = ViewState::NotVisible;
  float progress_ = 0;
  Vec3 restScale_{1, 1, 1};
  bool tracked_ = false;  // in the pack's list of running animations
};

}  // namespace engine
