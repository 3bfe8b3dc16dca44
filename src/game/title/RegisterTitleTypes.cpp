/*
 * Enters the title scene's menu, story, tea-shop and encyclopedia behaviours in the shared type
 * registry, each under its class name.
 */
#include "game/title/RegisterTitleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/title/encyclopedia/BaikeControll.h"
#include "game/title/encyclopedia/GameBaikeTitleItem.h"
#include "game/title/menu/RoudStartControll.h"
#include "game/title/story/StoryControll.h"
#include "game/title/tea/GameCapableItem.h"
#include "game/title/tea/TeaShopControll.h"

void RegisterTitleTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // The string is the key the type is registered under; it is separate from the class name, so
  // renaming the class does not change it.
  registry.Register<RoudStartControll, engine::Behaviour>("RoudStartControll");
  registry.Register<StoryControll, engine::Behaviour>("StoryControll");
  registry.Register<TeaShopControll, engine::Behaviour>("TeaShopControll");
  registry.Register<GameCapableItem, engine::Behaviour>("GameCapableItem");
  registry.Register<BaikeControll, engine::Behaviour>("BaikeControll");
  registry.Register<GameBaikeTitleItem, engine::Behaviour>("GameBaikeTitleItem");
}
