/*
 * Reads a JSON array of exactly two numbers into a Vec2; anything else throws SceneError quoting
 * the value.
 */
#include "engine/ui/UiProps.h"

namespace engine {

Vec2 ReadVec2(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw SceneError(fmt::format("expects an array of 2 numbers, got {}", v.dump()));
  return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace engine
