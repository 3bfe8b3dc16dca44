#include "game/run/RegisterRunTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/lineup/ResetCardSkillItem.h"
#include "game/run/shared/SeasonPopBox.h"
#include "game/run/shared/WarriorCardNewItem.h"

void RegisterRunTypes() {
  auto& types = engine::TypeRegistry::Instance();
  types.Register<WarriorCardNewItem, engine::Behaviour>("WarriorCardNewItem");
  types.Register<SeasonPopBox, engine::Behaviour>("SeasonPopBox");
  types.Register<EditCardBoxControll, engine::Behaviour>("EditCardBoxControll");
  types.Register<ResetCardSkillItem, engine::Behaviour>("ResetCardSkillItem");
}
