/*
 * Builds the battle display by hand on a canvas, changes the state it reads, calls one refresh or
 * control method, and reads back the rows, icons, marks and sliders. Much of that state lives in
 * the static tables of BaseData, so a test puts its lead, core or monster there before it
 * refreshes. Captured log lines count warnings and saves that leave no mark on the display. The
 * last test calls no refresh and lets the running frames do it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "BattleFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/CoreIconItem.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/battle/hud/MonsterBuffItem.h"
#include "game/battle/hud/WarrOneInfoItem.h"
#include "game/data/EnumExtensions.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using T = WarrOneInfoTypeEnum;

// The display built by hand over the shipped templates, with the disabled controller of the fixture.
class DisplayTest : public BattleWorldTest {
 protected:
  // The base set-up comes first because world and controller are used right below, and the canvas
  // has to exist before the first Ui call, which hangs its node on it.
  void SetUp() override {
    BattleWorldTest::SetUp();
    canvas = world->CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>();
    display = Ui("GameBaseUI")->AddComponent<GameBaseUIView>();
    display->GroudCtl = controller;
    // Lead and monster rows come from the same template, so both carry a WarrOneInfoItem and Rows
    // can read either list.
    display->WarrOneInfoPre = {"Prefabs/BattleUI/WarrOneInfoItem"};
    display->MonOneInfoPre = {"Prefabs/BattleUI/WarrOneInfoItem"};
    display->BadBuffItemPre = {"Prefabs/BattleUI/MonsterBuffItem"};
    display->CoreItemPre = {"Prefabs/BattleUI/CoreIconItem"};
    display->WarrOneInfoParent = Ui("WarrRows");
    display->MonOneInfoParent = Ui("MonRows");
    display->BadBuffListTran = Ui("Debuffs");
    display->CoreListTran = Ui("Cores");
    display->UpCoreBtn = Ui("UpCoreBtn")->AddComponent<engine::Button>();
    display->SpeedText = Ui("SpeedText")->AddComponent<engine::UiText>();
    // The order matters: index 0 is the mark of speed 100, index 1 of 200, index 2 of 300.
    for (int i = 0; i < 3; ++i) display->SpeedBox.push_back(Ui("Speed" + std::to_string(i)));
    display->MenuBox = Ui("MenuBox");
    display->MusicSlider = Ui("MusicSlider")->AddComponent<engine::Slider>();
    display->SfxSlider = Ui("SfxSlider")->AddComponent<engine::Slider>();
    display->SongNameText = Ui("SongName")->AddComponent<engine::UiText>();
    display->SongName2Text = Ui("SongSub")->AddComponent<engine::UiText>();
    // Each pass makes a node of its own, so the five controls switch on and off separately
    // although they share one name. Reach them through the display's fields, not by name.
    for (auto* f : {&display->PlaySongBtn, &display->StopSongBtn, &display->SongNameBox, &display->PlayLoopBtn,
                    &display->PlayListBtn})
      *f = Ui("SongControl");
  }

  // The canvas is the parent of whatever this makes. Names need not be unique, and callers keep
  // the returned pointer or add their component to it.
  engine::Node* Ui(const std::string& name) {
    engine::Node* n = world->CreateNode(name, canvas);
    n->AddComponent<engine::RectTransform>();
    return n;
  }

  // Row texts under a parent, in child order.
  static std::vector<std::string> Rows(engine::Node* parent) {
    // Children without a WarrOneInfoItem are skipped, so an index into the result counts rows and
    // not child nodes.
    std::vector<std::string> out;
    for (engine::Node* child : parent->Children())
      if (auto* row = child->GetComponent<WarrOneInfoItem>()) out.push_back(row->InfoText->text);
    return out;
  }
  // Expected texts take their label from the enum's own table, so a changed translation does not
  // break the row tests. StatRowShowsLabelValueAndIcon spells one label out.
  static std::string Label(T type) { return EnumExtensions::ToChinese(type); }
  // Reads each mark's own flag, in SpeedBox order, whatever the state of its parents.
  std::vector<bool> Marks() const {
    std::vector<bool> on;
    for (const auto& m : display->SpeedBox) on.push_back(m->ActiveSelf());
    return on;
  }

  // Seats the card, enters that same card among the owned ones, and builds the fight record from
  // it. The reference stays good until the next call of Lead or the end of the test, because
  // leadInfo holds the record.
  WarriorInstInfo& Lead(const std::string& id) {
    auto card = SeatLead(id);
    BaseData::WarrHaveCardDic.Set(id, card);
    leadInfo = std::make_shared<WarriorInstInfo>();
    leadInfo->InitWarrInst(*card);
    return *leadInfo;
  }
  // Gives the player one copy of a core with effect numbers the test knows. A seat of -1 means
  // owned but not seated. The kind must have a row in the base table, as the result of Find is
  // dereferenced at once. Only the copy is told its seat: a test that needs the seat list as well
  // fills SetGameCoreList itself.
  void OwnCore(CoreEffectEnum kind, std::vector<int> numbers, int seat = -1) {
    auto copy = BaseData::GetNewCoreInst(**BaseData::GameCoreEffectBaseDic.Find(kind), seat);
    copy->EffectNum = std::move(numbers);
    copy->SitSeason = seat;
    BaseData::GameCoreHaveDic.Set(kind, {copy});
  }
  // Adds to what the monster already has, so a test that counts rows empties AbilityList first.
  void MonsterHas(MonsterAbilityEnum a, int number) { monster->AbilityList.push_back({a, 1, 0, 0, {number}}); }

  engine::Node* canvas = nullptr;
  GameBaseUIView* display = nullptr;
  std::shared_ptr<WarriorInstInfo> leadInfo;
};

// Up and down stop at 300 and 100, while change goes round from 300 back to 100. After a step the
// lit mark m belongs to speed (m + 1) * 100: up from 100 gives 200, lights mark 1 and shows the
// text of GetSpeedText(2).
TEST_F(DisplayTest, SpeedStepsLightExactlyOneMarkAndStopAtTheEnds) {
  struct Case {
    const char* op;
    float from, to;
    int mark;  // -1: nothing changed at all
  };
  for (const Case& c : {Case{"down", 100, 100, -1}, Case{"up", 300, 300, -1}, Case{"up", 100, 200, 1},
                        Case{"up", 200, 300, 2}, Case{"down", 300, 200, 1}, Case{"down", 200, 100, 0},
                        Case{"change", 100, 200, 1}, Case{"change", 200, 300, 2}, Case{"change", 300, 100, 0}}) {
    SCOPED_TRACE(std::string(c.op) + " from " + std::to_string(c.from));
    clock->TimeSpeed = c.from;
    for (auto& m : display->SpeedBox) m->SetActive(true);  // a state no step leaves behind
    display->SpeedText->SetText("before");
    if (std::string(c.op) == "up") display->UPGameSpeed();
    else if (std::string(c.op) == "down") display->DownGameSpeed();
    else display->ChangeGameSpeed();
    EXPECT_EQ(clock->TimeSpeed, c.to);
    // At an end the method has to return before it touches the display: all three marks are still
    // lit and the text is still the one set above.
    if (c.mark < 0) {
      EXPECT_THAT(Marks(), ::testing::Each(true));
      EXPECT_EQ(display->SpeedText->text, "before");
    } else {
      std::vector<bool> want(3, false);
      // Comparing the whole vector also proves that the other two marks were put out.
      want[static_cast<std::size_t>(c.mark)] = true;
      EXPECT_EQ(Marks(), want);
      EXPECT_EQ(display->SpeedText->text, GameBaseUIView::GetSpeedText(c.mark + 1));
    }
  }
  EXPECT_EQ(GameBaseUIView::GetSpeedText(3), "速度 x3");
}

// Rows are only ever added or updated here, never sorted again or removed, so each stage of the
// test checks the tail that the last refresh added.
TEST_F(DisplayTest, LeadRowsAppearInTableOrderAndLaterOnesAreAppended) {
  WarriorInstInfo& lead = Lead("ZHA0001-B");
  display->RefreshWarrOneInfoList(&lead, display->WarrOneInfoParent.Get());
  // The attack and the speed come from the record passed in, but the big attack comes from the
  // seated card in GameDpsWarrInfo. Both have to describe the same lead.
  const int attack = lead.TotalAttack();
  EXPECT_THAT(Rows(display->WarrOneInfoParent.Get()),
              ::testing::ElementsAre(
                  Label(T::WarrAttack) + " " + std::to_string(attack),
                  Label(T::WarrAttackSpeed) + " " + std::to_string(lead.WarrNowAttackTimePercent()) + "%",
                  Label(T::WarrBigAttack) + " " + std::to_string(BaseData::GameDpsWarrInfo->CalBigBaseDamage())));
  // Mid-fight the lead gains a crit chance and a dodge: their rows come after the ones shown.
  BaseData::GameDpsWarrInfo->WarrSkillTypeList.push_back(WarriorSkillEnum::AddNormalCritiAttack);
  // Three rows become six: the crit skill brings two, chance and damage, and this core brings the
  // dodge, whose 12 is shown as "12%".
  OwnCore(CoreEffectEnum::DodgeUP1, {12});
  display->RefreshWarrOneInfoList(&lead, display->WarrOneInfoParent.Get());
  auto rows = Rows(display->WarrOneInfoParent.Get());
  // A fatal check, because the lines below index into rows and would read past its end if a row
  // were missing.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3], Label(T::CritPercent) + " " + std::to_string(lead.BaseCritePercent()) + "%");
  EXPECT_EQ(rows[4], Label(T::CritDamage) + " " + std::to_string(lead.BaseCriteNum()) + "%");
  EXPECT_EQ(rows[5], Label(T::DodgePercent) + " 12%");
  // The chorus rows of the zhameian lead opera come after those.
  BaseData::NowGameBaseOpear = GameBaseOpearEnum::zhameian;
  display->RefreshWarrOneInfoList(&lead, display->WarrOneInfoParent.Get());
  rows = Rows(display->WarrOneInfoParent.Get());
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[6], Label(T::ChorusHP) + " 70");
  EXPECT_EQ(rows[7], Label(T::ChorusNum) + " 6");
  // Losing the crit chance leaves its rows as they were until the next fight.
  BaseData::GameDpsWarrInfo->WarrSkillTypeList.pop_back();
  // The skill pushed last was the crit one, so the pop takes just that away. The row at index 3
  // must still hold the text read before.
  display->RefreshWarrOneInfoList(&lead, display->WarrOneInfoParent.Get());
  EXPECT_EQ(Rows(display->WarrOneInfoParent.Get())[3], rows[3]);
  // The rows are keyed by type alone: another parent updates them where they stand.
  engine::Node* other = Ui("InfoPageRows");
  // Every type already has its row under the first parent, so nothing is left to create under this
  // one.
  display->RefreshWarrOneInfoList(&lead, other);
  EXPECT_EQ(other->ChildCount(), 0);
}

// The monster's order differs from the lead's: the big attack stands before the attack speed.
// Three base rows, one dodge row and one shared recovery row make five.
TEST_F(DisplayTest, MonsterRowsShowDodgeWithoutPercentAndBothRecoveriesInOneRow) {
  StandMonster();
  // Abilities the monster came with could add rows of their own and spoil the count.
  monster->AbilityList.clear();
  MonsterHas(MonsterAbilityEnum::UPMonDodge1, 12);
  MonsterHas(MonsterAbilityEnum::MonAttackRecoverHP, 5);
  MonsterHas(MonsterAbilityEnum::MonRecoverPercentHP1, 3);
  display->RefreshMonOneInfoList(monster.get(), display->MonOneInfoParent.Get());
  const auto rows = Rows(display->MonOneInfoParent.Get());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], Label(T::WarrAttack) + " " + std::to_string(monster->TotalMonAttack()));
  EXPECT_EQ(rows[1], Label(T::WarrBigAttack) + " " + std::to_string(monster->CalMonBigAttack()));
  EXPECT_EQ(rows[2], Label(T::WarrAttackSpeed) + " " + std::to_string(monster->MonNowAttackTime()) + "%");
  EXPECT_EQ(rows[3], Label(T::DodgePercent) + " 12");
  // The 5 of MonAttackRecoverHP is given per hit and the 3 of MonRecoverPercentHP1 per second,
  // joined by a plus sign in one text.
  EXPECT_EQ(rows[4], Label(T::Recovery) + " 5/击 + 3/秒");
  // The lead's dodge shows the same number with a percent sign (see the lead's rows).
}

// Makes the row straight from its template, with no refresh, and compares with literal texts. The
// icon's path ends in the name of the enum value.
TEST_F(DisplayTest, StatRowShowsLabelValueAndIcon) {
  engine::Node* row = display->WarrOneInfoPre.Instantiate(display->WarrOneInfoParent.Get(), "row");
  auto* item = row->GetComponent<WarrOneInfoItem>();
  item->SetInfo(T::CritPercent, "25%");
  EXPECT_EQ(item->InfoType, T::CritPercent);
  EXPECT_EQ(item->InfoText->text, "暴击率 25%");
  EXPECT_EQ(item->InfoImage->sprite, "UI/skillicon/CritPercent");
}

// The list holds B_Weak, B_Poison, B_Slow and B_Weak again. B_Slow has no table row and is skipped
// with a log line, so four entries give three icons, in list order.
TEST_F(DisplayTest, DebuffIconsFollowTheMonstersListAndHoverReadsItNow) {
  MonsterInstInfo& mon = StandMonster();
  mon.BadBuffList.clear();
  mon.AddBadBuff("w1", GameMonsterBuffEnum::B_Weak, {1});
  // The same warrior adding the same kind again raises the stacks of the entry instead of making a
  // second one, hence the "2" on the first icon.
  mon.AddBadBuff("w1", GameMonsterBuffEnum::B_Weak, {1});
  mon.AddBadBuff("w2", GameMonsterBuffEnum::B_Poison, {3});
  // Pushed directly, since AddBadBuff might merge an entry into one that is already there.
  mon.BadBuffList.push_back({GameMonsterBuffEnum::B_Slow, "w3", 0, 0, 4, {}});
  mon.BadBuffList.push_back({GameMonsterBuffEnum::B_Weak, "w4", 0, 0, 7, {}});  // a second entry of one kind
  BaseData::GameMonsterBuffDic.Remove(GameMonsterBuffEnum::B_Slow);             // a player's table without the row
  // The capture has to start before the refresh, or the warning about the skipped kind would be
  // missed.
  engine::LogCapture log;
  display->RefreshMonBuffList();
  std::vector<MonsterBuffItem*> icons;
  for (engine::Node* n : display->BadBuffListTran->Children()) icons.push_back(n->GetComponent<MonsterBuffItem>());
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_TRUE(log.Contains("B_Slow has no row"));
  EXPECT_EQ(icons[0]->BuffText->text, "2");
  EXPECT_EQ(icons[1]->BuffText->text, "1");
  // This icon stands for the w4 entry, yet its count is looked up by kind and finds the first
  // B_Weak.
  EXPECT_EQ(icons[2]->BuffText->text, "2");  // the first entry's stacks
  EXPECT_EQ(icons[0]->BuffIcon->sprite, "UI/bufficon/B_Weak");

  icons[1]->MouseEnter();
  EXPECT_TRUE(icons[1]->BuffPopInfoObj->ActiveSelf());
  EXPECT_EQ(icons[1]->PopInfoText->text, BaseData::GameMonsterBuffDic.at(GameMonsterBuffEnum::B_Poison)->GetBuffDes());
  icons[1]->MouseExit();
  EXPECT_FALSE(icons[1]->BuffPopInfoObj->ActiveSelf());
  // No refresh follows, so the icon is still on show. Hovering asks the monster's list again,
  // finds the kind gone and opens nothing.
  mon.RemoveBadBuff(GameMonsterBuffEnum::B_Poison);
  icons[1]->MouseEnter();  // the debuff has left: no pop-up
  EXPECT_FALSE(icons[1]->BuffPopInfoObj->ActiveSelf());
}

// The button needs both an owned core and a paused game, so it is tried with neither, with the
// core alone, and with both.
TEST_F(DisplayTest, CoreIconsAndTheCoreButtonFollowOwnershipAndPause) {
  display->RefreshCoreList();
  EXPECT_FALSE(display->UpCoreBtn->interactable);  // nothing owned
  OwnCore(CoreEffectEnum::DodgeUP1, {12}, 2);
  // The core sits at index 2, the same seat OwnCore gave its copy. The two have to agree, because
  // giving the core back clears the list at the copy's seat.
  BaseData::SetGameCoreList = {CoreEffectEnum::none, CoreEffectEnum::none, CoreEffectEnum::DodgeUP1,
                               CoreEffectEnum::none};
  display->RefreshCoreList();
  EXPECT_FALSE(display->UpCoreBtn->interactable);  // the game runs
  BaseData::_TimeIsPause = true;
  display->RefreshCoreList();
  EXPECT_TRUE(display->UpCoreBtn->interactable);
  ASSERT_EQ(display->CoreListTran->ChildCount(), 1);
  engine::Node* iconNode = display->CoreListTran->Child(0);
  EXPECT_EQ(iconNode->Name(), "core-DodgeUP1");
  auto* icon = iconNode->GetComponent<CoreIconItem>();
  // The mask is lit because the core is seated.
  EXPECT_TRUE(icon->ChooseMask->ActiveSelf());
  EXPECT_EQ(icon->NameText->text, BaseData::GameCoreHaveDic.at(CoreEffectEnum::DodgeUP1)[0]->CoreMinName);

  BaseData::_TimeIsPause = false;
  // Choosing works only under pause, and the controller's ChooseCoreItem shows whether the click
  // went through.
  icon->ChooseThisCore();  // while the game runs: nothing
  EXPECT_EQ(controller->ChooseCoreItem, CoreEffectEnum::none);
  BaseData::_TimeIsPause = true;
  icon->ChooseThisCore();
  EXPECT_EQ(controller->ChooseCoreItem, CoreEffectEnum::DodgeUP1);

  // Giving a core back changes two places, the seat list and the copy's own seat number. The icon
  // itself is not redrawn.
  icon->BackThisCore();
  EXPECT_EQ(BaseData::SetGameCoreList[2], CoreEffectEnum::none);
  EXPECT_EQ(BaseData::GameCoreHaveDic.at(CoreEffectEnum::DodgeUP1)[0]->SitSeason, -1);
  EXPECT_TRUE(icon->ChooseMask->ActiveSelf());  // until the icons are rebuilt

  // Seat 7 lies outside a list of four, so there is no entry to clear. The call logs that and
  // still sets the copy's seat to -1.
  BaseData::GameCoreHaveDic.at(CoreEffectEnum::DodgeUP1)[0]->SitSeason = 7;  // a seat past the list
  engine::LogCapture log;
  icon->BackThisCore();
  EXPECT_TRUE(log.Contains("names seat 7 of 4"));
  EXPECT_EQ(BaseData::GameCoreHaveDic.at(CoreEffectEnum::DodgeUP1)[0]->SitSeason, -1);

  // The same icon is pointed at another kind. An owned copy is the first source of its texts and
  // the base table the second; with the row removed below, neither is left and only a log line
  // results.
  icon->InitData(CoreEffectEnum::DefenceUP50);  // not owned: the table row's texts
  EXPECT_EQ(icon->NameText->text, BaseData::GameCoreEffectBaseDic.at(CoreEffectEnum::DefenceUP50)->CoreMinName);
  EXPECT_EQ(iconNode->GetComponent<engine::UiImage>()->sprite, "UI/bufficon/DefenceUP50");
  BaseData::GameCoreEffectBaseDic.Remove(CoreEffectEnum::DefenceUP50);  // a player's table without the row
  log.Clear();
  icon->InitData(CoreEffectEnum::DefenceUP50);
  EXPECT_TRUE(log.Contains("neither owned nor in the core table"));
}

TEST_F(DisplayTest, HeartPopUpIsNamedByItsNumberAndShowsIt) {
  // SetUp leaves this template and this parent unset, and only this test needs them.
  display->CoreHurtItemPre = {"Prefabs/BattleUI/CoreHurtItem"};
  display->CoreHurtListTran = Ui("CoreHurtListTran");
  display->ShowHurtBox(12, 2);  // a heal
  ASSERT_EQ(display->CoreHurtListTran->ChildCount(), 1);
  engine::Node* pop = display->CoreHurtListTran->Child(0);
  // The name is the negated number, while the text of a heal shows it with a plus sign.
  EXPECT_EQ(pop->Name(), "-12");
  EXPECT_EQ(pop->FindChild("PopHurtText")->GetComponent<engine::UiText>()->text, " + 12");
  // It floats up (the canvas runs y downwards) at its own column, and is gone after a second and a half.
  const engine::Vec3 start = pop->LocalPosition();
  Frames(30);
  // Moving up makes y smaller, so 30 frames must take off more than 30 pixels.
  EXPECT_LT(pop->LocalPosition().y, start.y - 30);
  EXPECT_EQ(pop->LocalPosition().x, start.x);
  // Together with the first wait this makes 100 frames. The pop-up has left its parent by then, so
  // check the parent and do not read pop again.
  Frames(70);
  EXPECT_EQ(display->CoreHurtListTran->ChildCount(), 0);
}

TEST_F(DisplayTest, LeadRowsWithoutALeadCardChangeNothing) {
  WarriorInstInfo& lead = Lead("ZHA0001-B");
  // Taken away after Lead has run, so the record passed to the first call is still a usable one
  // and only the card is lacking. Each of the two calls logs once and adds no row.
  BaseData::GameDpsWarrInfo.reset();
  engine::LogCapture log;
  display->RefreshWarrOneInfoList(&lead, display->WarrOneInfoParent.Get());
  display->RefreshWarrOneInfoList(nullptr, display->WarrOneInfoParent.Get());
  EXPECT_EQ(display->WarrOneInfoParent->ChildCount(), 0);
  EXPECT_EQ(log.Count("RefreshWarrOneInfoList: no lead"), 2);
}

// NowPlaySongName is an index into the song table in spite of its name. Next from size - 1 gives
// 0, and previous from 0 gives size - 1.
TEST_F(DisplayTest, SongPlayerWrapsInListModeAndRepeatsInLoopMode) {
  const int size = static_cast<int>(BaseData::GameSongItemDic.size());
  // With a single song, wrapping and repeating would both land on index 0 and the two modes could
  // not be told apart.
  ASSERT_GE(size, 2);
  BaseData::NowPlaySongName = size - 1;
  display->PlayNextSong();
  EXPECT_EQ(BaseData::NowPlaySongName, 0);
  EXPECT_TRUE(BaseData::IsPlaySong);
  EXPECT_EQ(display->SongNameText->text, BaseData::GameSongItemDic.Values()[0]->SongName);
  display->PlayPrevSong();
  EXPECT_EQ(BaseData::NowPlaySongName, size - 1);

  // A song's end: the next one in list mode (wrapping), the same one in loop mode.
  engine::LogCapture log;
  display->OnSongEnd();
  EXPECT_EQ(BaseData::NowPlaySongName, 0);
  EXPECT_TRUE(log.Contains("0song BGM======= 播放完成！"));
  // In list mode the index goes from 0 to 1. The same call after SetLoopPlay leaves it at 1.
  display->OnSongEnd();
  EXPECT_EQ(BaseData::NowPlaySongName, 1);
  display->SetLoopPlay();
  display->OnSongEnd();
  EXPECT_EQ(BaseData::NowPlaySongName, 1);
  EXPECT_TRUE(BaseData::IsLoopPlaySong);  // playing again keeps the mode
  EXPECT_TRUE(display->PlayLoopBtn->ActiveSelf());
  display->StopSong();
  EXPECT_FALSE(BaseData::IsPlaySong);
}

// An index past the end is put back to 0 with one warning and nothing plays. With no songs at all
// there is no size to wrap by, so next and previous each warn once and stop.
TEST_F(DisplayTest, SongPlayerWithAnEmptyOrShrunkTableWarnsOnceAndKeepsTheIndexInRange) {
  BaseData::NowPlaySongName = 50;  // past the end of a table that shrank
  engine::LogCapture log;
  display->PlaySong();
  EXPECT_EQ(log.Count("song player"), 1);
  EXPECT_EQ(BaseData::NowPlaySongName, 0);
  EXPECT_FALSE(BaseData::IsPlaySong);
  BaseData::GameSongItemDic.Clear();
  log.Clear();
  display->PlayNextSong();
  display->PlayPrevSong();
  EXPECT_EQ(log.Count("song table is empty"), 2);
  EXPECT_FALSE(BaseData::IsPlaySong);
}

// Volumes are kept as text. One that cannot be parsed falls back to 0.5 with a log line, and the
// count of SaveGameDateOne lines tells how often the settings were written.
TEST_F(DisplayTest, MenuShowsSavedVolumesWithoutApplyingThemAndStepsSaveOnce) {
  BaseData::_GameDataOne->Music = "0.95";
  BaseData::_GameDataOne->Voice = "loud";
  engine::LogCapture log;
  display->ShowMenu();
  EXPECT_TRUE(display->MenuBox->ActiveSelf());
  EXPECT_FLOAT_EQ(display->MusicSlider->Value(), 0.95f);
  EXPECT_FLOAT_EQ(display->SfxSlider->Value(), 0.5f);  // unparsable
  EXPECT_TRUE(log.Contains("'loud' is not a number"));
  EXPECT_EQ(log.Count("SaveGameDateOne"), 0);  // opening writes nothing

  log.Clear();
  // From 0.95 a step would pass the top, so the slider stops at 1. One step must run the slider's
  // handler once and save once, and the value is stored as "1", without decimals.
  display->UPMusicValue();  // clamps at 1
  EXPECT_FLOAT_EQ(display->MusicSlider->Value(), 1.0f);
  EXPECT_EQ(log.Count("MusicSlider value="), 1);
  EXPECT_EQ(log.Count("SaveGameDateOne"), 1);
  EXPECT_EQ(BaseData::_GameDataOne->Music, "1");
  EXPECT_THAT(ReadUserFile("gamedata.txt"), ::testing::HasSubstr("\"1\""));
  display->UPMusicValue();
  EXPECT_FLOAT_EQ(display->MusicSlider->Value(), 1.0f);

  // Set silently, so that no handler runs and the counts below belong to the step alone.
  display->MusicSlider->SetValueWithoutNotify(0.05f);
  log.Clear();
  display->DownMusicValue();  // clamps at 0
  EXPECT_EQ(display->MusicSlider->Value(), 0.0f);
  EXPECT_EQ(log.Count("MusicSlider value="), 1);
  EXPECT_EQ(log.Count("SaveGameDateOne"), 1);

  log.Clear();
  display->SfxSlider->SetValue(0.3f);  // the effect slider saves its own value
  EXPECT_EQ(BaseData::_GameDataOne->Voice, "0.3");
  EXPECT_EQ(log.Count("VoiceSlider value="), 1);
  // Opening the menu again must leave one handler on the slider. With two, the next change would
  // log its value twice.
  display->ShowMenu();  // handlers replaced, not added
  log.Clear();
  display->SfxSlider->SetValue(0.4f);
  EXPECT_EQ(log.Count("VoiceSlider value="), 1);
  EXPECT_FLOAT_EQ(display->SfxSlider->Value(), 0.4f);
}

TEST_F(DisplayTest, MenuWithoutASettingsRecordShowsHalfVolumes) {
  // With no record there is no text to parse, and both sliders take the same 0.5 as for a text
  // that is not a number.
  BaseData::_GameDataOne.reset();
  display->ShowMenu();
  EXPECT_FLOAT_EQ(display->MusicSlider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(display->SfxSlider->Value(), 0.5f);
}

// A frame of 0.02 s counts as two ticks here, so the first 30 frames make 60 ticks and the next 30
// bring them to 120. The refresh has to fall between those two points.
TEST_F(DisplayTest, PeriodicRefreshRunsDuringTheFightAndStandsWhilePaused) {
  MonsterInstInfo& mon = StandMonster();
  mon.BadBuffList.clear();
  mon.AddBadBuff("w1", GameMonsterBuffEnum::B_Weak, {1});
  BaseData::GroudState = GroudGameState::WarriorDoAttack;
  Frames(30, 0.02f);  // 60 ticks: too soon
  EXPECT_EQ(display->BadBuffListTran->ChildCount(), 0);
  Frames(30, 0.02f);
  EXPECT_EQ(display->BadBuffListTran->ChildCount(), 1);
  EXPECT_GE(display->MonOneInfoParent->ChildCount(), 3);
  mon.AddBadBuff("w1", GameMonsterBuffEnum::B_Poison, {1});
  BaseData::_TimeIsPause = true;
  // 200 frames would be 400 ticks, ample for a refresh, yet the second debuff gets no icon until
  // the pause ends.
  Frames(200, 0.02f);
  EXPECT_EQ(display->BadBuffListTran->ChildCount(), 1);
  BaseData::_TimeIsPause = false;
  Frames(60, 0.02f);
  EXPECT_EQ(display->BadBuffListTran->ChildCount(), 2);
}

}  // namespace
