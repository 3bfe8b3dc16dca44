#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/view/View.h"

namespace engine {

// The world's views: finds them by address, shows and hides them, and steps their animations on
// engine time once per frame (after the behaviours), whatever the game clock does. Views are found
// in the scene tree, inactive ones included, in tree order: that order is the pack's order. The
// animations are its own, so killing every tween leaves no page stuck half-way.
class ViewPack : public FrameSystem {
 public:
  explicit ViewPack(World& world) : world_(world) {}
  static ViewPack& Of(World& world) { return world.GetSystem<ViewPack>(); }
  static ViewPack& Current() { return Of(World::Current()); }

  // Every live view, in the pack's order.
  std::vector<View*> AllViews() const;
  // The views of one address; empty when none carries it.
  std::vector<View*> Views(std::string_view category, std::string_view name) const;
  // The views of one category, shown or not.
  std::vector<View*> CategoryViews(std::string_view category) const;

  // On every view of the address; nothing when none carries it.
  void Show(std::string_view category, std::string_view name, bool animated = true);
  void Hide(std::string_view category, std::string_view name, bool animated = true);
  void HideCategory(std::string_view category, bool animated = true);
  // True when a view of the address is visible or on its way there.
  bool IsVisible(std::string_view category, std::string_view name) const;

  int RunningCount() const;
  void StepFrame(const EngineTime& time) override;

 private:
  friend class View;
  void Track(View& view);
  template <class Keep>
  std::vector<View*> Collect(Keep keep) const;

  World& world_;
  std::vector<Handle<View>> running_;
};

}  // namespace engine
