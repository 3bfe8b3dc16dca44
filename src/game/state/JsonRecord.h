#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedDict.h"

// Strict mapping between JSON objects and plain records. A record lists its keys once:
//
//   static auto JsonFields() { return std::make_tuple(JsonKey("uniqueID", &Row::uniqueID), ...); }
//
// Reading: an absent key keeps the member's current value, a key that names no field is ignored, a
// value of the wrong type is an error naming the key. Writing: keys in field order.

using ordered_json = nlohmann::ordered_json;

class JsonMappingError : public std::runtime_error {
 public:
  explicit JsonMappingError(const std::string& what) : std::runtime_error(what) {}
};

template <class R, class T>
struct JsonField {
  std::string_view key;
  T R::*member;
};

template <class R, class T>
constexpr JsonField<R, T> JsonKey(std::string_view key, T R::*member) {
  return {key, member};
}

template <class T, class = void>
struct IsJsonRecord : std::false_type {};
template <class T>
struct IsJsonRecord<T, std::void_t<decltype(T::JsonFields())>> : std::true_type {};

template <class T>
struct IsStdVector : std::false_type {};
template <class T>
struct IsStdVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

// A dictionary keyed by text: a JSON object whose values map like any member (texts, ints, ...).
template <class T>
struct IsTextDict : std::false_type {};
template <class V, engine::DictOrder O>
struct IsTextDict<engine::OrderedDict<std::string, V, O>> : std::true_type {
  using Value = V;
};

namespace json_detail {

inline const char* TypeName(const ordered_json& j) { return j.type_name(); }

[[noreturn]] inline void Fail(std::string_view key, const char* expected, const ordered_json& j) {
  throw JsonMappingError("key \"" + std::string(key) + "\": expected " + expected + ", found " + TypeName(j) +
                         " " + j.dump());
}

}  // namespace json_detail

template <class R>
void ReadRecord(const ordered_json& j, R& out);
template <class R>
ordered_json WriteRecord(const R& record);

// Converts one JSON value into a member of type T; `key` names the value in errors.
template <class T>
void ReadValue(const ordered_json& j, T& out, std::string_view key) {
  using json_detail::Fail;
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(key, "true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!j.is_number_integer()) Fail(key, "an integer", j);
    auto v = j.get<std::int64_t>();
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      Fail(key, "a 32-bit integer", j);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail(key, "a 32-bit integer", j);
    out = static_cast<int>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(key, "a number", j);
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      out.clear();  // a null text reads as empty
      return;
    }
    if (!j.is_string()) Fail(key, "a text", j);
    out = j.get<std::string>();
  } else if constexpr (IsStdOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type v{};
    ReadValue(j, v, key);
    out = std::move(v);
  } else if constexpr (IsStdVector<T>::value) {
    if (j.is_null()) {
      out.clear();  // "no list"
      return;
    }
    if (!j.is_array()) Fail(key, "a list", j);
    T list;
    list.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type v{};
      ReadValue(j[i], v, std::string(key) + "[" + std::to_string(i) + "]");
      list.push_back(std::move(v));
    }
    out = std::move(list);
  } else if constexpr (IsTextDict<T>::value) {
    if (j.is_null()) {
      out.Clear();
      return;
    }
    if (!j.is_object()) Fail(key, "an object", j);
    T dict;
    for (const auto& [k, v] : j.items()) {
      typename IsTextDict<T>::Value value{};
      ReadValue(v, value, std::string(key) + "." + k);
      dict.Set(k, std::move(value));
    }
    out = std::move(dict);
  } else if constexpr (IsJsonRecord<T>::value) {
    if (!j.is_object()) Fail(key, "an object", j);
    try {
      ReadRecord(j, out);
    } catch (const JsonMappingError& e) {
      throw JsonMappingError(std::string(key) + "." + e.what());
    }
  } else {
    static_assert(sizeof(T) == 0, "no JSON mapping for this member type");
  }
}

template <class T>
ordered_json WriteValue(const T& v) {
  if constexpr (IsStdOptional<T>::value) {
    return v ? WriteValue(*v) : ordered_json(nullptr);
  } else if constexpr (IsStdVector<T>::value) {
    ordered_json a = ordered_json::array();
    for (const auto& e : v) a.push_back(WriteValue(e));
    return a;
  } else if constexpr (IsTextDict<T>::value) {
    ordered_json o = ordered_json::object();
    for (const auto& [k, value] : v) o[k] = WriteValue(value);
    return o;
  } else if constexpr (IsJsonRecord<T>::value) {
    return WriteRecord(v);
  } else {
    return ordered_json(v);
  }
}

// Fills `out` from a JSON object (see the rules at the top of this file).
template <class R>
void ReadRecord(const ordered_json& j, R& out) {
  if (!j.is_object()) throw JsonMappingError(std::string("expected an object, found ") + j.type_name());
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = j.find(field.key);
              if (it != j.end()) ReadValue(*it, out.*(field.member), field.key);
            }(),
            ...);
      },
      R::JsonFields());
}

template <class R>
R ReadRecordAs(const ordered_json& j) {
  R r{};
  ReadRecord(j, r);
  return r;
}

template <class R>
ordered_json WriteRecord(const R& record) {
  ordered_json j = ordered_json::object();
  std::apply([&](const auto&... field) { ((j[std::string(field.key)] = WriteValue(record.*(field.member))), ...); },
             R::JsonFields());
  return j;
}
