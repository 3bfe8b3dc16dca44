/*
 * Keeps the entries of registered classes and finds them by name or by type; Register in the
 * header fills an entry through Add, and Create turns a name into a new component.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

ClassInfo& TypeRegistry::Add(ClassInfo info) {
  if (auto it = byName_.find(info.name); it != byName_.end()) {
    // Registering the same class twice (a test fixture and a static registrar) keeps the first.
    if (it->second->type == info.type) return *it->second;
    Log::Errorf("type name '{}' is registered twice for different classes", info.name);
  }
  classes_.push_back(std::move(info));
  ClassInfo& added = classes_.back();
  // When two classes share a name, the name now leads to the newer one, while both stay reachable
  // by type.
  byName_[added.name] = &added;
  byType_.emplace(added.type, &added);
  return added;
}

const ClassInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
  const ClassInfo* info = Find(name);
  // A class without a factory, such as an abstract one, gives null just like an unknown name.
  if (!info || !info->create) return nullptr;
  return info->create();
}

}  // namespace engine
