/*
 * Builds display text through literal substitution, a fixed colour tag and number formatting that
 * ignores the locale; no function here keeps state.
 */
#include "game/state/TextFormat.h"

#include <charconv>
#include <cstdlib>

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
  // An empty placeholder matches at every position without moving pos forward, so the loop below
  // would never end.
  if (placeholder.empty()) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(placeholder, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out.append(value);
    pos = hit + placeholder.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

std::string BlueValue(std::string_view value) {
  return "<color=#0056FF>" + std::string(value) + "</color>";
}

std::string FormatTenths(int n) {
  // Widened first because the absolute value of INT_MIN does not fit an int; the sign is kept
  // apart because -5 / 10 is 0 and would lose it.
  long long v = n;
  std::string sign = v < 0 ? "-" : "";
  long long a = std::llabs(v);
  return sign + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

std::string FormatFloat(float value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}
