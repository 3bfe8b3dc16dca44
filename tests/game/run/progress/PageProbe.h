#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"

// Stands in for the pages the strip and the story hand over to (win page, story): writes down every
// call by name and argument.
class PageProbe : public engine::Behaviour {
 public:
  std::vector<std::string> calls;

  void InitWinBox() { calls.push_back("InitWinBox"); }
  void ShowLoseBox() { calls.push_back("ShowLoseBox"); }
  void StartStory(int n) { calls.push_back("StartStory:" + std::to_string(n)); }

  static void Bind(engine::Binder<PageProbe>& b) {
    b.Method("InitWinBox", &PageProbe::InitWinBox)
        .Method("ShowLoseBox", &PageProbe::ShowLoseBox)
        .Method("StartStory", &PageProbe::StartStory);
  }
};

// A disabled battle controller and view whose win page is a probe.
struct ProbeWorld {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  BallGroudModeControll* controller = nullptr;
  BallGroudBaseView* view = nullptr;
  PageProbe* winPage = nullptr;

  ProbeWorld() {
    engine::TypeRegistry::Instance().Register<PageProbe, engine::Behaviour>("PageProbe");
    controller = world->CreateNode("MainControll")->AddComponent<BallGroudModeControll>();
    controller->SetEnabled(false);
    view = world->CreateNode("GroudView")->AddComponent<BallGroudBaseView>();
    view->SetEnabled(false);
    controller->GroudView = view;
    winPage = world->CreateNode("WinLoseBox")->AddComponent<PageProbe>();
    view->WinLoseCtl = winPage;
  }
  engine::Node* Node(const std::string& name, engine::Node* parent = nullptr) {
    return world->CreateNode(name, parent);
  }
};
