#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/ResourceKind.h"

namespace engine {

class Component;
class LoadContext;

// The argument a method bound by name takes.
enum class ArgKind { None, Int, Float, String, Bool };
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

const char* ArgKindName(ArgKind kind);

struct FieldInfo {
  std::string name;
  // Reads the JSON value into the field of the component; throws SceneError naming what is wrong.
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  // Set when the field holds resource paths (a sprite, skeleton or template) that must resolve.
  ResourceKind resource = ResourceKind::None;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
  // Calls with the argument converted to the method's kind; false when it does not fit.
  bool Invoke(Component& target, const MethodArg& value) const;
};

// Everything the engine knows of one registered component class: its name, base, bound fields and
// methods, how to create it and where it runs in the frame.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::optional<std::type_index> base;  // resolved through the registry, so registration order is free
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> create;
  std::optional<int> updateOrder;

  // Own entries first, then the base chain: a subclass may rebind a name.
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  const ClassInfo* Base() const;
  int UpdateOrder() const;
  bool IsA(std::string_view className) const;
};

}  // namespace engine
