#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReaders.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/TemplateRef.h"

namespace engine {

// How a field of type F reads its JSON value. Supported: int, float, bool, std::string, Vec3, Color,
// Handle<Node>, Handle<C> of any component class, TemplateRef, and std::vector of any of these.
template <class F>
struct FieldCodec {
  static_assert(sizeof(F) == 0, "this field type cannot be bound");
};

template <>
struct FieldCodec<int> {
  static int Read(const nlohmann::json& v, LoadContext&) { return field_readers::ReadInt(v); }
};
template <>
struct FieldCodec<float> {
  static float Read(const nlohmann::json& v, LoadContext&) { return field_readers::ReadFloat(v); }
};
template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& v, LoadContext&) { return field_readers::ReadBool(v); }
};
template <>
struct FieldCodec<std::string> {
  static std::string Read(const nlohmann::json& v, LoadContext&) { return field_readers::ReadString(v); }
};
template <>
struct FieldCodec<Vec3> {
  static Vec3 Read(const nlohmann::json& v, LoadContext&) { return field_readers::ReadVec3(v); }
};
template <>
struct FieldCodec<Color> {
  static Color Read(const nlohmann::json& v, LoadContext&) { return field_readers::ReadColor(v); }
};
template <>
struct FieldCodec<TemplateRef> {
  static TemplateRef Read(const nlohmann::json& v, LoadContext& c) { return {field_readers::ReadTemplate(v, c)}; }
};
template <>
struct FieldCodec<Handle<Node>> {
  static Handle<Node> Read(const nlohmann::json& v, LoadContext& c) { return field_readers::ReadNode(v, c); }
};
template <class C>
struct FieldCodec<Handle<C>> {
  static_assert(std::is_base_of_v<Component, C>, "a handle field points at a node or a component");
  static Handle<C> Read(const nlohmann::json& v, LoadContext& c) {
    Component* found =
        field_readers::ReadComponent(v, c, typeid(C), [](Node& n) -> Component* { return n.GetComponent<C>(); });
    return Handle<C>(static_cast<C*>(found));
  }
};
template <class E>
struct FieldCodec<std::vector<E>> {
  static std::vector<E> Read(const nlohmann::json& v, LoadContext& c) {
    std::vector<E> out;
    field_readers::ForEachElement(v, [&](const nlohmann::json& e) { out.push_back(FieldCodec<E>::Read(e, c)); });
    return out;
  }
};

// The resource kind a field type declares by itself: a template reference names a template.
template <class F>
constexpr ResourceKind ResourceKindOf() {
  if constexpr (std::is_same_v<F, TemplateRef> || std::is_same_v<F, std::vector<TemplateRef>>) {
    return ResourceKind::Template;
  } else {
    return ResourceKind::None;
  }
}

// How a text field (or a list of them) holding resource paths of a given kind reads its JSON value.
template <class F>
struct ResourcePathCodec {
  static_assert(sizeof(F) == 0, "a resource path field is a std::string or a std::vector<std::string>");
};
template <>
struct ResourcePathCodec<std::string> {
  static std::string Read(const nlohmann::json& v, ResourceKind kind, LoadContext& c) {
    return field_readers::ReadResourcePath(v, kind, c);
  }
};
template <>
struct ResourcePathCodec<std::vector<std::string>> {
  static std::vector<std::string> Read(const nlohmann::json& v, ResourceKind kind, LoadContext& c) {
    std::vector<std::string> out;
    field_readers::ForEachElement(
        v, [&](const nlohmann::json& e) { out.push_back(field_readers::ReadResourcePath(e, kind, c)); });
    return out;
  }
};

// Collects one class's bound fields and methods. Used inside the class's static Bind:
//   static void Bind(engine::Binder<MyScreen>& b) {
//     b.Field("GroudView", &MyScreen::GroudView).Method("WaitTurnDo", &MyScreen::WaitTurnDo);
//   }
template <class T>
class Binder {
 public:
  explicit Binder(ClassInfo& info) : info_(info) {}

  template <class F, class Owner>
  Binder& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                              static_cast<T&>(c).*member = FieldCodec<F>::Read(v, ctx);
                            }});
    info_.fields.back().resource = ResourceKindOf<F>();
    return *this;
  }
  // A field of resource paths of one kind (sprites, skeletons, templates), which must resolve:
  //   b.Field("CNImage", &UIImageLanguages::CNImage, engine::ResourceKind::Sprite)
  template <class F, class Owner>
  Binder& Field(std::string name, F Owner::*member, ResourceKind kind) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields.push_back({std::move(name),
                            [member, kind](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                              static_cast<T&>(c).*member = ResourcePathCodec<F>::Read(v, kind, ctx);
                            },
                            kind});
    return *this;
  }

  // Methods without an argument or with one int, float, bool or string. A method may return a
  // value (a choice that reports whether it took): calls by name ignore it.
  template <class Owner, class R>
  Binder& Method(std::string name, R (Owner::*m)()) {
    return Add<Owner>(std::move(name), ArgKind::None, [m](T& t, const MethodArg&) { static_cast<void>((t.*m)()); });
  }
  template <class Owner, class R>
  Binder& Method(std::string name, R (Owner::*m)(int)) {
    return Add<Owner>(std::move(name), ArgKind::Int,
                      [m](T& t, const MethodArg& a) { static_cast<void>((t.*m)(std::get<int>(a))); });
  }
  template <class Owner, class R>
  Binder& Method(std::string name, R (Owner::*m)(float)) {
    return Add<Owner>(std::move(name), ArgKind::Float,
                      [m](T& t, const MethodArg& a) { static_cast<void>((t.*m)(std::get<float>(a))); });
  }
  template <class Owner, class R>
  Binder& Method(std::string name, R (Owner::*m)(bool)) {
    return Add<Owner>(std::move(name), ArgKind::Bool,
                      [m](T& t, const MethodArg& a) { static_cast<void>((t.*m)(std::get<bool>(a))); });
  }
  template <class Owner, class R>
  Binder& Method(std::string name, R (Owner::*m)(std::string)) {
    return Add<Owner>(std::move(name), ArgKind::String,
                      [m](T& t, const MethodArg& a) { static_cast<void>((t.*m)(std::get<std::string>(a))); });
  }
  template <class Owner, class R>
  Binder& Method(std::string name, R (Owner::*m)(const std::string&)) {
    return Add<Owner>(std::move(name), ArgKind::String,
                      [m](T& t, const MethodArg& a) { static_cast<void>((t.*m)(std::get<std::string>(a))); });
  }

 private:
  template <class Owner, class Fn>
  Binder& Add(std::string name, ArgKind kind, Fn fn) {
    static_assert(std::is_base_of_v<Owner, T>);
    // Called through the member pointer, so a virtual method runs the object's override.
    info_.methods.push_back(
        {std::move(name), kind, [fn](Component& c, const MethodArg& a) { fn(static_cast<T&>(c), a); }});
    return *this;
  }
  ClassInfo& info_;
};

}  // namespace engine
