#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "ViewFixture.h"

namespace viewtest {
namespace {

using engine::ViewState;

struct Sequence {
  const char* label;
  bool startVisible;
  std::string requests;  // S = show, H = hide, in one call sequence
  ViewState end;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.label; }

class LastRequestWins : public ViewTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(LastRequestWins, EndsWhereTheLastRequestPointsAndNeverFlickers) {
  const Sequence& s = GetParam();
  engine::View* v = MakeView("Page", "GamePlay", "ChangeOpearPlay", s.startVisible);
  for (char r : s.requests) {
    if (r == 'S') {
      Pack().Show("GamePlay", "ChangeOpearPlay");
    } else {
      Pack().Hide("GamePlay", "ChangeOpearPlay");
    }
  }
  const bool endsShown = s.end == ViewState::Visible;
  for (int i = 0; i < 600 && Pack().RunningCount() > 0; ++i) {
    world->Step(kFrame);
    // A page that ends shown is never switched off on the way.
    if (endsShown) {
      ASSERT_TRUE(v->GetNode().ActiveSelf()) << "frame " << i;
    }
  }
  EXPECT_EQ(Pack().RunningCount(), 0);
  EXPECT_EQ(v->State(), s.end) << engine::ViewStateName(v->State());
  EXPECT_EQ(v->GetNode().ActiveSelf(), endsShown);
  EXPECT_FLOAT_EQ(GroupOf(v).alpha, endsShown ? 1.0f : 0.0f);
  EXPECT_EQ(GroupOf(v).blocksInput, s.requests.back() == 'S');
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LastRequestWins,
    ::testing::Values(Sequence{"HideThenShowOfOpenPage", true, "HS", ViewState::Visible},
                      Sequence{"ShowThenHideOfClosedPage", false, "SH", ViewState::NotVisible},
                      Sequence{"ShowHideShow", false, "SHS", ViewState::Visible},
                      Sequence{"HideShowHide", true, "HSH", ViewState::NotVisible},
                      Sequence{"ShowTwice", false, "SS", ViewState::Visible},
                      Sequence{"HideOfClosedPage", false, "H", ViewState::NotVisible}),
    [](const auto& info) { return std::string(info.param.label); });

// A request in the middle of an animation takes over from where the page stands: no jump in the
// fade, and the way back takes only as long as the way already gone.
TEST_F(ViewTest, HideHalfWayThroughAShowTurnsBackFromWhereItIs) {
  engine::View* v = MakeView("Page", "GamePlay", "GetNew3WarrView", false);
  Pack().Show("GamePlay", "GetNew3WarrView");
  const int showFrames = 6;
  for (int i = 0; i < showFrames; ++i) world->Step(kFrame);
  ASSERT_EQ(v->State(), ViewState::Showing);
  const float progress = v->Progress();
  const float alpha = GroupOf(v).alpha;
  ASSERT_GT(alpha, 0);

  Pack().Hide("GamePlay", "GetNew3WarrView");
  EXPECT_EQ(v->State(), ViewState::Hiding);
  EXPECT_FLOAT_EQ(v->Progress(), progress);
  EXPECT_FLOAT_EQ(GroupOf(v).alpha, alpha);

  int back = RunUntilSettled();
  EXPECT_EQ(v->State(), ViewState::NotVisible);
  EXPECT_NEAR(back * kFrame, progress * engine::View::kHideSeconds, 1.5f * kFrame);
}

}  // namespace
}  // namespace viewtest
