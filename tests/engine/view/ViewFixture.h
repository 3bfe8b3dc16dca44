#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/view/View.h"
#include "engine/view/ViewFade.h"
#include "engine/view/ViewPack.h"
#include "engine/view/ViewTypes.h"

namespace viewtest {

// Stands in for the UI's group alpha: remembers what the view set.
class RecordingFade : public engine::Component, public engine::ViewFadeTarget {
 public:
  float ViewAlpha() const override { return alpha; }
  void SetViewAlpha(float a) override {
    alpha = a;
    ++alphaWrites;
  }
  void SetViewBlocksInput(bool b) override { blocks = b; }
  float alpha = 1;
  bool blocks = true;
  int alphaWrites = 0;
};

constexpr float kFrame = 1.0f / 60;

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterViewTypes();
    world = std::make_unique<engine::World>();
  }
  void TearDown() override { world.reset(); }

  // A page node with a view and a fade target; hidden pages start inactive, as in the scenes.
  engine::View* MakeView(const std::string& node, const std::string& category, const std::string& name,
                         bool visible, engine::Node* parent = nullptr) {
    engine::Node* n = world->CreateNode(node, parent);
    n->SetLocalScale({2, 2, 1});
    n->AddComponent<RecordingFade>();
    auto* v = n->AddComponent<engine::View>();
    v->SetAddress(category, name);
    n->SetActive(visible);
    return v;
  }
  static RecordingFade& FadeOf(engine::View* v) { return *v->GetNode().GetComponent<RecordingFade>(); }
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
