/*
 * Gives UI tests a fresh world and a driver that works on its nodes by path. SetUp registers the
 * UI types and UiProbe before a scene is loaded, since scene files name component types as text. A
 * test then calls Load and reaches components through Get, or the recorded calls through Probe.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiTestDriver.h"

namespace uitest {

// The screen object that scene buttons bind to; it writes down every call.
struct UiProbe : engine::Behaviour {
  std::vector<std::string> calls;
  void ChooseCard(int n) { calls.push_back("ChooseCard " + std::to_string(n)); }
  void SetName(const std::string& s) { calls.push_back("SetName " + s); }
  void Ping() { calls.push_back("Ping"); }
  void Enter() { calls.push_back("Enter"); }
  void Exit() { calls.push_back("Exit"); }
  static void Bind(engine::Binder<UiProbe>& b) {
    b.Method("ChooseCard", &UiProbe::ChooseCard)
        .Method("SetName", &UiProbe::SetName)
        .Method("Ping", &UiProbe::Ping)
        .Method("Enter", &UiProbe::Enter)
        .Method("Exit", &UiProbe::Exit);
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterUiTypes();
    engine::TypeRegistry::Instance().Register<UiProbe, engine::Behaviour>("UiProbe");
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(std::string(OPERA_TEST_DATA_DIR) + "/ui");
    driver = std::make_unique<engine::UiTestDriver>(*world);
  }
  void Load(const std::string& scene) {
    world->LoadSceneNow(scene);
    // A step lays the nodes out, so a test can click and measure right after loading.
    world->Step(1.0f / 60);
  }
  // Needs a loaded scene that contains a UiProbe, as the search result is dereferenced directly.
  UiProbe& Probe() { return *world->FindComponent<UiProbe>(); }
  template <class T>
  T& Get(const std::string& path) {
    T* c = driver->Require(path).GetComponent<T>();
    // A reference cannot be null, so a missing component throws, and gtest reports that as a
    // failure of the running test.
    if (!c) throw std::runtime_error("no such component at " + path);
    return *c;
  }

  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::UiTestDriver> driver;
};

}  // namespace uitest
