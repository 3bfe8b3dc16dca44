#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/fly/BezierArc.h"
#include "game/battle/fly/FlyPath.h"
#include "game/battle/fly/FlyWarrAttackItem.h"
#include "game/battle/fly/PoemChars.h"

namespace {

TEST(PoemCharacters, CodePointsWithPunctuationAsCharacters) {
  EXPECT_EQ(PoemCharacters("山高，月小。"), (std::vector<std::string>{"山", "高", "，", "月", "小", "。"}));
  EXPECT_EQ(PoemCharacters("Go,月"), (std::vector<std::string>{"G", "o", ",", "月"}));
  EXPECT_TRUE(PoemCharacters("").empty());
  EXPECT_EQ(PoemCharacters("a\xff"
                           "b")
                .size(),
            3u);  // a broken byte reads as one replacement character
}

TEST(FlyingCharacters, PicturesByOperaCritAndLifeSteal) {
  using O = GameBaseOpearEnum;
  using W = GameWarrOpearEnum;
  struct Case {
    O lead;
    int crit, steal;
    const char* picture;
  } cases[] = {{O::lianhuanji, 150, 3, "UI/flyitem/baoji"},
               {O::lianhuanji, 0, 3, "UI/flyitem/huo"},
               {O::lianhuanji, 0, 0, ""},
               {O::zhameian, 150, 3, "UI/flyitem/baozheng"},
               {O::nezhanaohai, 0, 0, "UI/flyitem/nezha"}};
  for (const Case& c : cases)
    EXPECT_EQ(FlyWarrSingeAttackItem::SinglePicture(c.lead, c.crit, c.steal), c.picture) << c.picture;
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::zhameian, W::wushu, "Ne1"), "UI/skillicon/BaoBig2");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::zhameian, W::limao, "Ne1"), "UI/skillicon/BaoBig3");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::zhameian, W::none, "Ne1"), "UI/skillicon/BaoBig1");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::nezhanaohai, W::none, "Ne4"), "UI/NEequieitem/Ne4");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::baishezhuan, W::none, "Ne1"), "");
}

TEST(FlyingCharacters, ArcStartsAndEndsExactlyAndBendsTheRightWay) {
  engine::Random::Seed(5);
  const engine::Vec3 start{-3.3f, 0.7f, 0}, end{4.1f, -1.9f, 0};
  for (bool upward : {true, false}) {
    const engine::Vec3 c = bezier_arc::GenerateRandomControlPoint(start, end, 4, upward);
    const float midY = (start.y + end.y) / 2;
    EXPECT_TRUE(upward ? c.y >= midY : c.y <= midY);
    const auto path = bezier_arc::CalculateBezierPath({start, c, c, end}, 50);
    ASSERT_EQ(path.size(), 50u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
  }
  EXPECT_FLOAT_EQ(fly_path::ClampAngle(-0.05f, 0, 0.1f), 0.1f);  // 359.95 clamps to the top
  EXPECT_FLOAT_EQ(fly_path::ClampAngle(0.05f, 0, 0.1f), 0.05f);
}

}  // namespace
