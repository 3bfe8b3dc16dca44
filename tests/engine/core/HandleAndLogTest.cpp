/*
 * Checks the small core helpers that work without a World: handles that notice when their object
 * is gone, log capture limited to a scope, and the random generators. The seeded tests get the
 * same numbers on every run, so their bounds do not fail now and then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Deriving from Trackable is what lets handles point at a plain struct.
struct Thing : engine::Trackable {
  int value = 7;
};

TEST(Handle, TestsMissingOnceExpiredAndComparesToNull) {
  auto thing = std::make_unique<Thing>();
  engine::Handle<Thing> h(thing.get());
  engine::Handle<Thing> copy = h;
  ASSERT_TRUE(h);
  EXPECT_EQ(h->value, 7);
  EXPECT_FALSE(h == nullptr);

  // Expiry is called by hand here while the memory still exists, so the handles must go by the
  // expiry and not by the address.
  thing->ExpireHandles();  // destroyed, memory not yet freed
  EXPECT_FALSE(h);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(h == nullptr);
  EXPECT_EQ(h.Get(), nullptr);

  engine::Handle<Thing> none;
  EXPECT_TRUE(none == nullptr);
  EXPECT_TRUE(none == h);  // two missing references are equal
}

TEST(Handle, CopiedObjectHasItsOwnIdentity) {
  Thing a;
  // Copying the object must not copy its link to existing handles, or expiring a would also expire
  // hb.
  Thing b = a;
  engine::Handle<Thing> ha(&a), hb(&b);
  a.ExpireHandles();
  EXPECT_FALSE(ha);
  EXPECT_TRUE(hb);
}

TEST(LogCapture, SeesLinesWhileAliveOnly) {
  engine::Log::Info("before");
  {
    engine::LogCapture capture;
    engine::Log::Warning("LoadGameDateOne broken");
    engine::Log::Infof("add core={}", 3);
    EXPECT_EQ(capture.Count("LoadGameDateOne"), 1);
    EXPECT_TRUE(capture.Contains("add core=3"));
    EXPECT_FALSE(capture.Contains("before"));
    // Two lines, not three: the one logged before the capture began is left out.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, engine::Log::Level::Warning);
  }
}

TEST(Random, SeededRangesRepeatAndStayInBounds) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(0, 100));
  engine::Random::Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 100), first[i]);
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 100);
  }
  // An empty integer range gives its lower end.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  for (int i = 0; i < 200; ++i) {
    // Float arguments pick the other overload, where the upper end is allowed, unlike the integer
    // one.
    float f = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
}

TEST(Random, IntegerRangeReachesItsBottomButNeverItsTop) {
  // The floating numbers' offset: "from -100 to 99".
  engine::Random::Seed(3);
  int low = 1000, high = -1000;
  // There are 200 possible values, so 20000 draws give about 100 of each, and missing either end
  // is all but impossible.
  for (int i = 0; i < 20000; ++i) {
    const int v = engine::Random::Range(-100, 100);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(low, -100);
  EXPECT_EQ(high, 99);
}

TEST(Random, CryptoBytesDoNotFollowTheSeed) {
  // Ids drawn after a test seeds the game's generator must still differ.
  std::set<std::array<std::uint8_t, 4>> seen;
  for (int i = 0; i < 4; ++i) {
    // Seeding again before each draw would make all four equal if the bytes came from the seeded
    // generator, leaving one entry in the set. Asking for three still allows one chance pair.
    engine::Random::Seed(11);
    seen.insert(engine::Random::CryptoBytes4());
  }
  EXPECT_GE(seen.size(), 3u);  // four equal draws by chance: about 1 in 2^96
}

}  // namespace
