/*
 * Turns a row's plain data into what the player sees: texts, picture and one of three states. Fill
 * drives the widgets and asks LockLine for the reason only when the row is locked. LeadSkillDes is
 * called beforehand by whoever builds the Row.
 */
#include "game/run/info/UnlockRow.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/shared/RunUi.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/WarrBaseInfo.h"

namespace unlock_row {
namespace {

// The search resumes behind the inserted value, so a value that contains the tag is not replaced
// again. The tag must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& tag, const std::string& value) {
  for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
    text.replace(at, tag.size(), value);
}

std::string OperaNameOf(const std::string& enumName) {
  if (auto opera = TryParseEnum<GameWarrOpearEnum>(enumName))
    if (const auto* row = BaseData::GameOperaDic.Find(*opera); row && *row) return (*row)->OperaName;
  engine::Log::Warningf("info page: unlock value \"{}\" names no opera of the opera table; shown as it stands",
                        enumName);
  return enumName;
}

}  // namespace

std::string LeadSkillDes(WarriorSkillEnum skill) {
  const auto* row = BaseData::GameEffectSkillDic.Find(skill);
  if (!row || !*row) {
    engine::Log::Warningf("info page: skill {} has no row in the skill table; no description", EnumToString(skill));
    return "";
  }
  // Skill numbers come from the lead's card, so without a lead there is nothing to fill in.
  if (!BaseData::GameDpsWarrInfo) return "";
  return (*row)->GetSkillDes(BaseData::GameDpsWarrInfo->GetSkillNum(skill, 0));
}

std::string LockLine(const std::string& unlockType, const std::string& unlockValue) {
  std::string line = run_ui::Words("nelock_" + unlockType);
  const bool opera = unlockType == "opera";
  // For type "money" and value "30", "[num]" becomes 30 wrapped in the colour tag; for "opera" the
  // enum name is first turned into the opera's display name.
  ReplaceAll(line, opera ? "[text]" : "[num]",
             "<color=#00FFFF>" + (opera ? OperaNameOf(unlockValue) : unlockValue) + "</color>");
  return line;
}

void Fill(const Widgets& w, const Row& row) {
  run_ui::SetText(w.name, row.name);
  if (w.image) w.image->SetSprite(row.sprite);
  // All three are hidden first, since a reused row may still show its earlier state. Chosen is
  // tested before unlocked, so a chosen row shows its mark even if its unlock flag is false.
  run_ui::Show(w.chosenMark, false);
  run_ui::Show(w.chooseButton, false);
  run_ui::Show(w.lockBox, false);
  run_ui::SetText(w.des, row.des);
  // A locked row gives the description's place to the reason it is locked.
  run_ui::Show(w.des, row.chosen || row.unlocked);
  if (row.chosen) {
    run_ui::Show(w.chosenMark, true);
  } else if (row.unlocked) {
    run_ui::Show(w.chooseButton, true);
  } else {
    run_ui::Show(w.lockBox, true);
    run_ui::SetText(w.lockDes, LockLine(row.unlockType, row.unlockValue));
  }
}

}  // namespace unlock_row
