/*
 * Sends the lead's poem at the monster, first character by character and then as a whole. A
 * character chooses its backing picture, marks its position on the poem item, flies an upward arc,
 * and on landing reports the hit to the lead and passes its life steal to the battle controller.
 * The launch that fills the last open position makes the poem item start its own attack, so
 * InitFlyAttackItem must have dealt the poem before that. WarrCtl can become empty during a
 * flight, which is why it is tested again on arrival.
 */
#include "game/battle/fly/FlyWarrAttackItem.h"

#include <string>

#include "engine/anim/Effects.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/fly/BezierArc.h"
#include "game/battle/fly/FlyPath.h"
#include "game/battle/fly/PoemChars.h"
#include "game/battle/fly/PoemScroll.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

// The first match wins: crit 2 with life steal 5 gives the crit picture, and under zhameian or
// nezhanaohai neither number matters.
std::string FlyWarrSingeAttackItem::SinglePicture(GameBaseOpearEnum leadOpera, int critiAttackNum, int lifeStealNum) {
  if (leadOpera == GameBaseOpearEnum::zhameian) return "UI/flyitem/baozheng";
  if (leadOpera == GameBaseOpearEnum::nezhanaohai) return "UI/flyitem/nezha";
  if (critiAttackNum > 0) return "UI/flyitem/baoji";
  if (lifeStealNum > 0) return "UI/flyitem/huo";
  return {};
}

// Compares against the exact path SinglePicture returns for zhameian, so the two strings must
// change together.
bool FlyWarrSingeAttackItem::TakesGoldInk(const std::string& picture) { return picture == "UI/flyitem/baozheng"; }

// The equipment name matters only under nezhanaohai, the active opera only under zhameian. Lead
// zhameian with active wushu gives BaoBig2, and active operas not named here end at BaoBig1.
std::string FlyWarrSingeAttackItem::BigPicture(GameBaseOpearEnum leadOpera, GameWarrOpearEnum activeOpera,
                                               const std::string& equipment) {
  if (leadOpera == GameBaseOpearEnum::nezhanaohai) return "UI/NEequieitem/" + equipment;
  if (leadOpera != GameBaseOpearEnum::zhameian) return {};
  if (activeOpera == GameWarrOpearEnum::zhameian || activeOpera == GameWarrOpearEnum::limao)
    return "UI/skillicon/BaoBig3";
  if (activeOpera == GameWarrOpearEnum::wushu) return "UI/skillicon/BaoBig2";
  return "UI/skillicon/BaoBig1";
}

void FlyWarrAttackItem::InitFlyAttackItem(const std::string& msg, WarriorGroudControll* Warrctl) {
  WarrCtl = Warrctl;
  if (Warrctl && Warrctl->WarrInfo) GetNode().SetName(Warrctl->WarrInfo->uniqueID);
  if (BiGSprite) {
    BiGSprite->GetNode().SetActive(false);
    // The picture is settled here from the global battle state, so a later change of opera or
    // equipment does not reach an item already dealt.
    const std::string picture = FlyWarrSingeAttackItem::BigPicture(
        BaseData::NowGameBaseOpear, BaseData::NowGameIsActiveOpear, BaseData::NeZhaNowBigAttack);
    if (!picture.empty()) BiGSprite->sprite = picture;
  }
  poem_scroll::Deal(*this, msg);
  fromPos = GetNode().WorldPosition();
  isFlyState = 1;
}

void FlyWarrAttackItem::GetOneString(int index, const std::string& str) {
  // A fallback shot may draw a position of the poem beyond the item's: it is ignored.
  if (poem_scroll::Land(*this, index, str)) GetBigAttack();
}

void FlyWarrAttackItem::GetBigAttack() {
  // A repeat shot after the poem is complete also gets true from Land; without this check it would
  // start a second sequence and a second hit.
  if (isFlyState != 1) return;
  isFlyState = 2;
  if (BiGSprite) BiGSprite->GetNode().SetActive(true);
  if (BGSprite) BGSprite->GetNode().SetActive(false);
  if (AttackText) AttackText->GetNode().SetActive(false);
  if (WarrCtl && WarrCtl->GroudCtl)
    if (const auto card = WarrCtl->Card()) WarrCtl->GroudCtl->PlaySfx(card->BigSfx);
  FlyToTarget();
}

void FlyWarrAttackItem::FlyToTarget() {
  auto& tweens = engine::TweenManager::Of(GetWorld());
  engine::Node* node = &GetNode();
  // The item's own position is the fallback, so a missing lead, view or marker leaves it in place
  // while the timeline and its hit go on.
  engine::Vec3 target = node->WorldPosition();
  if (WarrCtl && WarrCtl->GroudCtl && WarrCtl->GroudCtl->GroudView &&
      WarrCtl->GroudCtl->GroudView->FlyWarrPoemAttackTargetPos)
    target = WarrCtl->GroudCtl->GroudView->FlyWarrPoemAttackTargetPos->WorldPosition();
  auto seq = tweens.NewSequence(this);
  seq->Insert(0, tweens.ScaleTo(node, {2, 2, 2}, 0.5f));
  seq->Insert(0, tweens.MoveWorld(node, target, 0.5f));
  seq->Insert(0.5f, tweens.ScaleTo(node, {3, 3, 3}, 0.4f));
  if (BiGSprite) seq->Insert(0.5f, tweens.FadeTo(BiGSprite.Get(), 0, 0.4f));
  seq->Insert(0.5f, tweens.ShakeRotation(node, 0.4f, 10, 10, 90, true));
  // The hit comes at 0.5 s, as the move ends and the fade begins; the last 0.4 s play after it.
  seq->InsertCallback(0.5f, [this] { IsAttack(); });
}

void FlyWarrAttackItem::IsAttack() {
  if (AttackEffct) AttackEffct->Show(true);
  if (WarrCtl) {
    // Copied to a local because WarrAttack may destroy this item, or the lead itself. The handle
    // is tested again before PoemFlyDone for the second case.
    engine::Handle<WarriorGroudControll> lead = WarrCtl;
    lead->WarrAttack();
    if (lead) lead->PoemFlyDone();
  }
  engine::Log::Info("PoemIsAttack");
  // Reached even when the lead is gone, so an item left without a lead still gets its HideMe.
  if (IsDestroyed()) return;
  Invoke("HideMe", 0.5f);
}

void FlyWarrAttackItem::HideMe() { GetWorld().Destroy(&GetNode()); }

void FlyWarrAttackItem::Bind(engine::Binder<FlyWarrAttackItem>& b) {
  b.Field("AttackText", &FlyWarrAttackItem::AttackText)
      .Field("BigAttackText", &FlyWarrAttackItem::BigAttackText)
      .Field("BGSprite", &FlyWarrAttackItem::BGSprite)
      .Field("BiGSprite", &FlyWarrAttackItem::BiGSprite)
      .Field("AttackEffct", &FlyWarrAttackItem::AttackEffct)
      .Method("GetBigAttack", &FlyWarrAttackItem::GetBigAttack)
      .Method("FlyToTarget", &FlyWarrAttackItem::FlyToTarget)
      .Method("IsAttack", &FlyWarrAttackItem::IsAttack)
      .Method("HideMe", &FlyWarrAttackItem::HideMe);
}

// ---------------------------------------------------------------- single character

void FlyWarrSingeAttackItem::InitSingleFlyAttack(int poemindex, const std::string& msg, int speedtime,
                                                 WarriorGroudControll* warrctl, int lifeStealNum, int critiAttackNum) {
  LifeStealNum = lifeStealNum;
  CritiAttackNum = critiAttackNum;
  const std::string picture = SinglePicture(BaseData::NowGameBaseOpear, critiAttackNum, lifeStealNum);
  if (BaseSprite) {
    if (!picture.empty()) BaseSprite->sprite = picture;
    // The text gets an order one above its own backing picture, so it is drawn over it: character
    // 3 uses 28 for the picture and 29 for the text.
    BaseSprite->sortingOrder = poemindex + 25;
  }
  WarrCtl = warrctl;
  if (AttackText) {
    AttackText->SetText(poem_text::ShotFace(msg));
    AttackText->sortingOrder = poemindex + 26;
    if (TakesGoldInk(picture)) AttackText->color = {1, 0.84f, 0.4f, 1};
  }
  PoemStr = msg;
  PoemIndex = poemindex;
  // Counts the position on the poem item before the flight begins, so the final launch can set off
  // the big attack ahead of its own landing.
  if (warrctl && warrctl->flyWarrPoemItem) warrctl->flyWarrPoemItem->GetOneString(poemindex, msg);
  FlyTime = speedtime;

  engine::Node* node = &GetNode();
  const engine::Vec3 start = node->WorldPosition();
  // If no view is found, the end stays equal to the start: the character makes a random loop back
  // to where it began and still runs DoneFly.
  engine::Vec3 end = start;
  if (warrctl && warrctl->GroudCtl && warrctl->GroudCtl->GroudView) {
    const BallGroudBaseView& view = *warrctl->GroudCtl->GroudView;
    const engine::Vec3 a =
        view.FlyWarrSingeAttackTargetMinPos ? view.FlyWarrSingeAttackTargetMinPos->WorldPosition() : engine::Vec3{};
    const engine::Vec3 b =
        view.FlyWarrSingeAttackTargetMaxPos ? view.FlyWarrSingeAttackTargetMaxPos->WorldPosition() : engine::Vec3{};
    // The landing point is drawn separately for x and y between the two markers, which spreads the
    // characters over a rectangle instead of a line.
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    end = {x, y, 0};
  }
  // Passing true keeps both control points at or above the midpoint. With start and end at y 0 and
  // range 4, their y lies between 0 and 4, and the curve peaks at 3 at most, since the two middle
  // weights add up to 0.75 at t = 0.5.
  const engine::Vec3 c1 = bezier_arc::GenerateRandomControlPoint(start, end, range, true);
  const engine::Vec3 c2 = bezier_arc::GenerateRandomControlPoint(start, end, range, true);
  const auto path = bezier_arc::CalculateBezierPath({start, c1, c2, end}, 50);
  // The time is FlyTime in hundredths of a second, so 60 flies for 0.6 s once the delay in Fly is
  // over.
  fly_path::Fly(*this, path, static_cast<float>(FlyTime) * 0.01f, currentRotationMinY, currentRotationMaxY,
                [this] { DoneFly(); });
}

void FlyWarrSingeAttackItem::DoneFly() {
  if (AttackEffct) AttackEffct->Show(true);
  GetNode().SetLocalEuler({0, 0, 0});
  // The lead may have left (or its fight ended) while the character flew: no hit then.
  if (!WarrCtl) {
    Invoke("HideMe", 0.3f);
    return;
  }
  // Taken before the hit is reported: DoneSingerAttack may remove the lead, and the life steal
  // below still needs the battle controller.
  engine::Handle<BallGroudBaseControll> ctl = WarrCtl->GroudCtl;
  WarrCtl->DoneSingerAttack(CritiAttackNum);
  // IsGameOVer is read after the hit because that hit may have ended the battle, in which case no
  // life steal is added.
  if (LifeStealNum > 0 && ctl && !ctl->IsGameOVer) ctl->UPCoreHPFn(LifeStealNum);
  if (IsDestroyed()) return;
  Invoke("HideMe", 0.3f);
}

void FlyWarrSingeAttackItem::HideMe() { GetWorld().Destroy(&GetNode()); }

// The text, sprite and effect handles are tested before each use, so a template may leave them
// unset.
void FlyWarrSingeAttackItem::Bind(engine::Binder<FlyWarrSingeAttackItem>& b) {
  b.Field("AttackText", &FlyWarrSingeAttackItem::AttackText)
      .Field("range", &FlyWarrSingeAttackItem::range)
      .Field("currentRotationMinY", &FlyWarrSingeAttackItem::currentRotationMinY)
      .Field("currentRotationMaxY", &FlyWarrSingeAttackItem::currentRotationMaxY)
      .Field("BaseSprite", &FlyWarrSingeAttackItem::BaseSprite)
      .Field("AttackEffct", &FlyWarrSingeAttackItem::AttackEffct)
      .Method("DoneFly", &FlyWarrSingeAttackItem::DoneFly)
      .Method("HideMe", &FlyWarrSingeAttackItem::HideMe);
}
