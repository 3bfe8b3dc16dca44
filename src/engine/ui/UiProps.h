#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Binder.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneError.h"
#include "engine/render/Geometry.h"

namespace engine {

// Header only: the animation module reads its keys with these too.
// The keys a component reads from its object in a scene file: one entry per key, so an unknown key
// fails with its name, and a base class's keys are shared by appending its table.
template <class T>
struct Prop {
  std::string key;
  std::function<void(T&, const nlohmann::json&, LoadContext&)> read;
};
template <class T>
using PropTable = std::vector<Prop<T>>;

inline Vec2 ReadVec2(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw SceneError(fmt::format("expects an array of 2 numbers, got {}", v.dump()));
  const std::optional<float> x = FiniteFloat(v[0]), y = FiniteFloat(v[1]);
  if (!x || !y) throw SceneError(fmt::format("expects an array of 2 numbers within the float range, got {}", v.dump()));
  return {*x, *y};
}

template <class F>
F ReadValue(const nlohmann::json& v, LoadContext& context) {
  if constexpr (std::is_same_v<F, Vec2>) {
    (void)context;
    return ReadVec2(v);
  } else {
    return FieldCodec<F>::Read(v, context);
  }
}

// Kept in a namespace of its own and brought in by a using-directive: engine::Key is also the
// keyboard's key enum, and a function declared beside it would hide that type in every file that
// sees both. Qualified, engine::Key names the enum.
namespace prop_keys {

// A key read straight into a member.
template <class T, class F, class Owner>
Prop<T> Key(std::string key, F Owner::*member) {
  return {std::move(key), [member](T& self, const nlohmann::json& v, LoadContext& c) {
            static_cast<Owner&>(self).*member = ReadValue<F>(v, c);
          }};
}

}  // namespace prop_keys
using namespace prop_keys;

// A key that names one of a few members of an enum.
template <class E>
E ReadEnumName(const nlohmann::json& v, std::initializer_list<std::pair<const char*, E>> names) {
  if (v.is_string())
    for (const auto& [name, value] : names)
      if (v.get<std::string>() == name) return value;
  std::string all;
  for (const auto& [name, value] : names) all += (all.empty() ? "" : ", ") + std::string(name);
  throw SceneError(fmt::format("expects one of {}, got {}", all, v.dump()));
}

// A key of resource paths of one kind (sprites, skeletons) read straight into a text member or a
// list of texts; a checker sees each path it reads.
template <class T, class F, class Owner>
Prop<T> ResourceKey(std::string key, F Owner::*member, ResourceKind kind) {
  return {std::move(key), [member, kind](T& self, const nlohmann::json& v, LoadContext& c) {
            static_cast<Owner&>(self).*member = ResourcePathCodec<F>::Read(v, kind, c);
          }};
}

// The base class's keys, for a subclass's table.
template <class T, class Base>
void AppendProps(PropTable<T>& into, const PropTable<Base>& base) {
  for (const auto& p : base)
    into.push_back({p.key, [read = p.read](T& self, const nlohmann::json& v, LoadContext& c) {
                      read(static_cast<Base&>(self), v, c);
                    }});
}

template <class T>
void ReadPropTable(T& self, const PropTable<T>& table, const nlohmann::json& object, LoadContext& context) {
  if (!object.is_object()) throw SceneError(fmt::format("a component must be an object, got {}", object.dump()));
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it.key() == "type") continue;
    const Prop<T>* found = nullptr;
    for (const auto& p : table)
      if (p.key == it.key()) {
        found = &p;
        break;
      }
    if (!found) throw SceneError(fmt::format("key '{}' names no property of {}", it.key(), self.TypeName()));
    try {
      found->read(self, it.value(), context);
    } catch (const SceneError& e) {
      throw SceneError(fmt::format("key '{}': {}", it.key(), e.what()));
    }
  }
}

}  // namespace engine
