#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/view/View.h"
#include "engine/ui/Canvas.h"
#include "engine/view/ViewPack.h"
#include "engine/view/ViewTypes.h"

namespace viewtest {

constexpr float kFrame = 1.0f / 60;

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterViewTypes();
    world = std::make_unique<engine::World>();
  }
  void TearDown() override { world.reset(); }

  // A page node with its group and view; hidden pages start inactive, as in the scenes.
  engine::View* MakeView(const std::string& node, const std::string& category, const std::string& name,
                         bool visible, engine::Node* parent = nullptr) {
    engine::Node* n = world->CreateNode(node, parent);
    n->SetLocalScale({2, 2, 1});
    n->AddComponent<engine::CanvasGroup>();
    auto* v = n->AddComponent<engine::View>();
    v->SetAddress(category, name);
    n->SetActive(visible);
    return v;
  }
  static engine::CanvasGroup& GroupOf(engine::View* v) { return *v->GetNode().GetComponent<engine::CanvasGroup>(); }
  engine::ViewPack& Pack() { return engine::ViewPack::Of(*world); }
  // Frames until every animation is done, with a bound so a stuck view fails instead of hanging.
  int RunUntilSettled(int maxFrames = 600) {
    for (int i = 1; i <= maxFrames; ++i) {
      world->Step(kFrame);
      if (Pack().RunningCount() == 0) return i;
    }
    return -1;
  }

  std::unique_ptr<engine::World> world;
};

}  // namespace viewtest
