#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {
class ClipPlayer;
}  // namespace engine
class RoudStartControll;

// The opening story: three pages whose parts appear by themselves on a beat of just over 1.5 s of
// real time (not the game clock), or at once on Next; Next on the last part or Skip starts the battle.
class StoryControll : public engine::Behaviour {
 public:
  static constexpr int kBeat = 150;  // story units between timed steps

  engine::Handle<RoudStartControll> StartCtl;
  engine::Handle<engine::Node> StoryPage1, StoryPage1_1, StoryPage1_2, StoryPage1_3;
  engine::Handle<engine::Node> StoryPage2, StoryPage2_1;
  engine::Handle<engine::ClipPlayer> StoryPage2_1_Animation;
  engine::Handle<engine::Node> StoryPage3, StoryPage3_2, StoryPage3_3, StoryPage3_4, StoryPage3_5;
  // -1 not started; 0 restarting; 1-3 page 1 with that many parts; 10 page 2; 20-24 page 3 filling;
  // 25 page 3 complete.
  int StoryPageIndex = -1;
  int LastStoryTime = 0;
  float CurrentTime = 0;
  float TimeSpeed = 100;
  int NowTime = 0;

  void Update() override;
  // Advances the story timer by seconds of real time.
  void Tick(float seconds);

  void ShowStoryPage1();
  void ShowStoryPage2();
  void ShowStoryPage3();
  void StartStory();
  void NextStoryPageBtn();
  void SkipStoryBtn();
  void EndStory();

  static void Bind(engine::Binder<StoryControll>& b);
};
