#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Binder.h"
#include "engine/core/ClassInfo.h"

namespace engine {

// The factory of component and behaviour classes by type name, one for the process.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers T (a Component) under its type name with its base class's bindings inherited.
  // T's own static Bind(Binder<T>&) adds to them; a class without one inherits its base's as they are.
  // updateOrder: lower runs first in each frame phase; unset takes the base's (0 at the bottom).
  template <class T, class Base>
  ClassInfo& Register(std::string name, std::optional<int> updateOrder = std::nullopt);

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(std::type_index type) const;
  std::unique_ptr<Component> Create(std::string_view name) const;

 private:
  ClassInfo& Add(ClassInfo info);
  std::deque<ClassInfo> classes_;  // stable addresses
  std::unordered_map<std::string, ClassInfo*> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

template <class T, class Base>
ClassInfo& TypeRegistry::Register(std::string name, std::optional<int> updateOrder) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
  if (const ClassInfo* existing = Find(std::type_index(typeid(T)))) return const_cast<ClassInfo&>(*existing);
  ClassInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  if constexpr (!std::is_same_v<Base, T>) info.base = std::type_index(typeid(Base));
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  info.updateOrder = updateOrder;
  ClassInfo& added = Add(std::move(info));
  // An inherited Bind takes the base's binder: it is part of the base's entry already.
  if constexpr (requires { T::Bind(std::declval<Binder<T>&>()); }) {
    Binder<T> binder(added);
    T::Bind(binder);
  }
  return added;
}

}  // namespace engine
