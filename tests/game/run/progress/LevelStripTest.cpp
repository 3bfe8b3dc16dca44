/*
 * Checks how the strip of level marks draws the number of won fights and which page it hands over
 * to afterwards. The fixture wires 16 marks and the 15 arrows between them by hand, and puts one
 * PageProbe in place of the story next to the one ProbeWorld uses as win page.
 * ShowLevelImage(false) draws and then waits, while ShowLevelImage(true) also moves on at once, so
 * the probes' call lists tell where it went.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "PageProbe.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/progress/ChangeOpearPlayControll.h"
#include "game/run/progress/MiniLevelItem.h"
#include "game/state/BaseData.h"

namespace {

constexpr engine::Color kGrey{164.0f / 255.0f, 164.0f / 255.0f, 164.0f / 255.0f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

class LevelStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // BaseData is static and keeps what an earlier test left, so the values the strip decides by
    // are set anew for each test.
    BaseData::MonsterKillNum = 0;
    BaseData::MidHeartNowNum = 100;
    strip = w.Node("ChangeOpearPlay")->AddComponent<ChangeOpearPlayControll>();
    strip->GroudCtl = w.controller;
    w.controller->StoryCtl = story = w.Node("Story")->AddComponent<PageProbe>();
    for (int i = 0; i < 16; ++i) {
      engine::Node* markNode = w.Node("Mark" + std::to_string(i));
      auto* mark = markNode->AddComponent<MiniLevelItem>();
      for (int j = 0; j < 3; ++j) mark->LevelImageList.push_back(w.Node("Image" + std::to_string(j), markNode));
      mark->LevelDoneImage = w.Node("Done", markNode);
      mark->LevelNumText = w.Node("Num", markNode)->AddComponent<engine::UiText>();
      strip->SmallLevelList.push_back(mark);
    }
    for (int i = 0; i < 15; ++i)
      strip->LevelArrowList.push_back(w.Node("Arrow" + std::to_string(i))->AddComponent<engine::UiImage>());
  }

  // "done", "current" or "todo" by which image shows; "?" when the shown set is anything else.
  std::string MarkState(int i) const {
    const MiniLevelItem& m = *strip->SmallLevelList[static_cast<std::size_t>(i)];
    std::vector<bool> shown;
    for (const auto& image : m.LevelImageList) shown.push_back(image->ActiveSelf());
    const bool stamp = m.LevelDoneImage->ActiveSelf();
    const engine::Color text = m.LevelNumText->GetColor();
    // A state also fixes the stamp and the colour of the number, so a mark with the right image
    // but a stale stamp or colour ends up as "?".
    if (shown == std::vector<bool>{true, false, false} && stamp && text == kWhite) return "done";
    if (shown == std::vector<bool>{false, true, false} && !stamp && text == kWhite) return "current";
    if (shown == std::vector<bool>{false, false, true} && !stamp && text == kBlack) return "todo";
    return "?";
  }

  ProbeWorld w;
  ChangeOpearPlayControll* strip = nullptr;
  PageProbe* story = nullptr;
};

TEST_F(LevelStripTest, MarksAndArrowsFollowTheWonFights) {
  struct Case {
    int won;
    int litArrow;  // -1: none
  };
  // The lit arrow is the one leading into the current mark, index won - 1: after 3 wins that is
  // arrow 2. With no win nothing leads in, and after 16 there is no current mark. The counts also
  // fall between cases, from 16 to 15 to 1, so marks already drawn as done have to be turned back.
  for (Case c : {Case{0, -1}, Case{3, 2}, Case{16, -1}, Case{15, 14}, Case{1, 0}}) {
    SCOPED_TRACE(c.won);
    BaseData::MonsterKillNum = c.won;
    // Light every arrow first: drawing must put each one back.
    for (auto& arrow : strip->LevelArrowList) arrow->SetColor(kWhite);
    strip->ShowLevelImage(false);
    for (int i = 0; i < 16; ++i) {
      const std::string want = i < c.won ? "done" : i == c.won ? "current" : "todo";
      EXPECT_EQ(MarkState(i), want) << "mark " << i;
    }
    for (int i = 0; i < 15; ++i)
      EXPECT_EQ(strip->LevelArrowList[static_cast<std::size_t>(i)]->GetColor(), i == c.litArrow ? kWhite : kGrey)
          << "arrow " << i;
    EXPECT_TRUE(w.winPage->calls.empty()) << "without skip the strip waits for its continue";
  }
}

TEST_F(LevelStripTest, ContinueLeadsToTheStoryAtEightAndFifteenOtherwiseToTheWinPage) {
  struct Case {
    int won;
    bool lost;
    std::vector<std::string> story, win;
  };
  // The story positions are exact matches: 16 wins go to the win page and don't repeat story 3. A
  // loss takes precedence, so 8 wins in a lost run start no story.
  const std::vector<Case> cases = {
      {3, false, {}, {"InitWinBox"}},
      {8, false, {"StartStory:2"}, {}},
      {15, false, {"StartStory:3"}, {}},
      {16, false, {}, {"InitWinBox"}},
      // A lost run returns to its lose box: setting up the win page would pay the fight.
      {3, true, {}, {"ShowLoseBox"}},
      {8, true, {}, {"ShowLoseBox"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.won << (c.lost ? " lost" : ""));
    // The same probes serve all cases and only ever add to their lists.
    story->calls.clear();
    w.winPage->calls.clear();
    BaseData::MonsterKillNum = c.won;
    w.controller->IsGameOVer = c.lost;
    BaseData::MidHeartNowNum = c.lost ? 0 : 100;
    strip->ShowLevelImage(true);
    EXPECT_EQ(story->calls, c.story);
    EXPECT_EQ(w.winPage->calls, c.win);
  }
}

TEST_F(LevelStripTest, TheControllersNumericSkipFlagIsAccepted) {
  // Four wins are no story position, so a skip that takes effect must reach the win page.
  BaseData::MonsterKillNum = 4;
  const engine::ClassInfo& info =
      engine::TypeRegistry::Instance().Register<ChangeOpearPlayControll, engine::Behaviour>("ChangeOpearPlayControll");
  const engine::MethodInfo* m = info.FindMethod("ShowLevelImage");
  ASSERT_NE(m, nullptr);
  // Goes through the lookup by name with the integer 1 where the direct calls pass a bool. A true
  // return alone isn't enough: if the 1 arrived as false, the strip would wait and the call list
  // below would stay empty.
  EXPECT_TRUE(m->Invoke(*strip, engine::MethodArg{1}));
  EXPECT_EQ(w.winPage->calls, std::vector<std::string>{"InitWinBox"});
}

}  // namespace
