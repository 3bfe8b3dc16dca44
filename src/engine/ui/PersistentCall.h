#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class LoadContext;

// A call set in a scene file: a method bound by name on a component of a node, with an optional
// argument. Written as {"target": "Page/Box", "method": "ChooseThisSkill", "arg": 2} (optionally
// "component": "TypeName" to pick one of several).
struct PersistentCall {
  Handle<Component> target;
  const MethodInfo* method = nullptr;
  MethodArg arg;
  std::string description;  // "node.Method" for log lines

  // Runs the method; a target that is gone is skipped. An exception from the method is logged and
  // stops only this call.
  void Invoke() const;
  // With an argument given by the caller (a slider's value, a toggle's state) when the binding has
  // none of its own.
  void InvokeWith(const MethodArg& dynamicArg) const;
};

// Reads one call or an array of calls; throws SceneError naming the target node and the method when
// the method is bound on no component there or takes another kind of argument.
std::vector<PersistentCall> ReadPersistentCalls(const nlohmann::json& v, LoadContext& context,
                                                ArgKind dynamicArg = ArgKind::None);
// Calls bound to a component made in code.
PersistentCall MakePersistentCall(Component& target, std::string_view method, MethodArg arg = {});

void InvokeAll(const std::vector<PersistentCall>& calls);

}  // namespace engine
