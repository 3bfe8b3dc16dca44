/*
 * Fills a component from its scene object by matching each key to a bound field of its class, and
 * puts the key's name in front of errors from the field readers.
 */
#include "engine/core/Component.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/Node.h"
#include "engine/core/SceneError.h"

namespace engine {

World& Component::GetWorld() const { return node_->GetWorld(); }

const std::string& Component::TypeName() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  return class_ ? class_->name : none;
}

bool Component::ReadBoundField(const std::string& key, const nlohmann::json& value, LoadContext& context) {
  const FieldInfo* field = class_ ? class_->FindField(key) : nullptr;
  if (!field) return false;
  try {
    field->read(*this, value, context);
  } catch (const SceneError& e) {
    throw SceneError(fmt::format("key '{}': {}", key, e.what()));
  }
  return true;
}

void Component::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it.key() == "type") continue;
    // Stops at the first unknown key; fields already read keep their new values.
    if (!ReadBoundField(it.key(), it.value(), context))
      throw SceneError(fmt::format("key '{}' names no field of {}", it.key(), TypeName()));
  }
}

}  // namespace engine
