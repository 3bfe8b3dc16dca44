/*
 * Answers lookups on a registered class by walking from it up its base chain, and runs bound
 * methods by name with a checked argument. Each step up asks the type registry again, so a walk
 * sees only classes registered by then.
 */
#include "engine/core/ClassInfo.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Bool: return "bool";
  }
  return "?";
}

bool MethodInfo::Invoke(Component& target, const MethodArg& value) const {
  MethodArg converted;
  switch (arg) {
    // Whatever value was passed is dropped, so a method without an argument accepts a call with
    // one.
    case ArgKind::None: converted = std::monostate{}; break;
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&value)) converted = *i;
      else return false;
      break;
    case ArgKind::Float:
      // The only conversion between kinds: int 3 reaches a float method as 3.0f, while a float for
      // an int method is refused, not truncated.
      if (auto* f = std::get_if<float>(&value)) converted = *f;
      else if (auto* i = std::get_if<int>(&value)) converted = static_cast<float>(*i);
      else return false;
      break;
    case ArgKind::String:
      if (auto* s = std::get_if<std::string>(&value)) converted = *s;
      else return false;
      break;
    case ArgKind::Bool:
      if (auto* b = std::get_if<bool>(&value)) converted = *b;
      else return false;
      break;
  }
  call(target, converted);
  return true;
}

const ClassInfo* ClassInfo::Base() const {
  return base ? TypeRegistry::Instance().Find(*base) : nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  // The nearest class wins. The result points into that class's vector, so adding fields there
  // later can invalidate it.
  for (const ClassInfo* c = this; c; c = c->Base())
    for (const auto& f : c->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
  for (const ClassInfo* c = this; c; c = c->Base())
    for (const auto& m : c->methods)
      if (m.name == method) return &m;
  return nullptr;
}

int ClassInfo::UpdateOrder() const {
  // The order is optional so that an explicit 0 in a subclass still overrides a base's 5.
  for (const ClassInfo* c = this; c; c = c->Base())
    if (c->updateOrder) return *c->updateOrder;
  return 0;
}

bool ClassInfo::IsA(std::string_view className) const {
  for (const ClassInfo* c = this; c; c = c->Base())
    if (c->name == className) return true;
  return false;
}

}  // namespace engine
