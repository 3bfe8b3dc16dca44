// Every resource path the rules compose from the tables resolves in the packaged roots.
#include <algorithm>
#include <set>

#include "ArtFixture.h"
#include "game/state/BaseDataState.h"
#include "game/state/Enums.h"

namespace arttest {
namespace {

// Tells the two kinds of look apart: ids in this list are shown as a single picture, the others as
// a skeleton.
bool Still(const std::string& id) {
  const auto& list = BaseDataState::GameTempWarrImageList;
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Collects unresolved paths instead of stopping at the first, so one run reports them all. The set
// sorts them and drops repeats. A test has to end with ExpectNoneMissing, since the Need methods
// alone fail nothing.
class ComposedPaths : public PackagedRoots {
 protected:
  std::set<std::string> missing;
  // Paths come without an extension; Sprite looks for a .png or .jpg.
  void NeedSprite(const std::string& p) {
    if (!Sprite(p)) missing.insert(p);
  }
  void NeedSkeleton(const std::string& p) {
    if (!Skeleton(p)) missing.insert(p);
  }
  void ExpectNoneMissing() {
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " paths do not resolve:" << list;
  }
};

TEST_F(ComposedPaths, WarriorsOperasAndMonstersHaveTheirLooks) {
  int skeletons = 0, portraits = 0;
  for (const auto& row : ReadTable("warr2.json")) {
    const std::string id = row["SkinModelID"];
    // Each row needs just one kind of look, so a still warrior is not asked for a skeleton.
    if (Still(id)) {
      NeedSprite("UI/warr/" + id);
      ++portraits;
    } else {
      NeedSkeleton("Skeleton/warrSke/" + id + "/SkeletonData");
      ++skeletons;
    }
  }
  // Pins the split of the 36 rows. An id that moves into or out of the still list changes both
  // counts, even if its new path happens to resolve.
  EXPECT_EQ(skeletons, 27);
  EXPECT_EQ(portraits, 9);
  // Opera costumes share the warrSke folder with the warriors' own skins.
  for (const auto& row : ReadTable("operalist.json")) {
    NeedSkeleton("Skeleton/warrSke/" + row["OperaSkinModelID"].get<std::string>() + "/SkeletonData");
    NeedSprite("UI/operaicon/" + row["uniqueID"].get<std::string>());
  }
  for (const auto& row : ReadTable("RoundMonster3.json")) {
    const std::string id = row["ModelID"];
    // Still monsters share the UI/warr folder with still warriors, but their skeletons live under
    // MonsterSke, not warrSke.
    if (Still(id)) NeedSprite("UI/warr/" + id);
    else NeedSkeleton("Skeleton/MonsterSke/" + id + "/SkeletonData");
    NeedSprite("UI/skillicon/" + row["BigImage"].get<std::string>());
  }
  // Goes through the whole list again, which also covers ids that no table row mentions.
  for (const std::string& id : BaseDataState::GameTempWarrImageList) NeedSprite("UI/warr/" + id);
  ExpectNoneMissing();
}

TEST_F(ComposedPaths, IconsOfEveryEnumMemberAndRow) {
  // Icon names come from the enum member names, so a new member demands a picture without a change
  // here. The member "none" is exempt.
  for (const auto& e : EnumMembers<CoreEffectEnum>())
    if (e.name != "none") NeedSprite("UI/bufficon/" + std::string(e.name));
  // Core effects, table buffs and monster buffs share one folder, so a name found in two of them
  // is served by one picture and reported once if missing.
  for (const auto& row : ReadTable("gamebuff.json")) NeedSprite("UI/bufficon/" + row["uniqueID"].get<std::string>());
  for (const auto& e : EnumMembers<GameMonsterBuffEnum>())
    if (e.name != "none") NeedSprite("UI/bufficon/" + std::string(e.name));
  for (const auto& e : EnumMembers<WarrOneInfoTypeEnum>())
    if (e.name != "none") NeedSprite("UI/skillicon/" + std::string(e.name));
  for (const auto& e : EnumMembers<CapableItemEnum>())
    if (e.name != "none") NeedSprite("UI/Capableicon/" + std::string(e.name));
  // The enum and the table are checked separately, so a capable known to only one of them still
  // needs its icon.
  for (const auto& row : ReadTable("GameCapable.json"))
    NeedSprite("UI/Capableicon/" + row["uniqueID"].get<std::string>());
  // Ne1 to Ne8 are required whatever the table holds; the rows that follow add their own ids.
  for (int n = 1; n <= 8; ++n) NeedSprite("UI/NEequieitem/Ne" + std::to_string(n));
  for (const auto& row : ReadTable("NeItem.json")) NeedSprite("UI/NEequieitem/" + row["uniqueID"].get<std::string>());
  for (const auto& row : ReadTable("ChorusBlockingItem.json"))
    NeedSprite("UI/ChorusBlocking/" + row["uniqueID"].get<std::string>());
  ExpectNoneMissing();
}

// These paths are spelled out because no table or enum in this test yields them. A picture that is
// renamed has to be renamed here as well.
TEST_F(ComposedPaths, FixedPicturesOfTheStageFramesAndPages) {
  for (const char* p : {"UI/flyitem/baoji",
                        "UI/flyitem/baozheng",
                        "UI/flyitem/huo",
                        "UI/flyitem/nezha",
                        "UI/flyitem/default",
                        "UI/skillicon/BaoBig1",
                        "UI/skillicon/BaoBig2",
                        "UI/skillicon/BaoBig3",
                        "UI/skillicon/big_default",
                        "UI/stage/heart/box",
                        "UI/stage/heart/fill",
                        "UI/stage/audience/cheer",
                        "UI/stage/audience/boo",
                        "UI/stage/audience/cheer_shout",
                        "UI/stage/audience/boo_shout",
                        "UI/stage/poem/lead",
                        "UI/stage/poem/monster",
                        "UI/stage/spark/hit",
                        "UI/stage/spark/crit",
                        "UI/frame/role/lead",
                        "UI/frame/role/tank",
                        "UI/frame/role/helper",
                        "UI/battle/guide/panel",
                        "UI/battle/monsterhp/frame",
                        "UI/battle/monsterhp/fill",
                        "UI/title/background"})
    NeedSprite(p);
  for (const char* band : {"hp100", "hp75", "hp50", "hp25"}) NeedSprite(std::string("UI/stage/theatre/") + band);
  // Each opera needs three pictures under the same name: its stage, its card front and its
  // nameplate.
  for (const char* opera : {"nezhanaohai", "baishezhuan", "zhameian", "lianhuanji"}) {
    NeedSprite(std::string("UI/stage/opera/") + opera);
    NeedSprite(std::string("UI/card/front/") + opera);
    NeedSprite(std::string("UI/card/nameplate/") + opera);
  }
  for (const char* season : {"spring", "summer", "autumn", "winter"})
    NeedSprite(std::string("UI/stage/flower/") + season);
  // The two ranges differ: core frames run from rare0 to rare3, ability frames from rare1 to
  // rare5.
  for (int r = 0; r <= 3; ++r) NeedSprite("UI/frame/core/rare" + std::to_string(r));
  for (int r = 1; r <= 5; ++r) NeedSprite("UI/frame/ability/rare" + std::to_string(r));
  // Each language code needs a logo, a language picture and a wish picture, so adding a language
  // means adding three files.
  for (const char* lang : {"cn", "en", "trcn", "jp"}) {
    NeedSprite(std::string("UI/title/logo_") + lang);
    NeedSprite(std::string("UI/title/language/") + lang);
    NeedSprite(std::string("UI/title/wish/") + lang);
  }
  NeedSkeleton("Skeleton/stage/entryflag/SkeletonData");
  // GeneratedArtTest uses the same six colours to check the chorus animations; keep both lists in
  // step.
  for (const char* colour : {"plain", "green", "red", "purple", "blue", "yellow"})
    NeedSkeleton(std::string("Skeleton/chorus/") + colour + "/SkeletonData");
  ExpectNoneMissing();
}

}  // namespace
}  // namespace arttest
