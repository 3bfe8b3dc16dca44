/*
 * Drives the story as a state machine on StoryPageIndex, moved by two inputs: the timer in Tick
 * and the Next button. The timer only adds parts within pages 1 and 3; going from one page to
 * another, or on to the battle, takes a press. Both inputs write the same index, so parts brought
 * in early by Next are not stepped through again by the timer.
 */
#include "game/title/story/StoryControll.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/title/menu/RoudStartControll.h"

namespace {

// An unassigned handle is skipped, so a scene that lacks a part still runs through the whole
// sequence of indexes.
void Show(const engine::Handle<engine::Node>& node, bool shown = true) {
  if (node) node->SetActive(shown);
}

}  // namespace

void StoryControll::Update() { Tick(GetWorld().Time().dt); }

void StoryControll::Tick(float seconds) {
  CurrentTime += seconds * TimeSpeed;
  NowTime = static_cast<int>(CurrentTime);
  // Whole units are compared and the beat must be exceeded: a difference of 150 still waits and
  // 151 passes.
  if (NowTime - LastStoryTime <= kBeat) return;
  // Before the story starts the clock runs on but no step is taken.
  if (StoryPageIndex < 0) return;
  // From 1, two beats give 2 and 3, each with its part. 3 fails this test, so page 1 then waits
  // for Next.
  if (StoryPageIndex <= 2) {
    ++StoryPageIndex;
    engine::Log::Info("StoryPageIndex:" + std::to_string(StoryPageIndex));
    if (StoryPageIndex == 2) Show(StoryPage1_2);
    if (StoryPageIndex == 3) Show(StoryPage1_3);
  }
  // From 20, five beats give 21 to 25. Only the odd values bring in a part, so 22 and 24 are
  // pauses that double the gap between parts.
  if (StoryPageIndex >= 20 && StoryPageIndex <= 24) {
    ++StoryPageIndex;
    engine::Log::Info("StoryPageIndex:" + std::to_string(StoryPageIndex));
    if (StoryPageIndex == 21) Show(StoryPage3_3);
    if (StoryPageIndex == 23) Show(StoryPage3_4);
    if (StoryPageIndex == 25) Show(StoryPage3_5);
  }
  LastStoryTime = NowTime;
}

void StoryControll::ShowStoryPage1() {
  StoryPageIndex = 1;
  // NowTime has been counting since before the story, so the present moment becomes the base;
  // otherwise the time already gone could count as a finished beat and bring in the second part at
  // once.
  LastStoryTime = NowTime;
  Show(StoryPage1);
  Show(StoryPage1_1);
}

void StoryControll::ShowStoryPage2() {
  // 10 lies outside both ranges that Tick steps through, so this page stays until Next is pressed.
  StoryPageIndex = 10;
  Show(StoryPage2);
  Show(StoryPage1, false);
  Show(StoryPage2_1);
  if (StoryPage2_1_Animation) StoryPage2_1_Animation->Play();
}

void StoryControll::ShowStoryPage3() {
  StoryPageIndex = 20;
  Show(StoryPage3);
  Show(StoryPage3_2);
  Show(StoryPage2, false);
}

void StoryControll::StartStory() {
  // StoryPage1_1 is not in this list because ShowStoryPage1 shows it again straight away.
  for (auto* part :
       {&StoryPage1_2, &StoryPage1_3, &StoryPage3_2, &StoryPage3_3, &StoryPage3_4, &StoryPage3_5, &StoryPage2_1})
    Show(*part, false);
  // A second showing in the same title scene must not leave a later page over page 1.
  Show(StoryPage2, false);
  Show(StoryPage3, false);
  if (StoryPage2_1_Animation) StoryPage2_1_Animation->Stop();
  StoryPageIndex = 0;
  ShowStoryPage1();
}

// A press on a page that is still filling only completes it, and a press on a full page moves on:
// at 21 the first press gives 25 and the second ends the story.
void StoryControll::NextStoryPageBtn() {
  if (StoryPageIndex < 3) {
    Show(StoryPage1_2);
    Show(StoryPage1_3);
    StoryPageIndex = 3;
  } else if (StoryPageIndex == 3) {
    ShowStoryPage2();
  } else if (StoryPageIndex == 10) {
    ShowStoryPage3();
  } else if (StoryPageIndex >= 20 && StoryPageIndex <= 24) {
    for (auto* part : {&StoryPage3_2, &StoryPage3_3, &StoryPage3_4, &StoryPage3_5}) Show(*part);
    StoryPageIndex = 25;
  } else if (StoryPageIndex == 25) {
    EndStory();
  }
}

void StoryControll::SkipStoryBtn() { EndStory(); }

void StoryControll::EndStory() {
  if (StartCtl) StartCtl->GotoGame();
}

void StoryControll::Bind(engine::Binder<StoryControll>& b) {
  b.Field("StartCtl", &StoryControll::StartCtl)
      .Field("StoryPage1", &StoryControll::StoryPage1)
      .Field("StoryPage1_1", &StoryControll::StoryPage1_1)
      .Field("StoryPage1_2", &StoryControll::StoryPage1_2)
      .Field("StoryPage1_3", &StoryControll::StoryPage1_3)
      .Field("StoryPage2", &StoryControll::StoryPage2)
      .Field("StoryPage2_1", &StoryControll::StoryPage2_1)
      .Field("StoryPage2_1_Animation", &StoryControll::StoryPage2_1_Animation)
      .Field("StoryPage3", &StoryControll::StoryPage3)
      .Field("StoryPage3_2", &StoryControll::StoryPage3_2)
      .Field("StoryPage3_3", &StoryControll::StoryPage3_3)
      .Field("StoryPage3_4", &StoryControll::StoryPage3_4)
      .Field("StoryPage3_5", &StoryControll::StoryPage3_5)
      .Field("TimeSpeed", &StoryControll::TimeSpeed);
  b.Method("ShowStoryPage1", &StoryControll::ShowStoryPage1)
      .Method("StartStory", &StoryControll::StartStory)
      .Method("NextStoryPageBtn", &StoryControll::NextStoryPageBtn)
      .Method("SkipStoryBtn", &StoryControll::SkipStoryBtn)
      .Method("EndStory", &StoryControll::EndStory);
}
