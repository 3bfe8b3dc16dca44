#include "game/run/RegisterRunTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/lineup/ResetCardSkillItem.h"

void RegisterRunTypes() {
  auto& types = engine::TypeRegistry::Instance();
  types.Register<EditCardBoxControll, engine::Behaviour>("EditCardBoxControll");
  types.Register<ResetCardSkillItem, engine::Behaviour>("ResetCardSkillItem");
}
