#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {
class UiText;
}  // namespace engine
struct GameBaikeItem;
class BaikeControll;

// One title of the encyclopedia's list.
class GameBaikeTitleItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> BaikeTitleText;
  std::shared_ptr<GameBaikeItem> BaikeItemInfo;
  engine::Handle<BaikeControll> BaikeCtl;
  engine::Handle<engine::Node> IsChooseObj;

  void InitBaike(const std::shared_ptr<GameBaikeItem>& entry);
  // The row's click: its page again, with this entry selected.
  void ShowBaikeDes();

  // The title an entry shows: the name from its own table for operas, roles and monsters (its own
  // name, with a warning, when that table lacks it), its own name for introductions, none for none.
  static std::optional<std::string> TitleOf(const GameBaikeItem& entry);

  static void Bind(engine::Binder<GameBaikeTitleItem>& b);
};
