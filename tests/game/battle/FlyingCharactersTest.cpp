/*
 * Checks the pure functions behind the flying characters, without a world or a scene: splitting a
 * poem into characters, breaking it into two lines, choosing the picture for a shot, and computing
 * the arc it flies along. The poem functions build on each other: PoemCharacters cuts the text,
 * TwoLineBreak counts its pieces, and Join puts pieces together with that break.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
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
  // The literal is split in two because a hex escape takes in every hex digit that follows, and
  // "b" is one. The three pieces are "a", the replacement character and "b".
  EXPECT_EQ(PoemCharacters("a\xff"
                           "b")
                .size(),
            3u);  // a broken byte reads as one replacement character
}

TEST(PoemCharacters, LongPoemsWithoutSpacesSplitAtThePhraseEndNearestTheMiddle) {
  // firstLine counts characters, the punctuation mark included; 0 means the poem stays on one
  // line. The first poem has seven characters and a comma before the break, so 8 of its 16.
  // Thirteen characters without a usable mark give 7, the half rounded up.
  struct Case {
    const char* poem;
    std::size_t firstLine;
  } cases[] = {
      {"鼓点未停人已到，筋斗翻过画楼东。", 8},
      {"东海翻波起，龙宫怒气生。一声风浪急，要锁陈塘城。", 12},
      {"金钵高擎照妖光，禅杖一挥水满江。", 8},
      {"铁面无私曲明镜照肝肠龙头铡下落冤魂见天光", 10},  // no marks: half
      {"屋根に跳ね瓦を踏めど音もなし、冷たき一刀にて舞台の灯を盗み尽くす。", 15},
      {"一二三四五六七八九十一二三", 7},
      {"一二三四五六七八九十，二三", 7},             // a mark past the middle third is not taken
      {"镜里朱颜改，弦中旧梦残。", 0},               // short: one line
      {"Fire wheels turn, the sea gate breaks", 0},  // the scroll wraps at the spaces
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(poem_text::TwoLineBreak(PoemCharacters(c.poem)), c.firstLine) << c.poem;
  // Each piece is one shown character with its colour tags around it, so Join counts pieces and
  // not bytes. A break after the last piece, 3 of 3, adds no line feed.
  const std::vector<std::string> pieces{"<color=#8c8c8c>山</color>", "高", "月"};
  EXPECT_EQ(poem_text::Join(pieces, 2), "<color=#8c8c8c>山</color>高\n月");
  EXPECT_EQ(poem_text::Join(pieces), "<color=#8c8c8c>山</color>高月");
  EXPECT_EQ(poem_text::Join(pieces, 3), "<color=#8c8c8c>山</color>高月");
  // A space between English words flies as a dot; every other character as itself.
  for (const auto& [character, face] : std::vector<std::pair<std::string, std::string>>{
           {" ", "·"}, {"\u3000", "·"}, {"a", "a"}, {"，", "，"}, {"月", "月"}, {"", ""}})
    EXPECT_EQ(poem_text::ShotFace(character), face) << "[" << character << "]";
}

TEST(FlyingCharacters, PicturesByOperaCritAndLifeSteal) {
  using O = GameBaseOpearEnum;
  using W = GameWarrOpearEnum;
  // The rows show which rule wins. With both crit and life steal set, lianhuanji gets the crit
  // picture, and the life-steal one only when crit is 0. For zhameian its own seal comes before
  // both.
  struct Case {
    O lead;
    int crit, steal;
    const char* picture;
    bool goldInk;  // the black seal would hide black ink
  } cases[] = {{O::lianhuanji, 150, 3, "UI/flyitem/baoji", false},
               {O::lianhuanji, 0, 3, "UI/flyitem/huo", false},
               {O::lianhuanji, 0, 0, "", false},
               {O::zhameian, 150, 3, "UI/flyitem/baozheng", true},
               {O::nezhanaohai, 0, 0, "UI/flyitem/nezha", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(FlyWarrSingeAttackItem::SinglePicture(c.lead, c.crit, c.steal), c.picture) << c.picture;
    EXPECT_EQ(FlyWarrSingeAttackItem::TakesGoldInk(c.picture), c.goldInk) << c.picture;
  }
  // For zhameian the skill kind picks the picture and "Ne1" is ignored; for nezhanaohai the last
  // argument becomes the file name.
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::zhameian, W::wushu, "Ne1"), "UI/skillicon/BaoBig2");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::zhameian, W::limao, "Ne1"), "UI/skillicon/BaoBig3");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::zhameian, W::none, "Ne1"), "UI/skillicon/BaoBig1");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::nezhanaohai, W::none, "Ne4"), "UI/NEequieitem/Ne4");
  EXPECT_EQ(FlyWarrSingeAttackItem::BigPicture(O::baishezhuan, W::none, "Ne1"), "");
}

TEST(FlyingCharacters, ArcStartsAndEndsExactlyAndBendsTheRightWay) {
  // A fixed seed makes the random control point the same in every run.
  engine::Random::Seed(5);
  const engine::Vec3 start{-3.3f, 0.7f, 0}, end{4.1f, -1.9f, 0};
  for (bool upward : {true, false}) {
    const engine::Vec3 c = bezier_arc::GenerateRandomControlPoint(start, end, 4, upward);
    // Here (0.7 - 1.9) / 2 = -0.6: an upward arc must have its control point at or above that
    // height, a downward one at or below it.
    const float midY = (start.y + end.y) / 2;
    EXPECT_TRUE(upward ? c.y >= midY : c.y <= midY);
    const auto path = bezier_arc::CalculateBezierPath({start, c, c, end}, 50);
    ASSERT_EQ(path.size(), 50u);
    // Compared exactly, not nearly: both ends belong to the 50 points and may not drift through
    // rounding.
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
  }
  EXPECT_FLOAT_EQ(fly_path::ClampAngle(-0.05f, 0, 0.1f), 0.1f);  // 359.95 clamps to the top
  EXPECT_FLOAT_EQ(fly_path::ClampAngle(0.05f, 0, 0.1f), 0.05f);
}

}  // namespace
