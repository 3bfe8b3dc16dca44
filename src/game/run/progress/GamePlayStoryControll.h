#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
}
class BallGroudBaseControll;

// The in-run story: picture pages revealed part by part on a timer of its own (engine time, so the
// game's pause does not hold it), or all at once by the next button; each story ends on the win page.
// Positions: 10-15 story 2, 50-55 story 3, 100 first end page, 200-210 second end page, 0 none.
class GamePlayStoryControll : public engine::Behaviour {
 public:
  using NodeRef = engine::Handle<engine::Node>;

  engine::Handle<BallGroudBaseControll> GroudCtl;
  NodeRef StoryPage2, StoryPage2_2, StoryPage2_2_1, StoryPage2_2_2, StoryPage2_3, StoryPage2_4;
  NodeRef StoryPage3, StoryPage3_1, StoryPage3_2, StoryPage3_3_1, StoryPage3_3_2, StoryPage3_3_3, StoryPage3_3_4;
  NodeRef StoryEndPage1;
  NodeRef StoryEndPage2, StoryEndPage2_1, StoryEndPage2_3, StoryEndPage2_4, StoryEndPage2_5;
  int StoryPageIndex = -1;
  int LastStoryTime = 0;
  float CurrentTime = 0;
  int NowTime = 0;
  float TimeSpeed = 100;

  void StartStory(int pagenum);
  void ShowStoryPage2();
  void ShowStoryPage3();
  void ShowStoryEndPage1();
  void ShowStoryEndPage2();
  void NextStoryPageBtn();
  void EndStory();
  // One step of the story clock by dt engine seconds.
  void StepClock(float dt);
  void Update() override;

  static void Bind(engine::Binder<GamePlayStoryControll>& b);

 private:
  void Reveal(int position);
};
