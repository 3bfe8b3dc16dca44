/*
 * Turns JSON values into the types bound fields hold and rejects what does not fit. The first two
 * functions return none for a bad value, while the field readers throw a SceneError that quotes
 * it. Node, component, template and resource readers also use the load context to resolve or check
 * the path. Callers higher up add the element index and the key to the message.
 */
#include "engine/core/FieldReaders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Node.h"
#include "engine/core/SceneError.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::optional<float> FiniteFloat(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Converting a double beyond the float range is undefined, not infinity.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int> IntFromNumber(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    // Compared as unsigned first: 18446744073709551615 read as a signed 64-bit value would turn
    // into -1 and pass the range test.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  if (!v.is_number()) return std::nullopt;
  // Truncated before the range test, so 2147483647.5 still gives 2147483647 and -0.9 gives 0.
  const double d = std::trunc(v.get<double>());
  if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace engine

namespace engine::field_readers {
namespace {

[[noreturn]] void Fail(const char* expected, const nlohmann::json& v) {
  throw SceneError(fmt::format("expects {}, got {}", expected, v.dump()));
}

float Number(const nlohmann::json& v, const char* expected) {
  // FiniteFloat returns none for both failures, so the kind is tested first: a string gets the
  // caller's wording, 1e39 the range message.
  if (!v.is_number()) Fail(expected, v);
  if (auto f = FiniteFloat(v)) return *f;
  Fail("a number within the float range", v);
}

}  // namespace

int ReadInt(const nlohmann::json& v) {
  // Stricter than IntFromNumber: 3.0 is stored as a floating-point number and is refused, even
  // though it is whole.
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
  }
  Fail("an integer", v);
}

float ReadFloat(const nlohmann::json& v) { return Number(v, "a number"); }

bool ReadBool(const nlohmann::json& v) {
  if (!v.is_boolean()) Fail("true or false", v);
  return v.get<bool>();
}

std::string ReadString(const nlohmann::json& v) {
  if (!v.is_string()) Fail("a string", v);
  return v.get<std::string>();
}

Vec3 ReadVec3(const nlohmann::json& v) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail("an array of 2 or 3 numbers", v);
  // Two numbers leave z at 0, so [4, 5] reads as (4, 5, 0).
  Vec3 out{Number(v[0], "numbers"), Number(v[1], "numbers"), 0};
  if (v.size() == 3) out.z = Number(v[2], "numbers");
  return out;
}

Color ReadColor(const nlohmann::json& v) {
  if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail("an array of 3 or 4 numbers (r, g, b, a)", v);
  // Alpha starts at 1, so three numbers give an opaque color.
  Color c{Number(v[0], "numbers"), Number(v[1], "numbers"), Number(v[2], "numbers"), 1};
  if (v.size() == 4) c.a = Number(v[3], "numbers");
  return c;
}

bool IsNull(const nlohmann::json& v) { return v.is_null(); }

Node* ReadNode(const nlohmann::json& v, LoadContext& context) {
  if (v.is_null()) return nullptr;
  if (!v.is_string()) Fail("a node path", v);
  return &context.ResolveNode(v.get<std::string>());
}

Component* ReadComponent(const nlohmann::json& v, LoadContext& context, const std::type_info& type,
                         const std::function<Component*(Node&)>& find) {
  // A null path gives a null component without an error; a path that resolves to a node lacking
  // the component throws.
  Node* node = ReadNode(v, context);
  if (!node) return nullptr;
  Component* c = find(*node);
  if (!c) {
    // The type serves only the message; the search itself is done by `find`. An unregistered class
    // falls back to its C++ type name.
    const ClassInfo* info = TypeRegistry::Instance().Find(std::type_index(type));
    throw SceneError(fmt::format("node path {} has no {} component", v.dump(), info ? info->name : type.name()));
  }
  return c;
}

std::string ReadTemplate(const nlohmann::json& v, LoadContext& context) {
  if (v.is_null()) return {};
  if (!v.is_string()) Fail("a template path", v);
  context.CheckTemplate(v.get<std::string>());
  return v.get<std::string>();
}

std::string ReadResourcePath(const nlohmann::json& v, ResourceKind kind, LoadContext& context) {
  if (v.is_null()) return {};
  if (!v.is_string()) throw SceneError(fmt::format("expects a {} path, got {}", ResourceKindName(kind), v.dump()));
  const std::string path = v.get<std::string>();
  if (path.empty()) return path;
  // Kind None matches neither branch, so its path is returned unchecked.
  if (kind == ResourceKind::Template) {
    context.CheckTemplate(path);
  } else if (kind != ResourceKind::None) {
    context.CheckResource(kind, path);
  }
  return path;
}

void ForEachElement(const nlohmann::json& v, const std::function<void(const nlohmann::json&)>& each) {
  if (!v.is_array()) Fail("an array", v);
  for (std::size_t i = 0; i < v.size(); ++i) {
    try {
      each(v[i]);
    } catch (const SceneError& e) {
      // Adds the zero-based index, and ReadBoundField then adds the key: a bad third item in a
      // list of ints reads "key 'sizes': element 2: expects an integer, got true".
      throw SceneError(fmt::format("element {}: {}", i, e.what()));
    }
  }
}

}  // namespace engine::field_readers
