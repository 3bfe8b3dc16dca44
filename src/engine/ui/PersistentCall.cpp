/*
 * Turns scene JSON into bound method calls and runs them. ReadOne resolves the node, component and
 * method while loading and checks the argument's kind there, so a wrong binding fails the load
 * instead of a later click. At run time each call goes through InvokeWith, which chooses between
 * the bound argument and the caller's and runs the method under GuardedCall. The target is held by
 * handle and looked up at each call, so it may go away in between.
 */
#include "engine/ui/PersistentCall.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/FieldReaders.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneError.h"

namespace engine {
namespace {

MethodArg ArgFromJson(const nlohmann::json& v) {
  // An explicit null means the same as leaving the key out.
  if (v.is_null()) return std::monostate{};
  if (v.is_boolean()) return v.get<bool>();
  // Tested before is_number, which also accepts integers: 3 becomes an int and 3.0 a float. A
  // value such as 3000000000 is refused rather than cut down.
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) throw SceneError(fmt::format("key 'arg': {} does not fit an int", v.dump()));
    return static_cast<int>(i);
  }
  if (v.is_number()) {
    if (auto f = FiniteFloat(v)) return *f;
    throw SceneError(fmt::format("key 'arg': {} is beyond the float range", v.dump()));
  }
  if (v.is_string()) return v.get<std::string>();
  throw SceneError(fmt::format("key 'arg': expects a number, text or true/false, got {}", v.dump()));
}

bool ArgFits(ArgKind kind, const MethodArg& arg, ArgKind dynamicArg) {
  // A call without an argument fits a method that takes none, or one that takes the kind its
  // caller supplies at run time, such as a slider's value.
  if (std::holds_alternative<std::monostate>(arg)) return kind == ArgKind::None || kind == dynamicArg;
  switch (kind) {
    case ArgKind::None: return false;
    case ArgKind::Int: return std::holds_alternative<int>(arg);
    // An int is accepted for a float, so a scene may write 2 for 2.0; a float for an int method is
    // refused.
    case ArgKind::Float: return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
    case ArgKind::String: return std::holds_alternative<std::string>(arg);
    case ArgKind::Bool: return std::holds_alternative<bool>(arg);
  }
  return false;
}

const char* ArgName(const MethodArg& arg) {
  // The cases follow the order of the alternatives in MethodArg and must change along with it.
  switch (arg.index()) {
    case 0: return "no argument";
    case 1: return "an int";
    case 2: return "a float";
    case 3: return "a string";
    default: return "a bool";
  }
}

PersistentCall ReadOne(const nlohmann::json& v, LoadContext& context, ArgKind dynamicArg) {
  if (!v.is_object())
    throw SceneError(fmt::format("a call expects an object with 'target' and 'method', got {}", v.dump()));
  // Unknown keys are refused, so a misspelt "args" stops the load instead of silently dropping the
  // argument.
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it.key() != "target" && it.key() != "method" && it.key() != "arg" && it.key() != "component")
      throw SceneError(fmt::format("key '{}' is not a key of a call (target, method, arg, component)", it.key()));
  auto target = v.find("target");
  auto method = v.find("method");
  if (target == v.end() || !target->is_string())
    throw SceneError(fmt::format("a call needs a 'target' node path, got {}", v.dump()));
  if (method == v.end() || !method->is_string())
    throw SceneError(fmt::format("a call needs a 'method' name, got {}", v.dump()));
  const std::string path = target->get<std::string>();
  const std::string name = method->get<std::string>();
  std::string componentType;
  if (auto c = v.find("component"); c != v.end()) {
    if (!c->is_string()) throw SceneError(fmt::format("key 'component' expects a type name, got {}", c->dump()));
    componentType = c->get<std::string>();
  }
  MethodArg arg;
  if (auto a = v.find("arg"); a != v.end()) arg = ArgFromJson(*a);

  Node& node = context.ResolveNode(path);
  // The first component that has the method is taken, in the node's order; "component" narrows the
  // choice when several have it. An argument that does not fit that method throws at once, without
  // trying later components.
  for (const auto& component : node.Components()) {
    const ClassInfo* info = component->Class();
    if (!info || (!componentType.empty() && !info->IsA(componentType))) continue;
    const MethodInfo* found = info->FindMethod(name);
    if (!found) continue;
    if (!ArgFits(found->arg, arg, dynamicArg))
      throw SceneError(fmt::format("method '{}' of {} on node '{}' takes {}, the call gives {}", name, info->name, path,
                                   ArgKindName(found->arg), ArgName(arg)));
    return {Handle<Component>(component.get()), found, arg, node.Name() + "." + name};
  }
  throw SceneError(fmt::format("node '{}' has no component with a method '{}'", path, name));
}

}  // namespace

// A single object gives a list of one, an empty array an empty list. One bad entry throws away the
// whole list.
std::vector<PersistentCall> ReadPersistentCalls(const nlohmann::json& v, LoadContext& context, ArgKind dynamicArg) {
  std::vector<PersistentCall> calls;
  if (v.is_array()) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      try {
        calls.push_back(ReadOne(v[i], context, dynamicArg));
      } catch (const SceneError& e) {
        // The index counts from 0, so "call 1" is the second entry.
        throw SceneError(fmt::format("call {}: {}", i, e.what()));
      }
    }
  } else {
    calls.push_back(ReadOne(v, context, dynamicArg));
  }
  return calls;
}

// Unlike the scene reader this neither throws nor checks the argument: an unknown method leaves a
// call that does nothing, and a wrong kind shows up only as a log line when the call runs.
PersistentCall MakePersistentCall(Component& target, std::string_view method, MethodArg arg) {
  PersistentCall call;
  call.target = Handle<Component>(&target);
  call.method = target.Class() ? target.Class()->FindMethod(method) : nullptr;
  call.arg = std::move(arg);
  call.description = target.GetNode().Name() + "." + std::string(method);
  return call;
}

void PersistentCall::Invoke() const { InvokeWith(std::monostate{}); }

void PersistentCall::InvokeWith(const MethodArg& dynamicArg) const {
  Component* c = target.Get();
  if (!c || !method) return;
  // An argument set in the binding wins; the caller's value is used only when there is none.
  const MethodArg& value = std::holds_alternative<std::monostate>(arg) ? dynamicArg : arg;
  GuardedCall(c, method->name, [&] {
    if (!method->Invoke(*c, value)) Log::Errorf("{}: the argument does not fit the method", description);
  });
}

// Because the calls run in order, one that destroys the target of a later one just causes that
// later one to be skipped.
void InvokeAll(const std::vector<PersistentCall>& calls) {
  const auto copy = calls;  // a call may rebuild the widget that holds the list
  for (const auto& call : copy) call.Invoke();
}

}  // namespace engine
