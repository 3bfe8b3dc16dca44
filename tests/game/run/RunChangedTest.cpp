/*
 * Subscribes three listeners, the second of which throws, and checks that accepted run changes
 * reach the others in subscription order.
 */
#include <stdexcept>
#include <vector>

#include "RunWorld.h"
#include "engine/core/Log.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

class RunChangedTest : public RunTest {};

TEST_F(RunChangedTest, PagesHearOfChangesAndAFailingPageStopsNoOther) {
  std::vector<int> heard;
  // The listeners capture a local by reference; RunTest clears them at tear-down.
  const auto first = rc::Subscribe([&] { heard.push_back(1); });
  rc::Subscribe([] { throw std::runtime_error("page gone"); });
  rc::Subscribe([&] { heard.push_back(3); });
  engine::LogCapture log;
  StartRun();
  const std::size_t afterStart = heard.size();
  EXPECT_GE(afterStart, 4u) << "offers, lead and core";
  EXPECT_TRUE(log.Contains("run listener failed: page gone"));

  heard.clear();
  EXPECT_TRUE(rc::SpendReRoll());
  EXPECT_EQ(heard, (std::vector<int>{1, 3}));

  heard.clear();
  BaseData::GameTicketNowNum = 0;
  EXPECT_FALSE(rc::RaiseHeartMax());
  EXPECT_TRUE(heard.empty()) << "a refused change tells nobody";

  rc::Unsubscribe(first);
  // An id that nobody holds is ignored, and listener 3 must still be told of the next change.
  rc::Unsubscribe(999);
  EXPECT_TRUE(rc::SpendReRoll());
  EXPECT_EQ(heard, (std::vector<int>{3}));
}

}  // namespace
