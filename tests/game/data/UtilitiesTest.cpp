/*
 * Checks general helpers of _GameUtilTools: splitting lists, random strings, deep copies,
 * shuffling and loading resources through a source that can be exchanged. The deep copy test uses
 * the data fixture because it copies a row of a loaded table; the others need no files. The random
 * generator's seed and the resource source outlive a call, so the tests that rely on them set them
 * explicitly.
 */
#include <algorithm>
#include <set>

#include "DataFixture.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

TEST(SplitList, RunsDifferByAtMostOneAndKeepOrder) {
  struct Case {
    int count;
    int n;
    std::vector<std::size_t> sizes;
  };
  // Ten into four gives 3, 3, 2, 2: each run gets two and the remainder of two goes to the first
  // runs. With fewer elements than runs the last ones stay empty, and a run count below 1 gives no
  // runs at all.
  for (const Case& c : {Case{10, 4, {3, 3, 2, 2}}, Case{3, 4, {1, 1, 1, 0}}, Case{0, 2, {0, 0}}, Case{5, 1, {5}},
                        Case{5, 0, {}}, Case{5, -1, {}}}) {
    std::vector<int> source(static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) source[static_cast<std::size_t>(i)] = i * 10;
    const auto runs = _GameUtilTools::SplitList(source, c.n);
    std::vector<std::size_t> sizes;
    std::vector<int> joined;
    for (const auto& run : runs) {
      sizes.push_back(run.size());
      joined.insert(joined.end(), run.begin(), run.end());
    }
    EXPECT_EQ(sizes, c.sizes) << c.count << " into " << c.n;
    // Without runs there is nothing to join, although the source holds five elements.
    if (c.n >= 1) {
      EXPECT_EQ(joined, source);
    }
  }
}

TEST(GetRandomString, DrawsFromTheWholeChosenAlphabet) {
  std::set<char> seen;
  // 2000 ids of 8 characters make 16000 draws, about 258 for each of the 62 characters, so a
  // missing one points to the alphabet and not to chance.
  for (int i = 0; i < 2000; ++i) {
    const std::string id = _GameUtilTools::GetRandomString(8, true, true, true, false, "");
    ASSERT_EQ(id.size(), 8u);
    seen.insert(id.begin(), id.end());
  }
  EXPECT_EQ(seen.size(), 62u);
  EXPECT_TRUE(seen.count('Z') && seen.count('0') && seen.count('z'));
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));

  const std::string punctuation = _GameUtilTools::GetRandomString(200, false, false, false, true, "");
  EXPECT_TRUE(std::all_of(punctuation.begin(), punctuation.end(), [](char c) { return std::ispunct(static_cast<unsigned char>(c)); }));
  EXPECT_EQ(_GameUtilTools::GetRandomString(0, true, true, true, false, ""), "");
  // With all four flags off, the alphabet is just the extra characters of the last argument.
  EXPECT_EQ(_GameUtilTools::GetRandomString(3, false, false, false, false, "q"), "qqq");
}

using Utilities = DataTest;

TEST_F(Utilities, ADeepCopySharesNothingWithItsTableRow) {
  _GameUtilTools::Load_Warr();
  const Ref<WarrBaseInfo> row = BaseData::WarrModelBaseDic.at("BAI0001");
  const Ref<WarrBaseInfo> copy = _GameUtilTools::DeepCopy(row);
  ASSERT_NE(copy, row);
  EXPECT_EQ(copy->WarrSkillTypeList, row->WarrSkillTypeList);
  // Changes a number and two lists in the copy; the row's old values below show that the lists
  // were duplicated and not shared.
  copy->SkillLevelNum += 2;
  copy->BattleTalkList.push_back("new");
  copy->WarrSkillTypeList.clear();
  EXPECT_EQ(row->SkillLevelNum, 0);
  EXPECT_EQ(row->BattleTalkList, std::vector<std::string>{"看剑"});
  EXPECT_EQ(row->WarrSkillTypeList, std::vector<WarriorSkillEnum>{WarriorSkillEnum::ThornsDamage});
  EXPECT_EQ(_GameUtilTools::DeepCopy(Ref<WarrBaseInfo>()), nullptr);
}

TEST(Shuffle, ReordersInPlaceAsAPermutation) {
  // A fixed seed keeps the outcome the same on every run; otherwise about one shuffle in 40320
  // (8!) would return the original order and fail the test.
  engine::Random::Seed(7);
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = list;
  _GameUtilTools::Shuffle(shuffled);
  EXPECT_NE(shuffled, list);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));

  std::vector<int> one{4};
  std::vector<int> none;
  _GameUtilTools::Shuffle(one);
  _GameUtilTools::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{4});
  EXPECT_TRUE(none.empty());
}

struct Sprite {
  std::string path;
};

TEST(LoadFile, GivesNoneWithoutAResourceAndWhatTheSourceFinds) {
  // Has to run before a source is set for this type, since it checks the result without one.
  EXPECT_EQ(_GameUtilTools::LoadFile<Sprite>("UI/warr/dan1"), nullptr);
  _GameUtilTools::SetResourceSource<Sprite>([](std::string_view path) -> std::shared_ptr<Sprite> {
    if (path == "UI/warr/dan1") return std::make_shared<Sprite>(Sprite{std::string(path)});
    return nullptr;
  });
  ASSERT_NE(_GameUtilTools::LoadFile<Sprite>("UI/warr/dan1"), nullptr);
  EXPECT_EQ(_GameUtilTools::LoadFile<Sprite>("UI/warr/dan1")->path, "UI/warr/dan1");
  EXPECT_EQ(_GameUtilTools::LoadFile<Sprite>("UI/warr/none"), nullptr);
  // Removes the source again, because it would otherwise stay registered after the test.
  _GameUtilTools::SetResourceSource<Sprite>(nullptr);
}

}  // namespace
