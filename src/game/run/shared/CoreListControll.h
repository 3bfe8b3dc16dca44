#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Node;
}

// The owned cores as a list of rows, one per kind, for pages that only show them.
class CoreListControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> HaveCoreList;
  engine::TemplateRef HaveCoreItemPre;

  void InitCoreList();

  static void Bind(engine::Binder<CoreListControll>& b);
};
