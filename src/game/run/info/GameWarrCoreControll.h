#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class CoreListControll;
class GameBaseUIView;
class MonsterHPCanvasView;
class WarriorCardNewItem;
class WarrOneInfoItem;
class WinloseBoxControll;
struct MonsterInstInfo;

// The between-fight overview: the lead's card and stats, its operas, the helpers, the owned cores,
// the next monster with its abilities and one re-roll per run, the tickets, and the lead's equipment
// or chorus formations. Rebuilt whole by InitGameInfo; it writes nothing to the stage or the display.
class GameWarrCoreControll : public engine::Behaviour {
 public:
  using InfoRowDic = engine::OrderedDict<WarrOneInfoTypeEnum, engine::Handle<WarrOneInfoItem>>;

  engine::Handle<WinloseBoxControll> WinloseCtl;
  engine::Handle<engine::UiText> TicketNumText;
  engine::Handle<WarriorCardNewItem> DpsWarrCard;
  std::vector<engine::Handle<WarriorCardNewItem>> TankWarrCardList;
  std::vector<engine::Handle<engine::Node>> NoWarrIconList;
  std::vector<engine::Handle<WarriorCardNewItem>> HelperWarrCardList;
  std::vector<engine::Handle<engine::Node>> HelperWarrBoxList;
  engine::Handle<engine::Node> WarrOneInfoParent;
  engine::TemplateRef OperaPre;
  engine::Handle<engine::Node> OperaTran;
  engine::Handle<CoreListControll> CoreCtl;
  engine::Handle<MonsterHPCanvasView> MonHPView;
  engine::Handle<engine::Node> MonsterSkillList;
  engine::TemplateRef MonsterSkillItemPre;
  engine::Handle<engine::Button> RerollMonsterBtn;
  engine::Handle<engine::Node> NeSkillBox;
  engine::TemplateRef NeSkillItemPre;
  engine::Handle<engine::Node> NeSkillList;
  engine::Handle<engine::Node> BaoSkillBox;
  engine::TemplateRef BaoSkillItemPre;
  engine::Handle<engine::Node> BaoSkillList;
  // Shown in place of the monster panel when no fight is left (after the sixteenth win).
  engine::Handle<engine::Node> NoNextMonBox;

  // The page's own lead stat rows; the battle display's rows are never replaced.
  InfoRowDic LeadInfoRows;

  void InitGameInfo();
  void RerollMonster();
  void CloseThis();

  static void Bind(engine::Binder<GameWarrCoreControll>& b);

 private:
  GameBaseUIView* Display() const;
  void ShowLead();
  void ShowLeadStats();
  void ShowOperas();
  void ShowHelpers();
  void ShowNextMonster();
  void ShowAbilities(const MonsterInstInfo& mon);
  void ShowEquipment();
  void ShowFormations();
};
