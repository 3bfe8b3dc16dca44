#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Enum columns and the save file hold member names. Each enum has one name table, declared with
// OPERA_ENUM, and every parse and format goes through it.

template <class E>
struct EnumTable;  // specialised by OPERA_ENUM

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

class EnumParseError : public std::runtime_error {
 public:
  EnumParseError(std::string_view enumName, std::string_view text)
      : std::runtime_error(Message(enumName, text)), enumName_(enumName), text_(text) {}
  const std::string& EnumName() const { return enumName_; }
  const std::string& Text() const { return text_; }

 private:
  static std::string Message(std::string_view enumName, std::string_view text) {
    std::string m;
    m.reserve(text.size() + enumName.size() + 24);
    m.append("\"").append(text).append("\" is not a member of ").append(enumName);
    return m;
  }
  std::string enumName_;
  std::string text_;
};

// Exact, case-sensitive; an empty or unknown name gives nothing.
template <class E>
std::optional<E> TryParseEnum(std::string_view name) {
  for (const auto& entry : EnumTable<E>::entries)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

template <class E>
E ParseEnum(std::string_view name) {
  if (auto v = TryParseEnum<E>(name)) return *v;
  throw EnumParseError(EnumTable<E>::typeName, name);
}

// The member's name; a value that names no member is written as its number.
template <class E>
std::string EnumToString(E value) {
  for (const auto& entry : EnumTable<E>::entries)
    if (entry.value == value) return std::string(entry.name);
  return std::to_string(static_cast<int>(value));
}

template <class E>
constexpr bool IsEnumMember(E value) {
  for (const auto& entry : EnumTable<E>::entries)
    if (entry.value == value) return true;
  return false;
}

template <class E>
constexpr const auto& EnumMembers() {
  return EnumTable<E>::entries;
}

#define OPERA_ENUM_MEMBER(name, value) name = value,
#define OPERA_ENUM_ENTRY(name, value) EnumEntry<EnumType>{EnumType::name, #name},
#define OPERA_ENUM_COUNT(name, value) +1

// OPERA_ENUM(Name, LIST) where LIST(X) expands X(member, value) for every member.
#define OPERA_ENUM(Name, LIST)                                                         \
  enum class Name : int { LIST(OPERA_ENUM_MEMBER) };                                  \
  template <>                                                                          \
  struct EnumTable<Name> {                                                             \
    using EnumType = Name;                                                             \
    static constexpr std::string_view typeName = #Name;                                \
    static constexpr std::array<EnumEntry<Name>, 0 LIST(OPERA_ENUM_COUNT)> entries{{   \
        LIST(OPERA_ENUM_ENTRY)}};                                                      \
  };
