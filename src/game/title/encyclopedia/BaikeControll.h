#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/OrderedDict.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class UiText;
}  // namespace engine
class GameBaikeTitleItem;

// The encyclopedia page: every entry's title in the table's order, the selected entry's text beside.
class BaikeControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> BaikeListContent;
  engine::TemplateRef BaikeTitleItem;
  engine::Handle<engine::UiText> BaikeDes1Text;
  engine::Handle<engine::UiText> BaikeDes2Text;
  std::string ShowBaikeID;
  engine::OrderedDict<std::string, engine::Handle<GameBaikeTitleItem>> BaikeItemDic;

  // Rebuilds the list with id selected (the first entry when id is empty or names no entry).
  void ShowBaike(const std::string& id);
  void ShowBaikeDes();

  static void Bind(engine::Binder<BaikeControll>& b);
};
