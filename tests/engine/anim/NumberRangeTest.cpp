/*
 * Builds small JSON texts with one number swapped at a time and parses them, first with values
 * that fit and then with values that do not. Skeleton text goes in as a string with a file name,
 * clips as parsed JSON, and the error text is matched in both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/SceneError.h"

// Numbers a double holds but a float or an int does not are errors naming the file and the key,
// never a silent infinity or an undefined conversion.

namespace {

using ::testing::HasSubstr;

// Both arguments are pasted in after the name field, so each must start with a comma or be empty.
std::string SkeletonWith(const std::string& bone, const std::string& event) {
  return R"({"bones": [{"name": "root")" + bone + R"(}], "animations": {"idle": {"events": [{"name": "hit")" + event +
         "}]}}}";
}

TEST(NumberRange, SkeletonNumbersOutsideFloatOrIntAreNamedByFileAndKey) {
  const auto parsed =
      engine::SkeletonData::ParseText(SkeletonWith(R"(, "x": 3.5)", R"(, "int": -7.9, "time": 0.5)"), "ok.json");
  EXPECT_FLOAT_EQ(parsed.bones[0].x, 3.5f);
  // A fraction is cut towards zero, not rounded: -7.9 gives -7.
  EXPECT_EQ(parsed.FindAnimation("idle")->events[0].intValue, -7);
  EXPECT_EQ(engine::SkeletonData::ParseText(SkeletonWith("", R"(, "int": 2147483647)"), "ok.json")
                .FindAnimation("idle")
                ->events[0]
                .intValue,
            2147483647);

  struct Case {
    std::string bone, event, key;
  };
  // The limits are tested closely: 2147483648 is one above the largest int, and -3.5e38 lies just
  // beyond the float limit of about 3.4e38.
  for (const Case& c :
       {Case{"", R"(, "int": 1e20)", "animations.idle.events.0.int"},
        Case{"", R"(, "int": 2147483648)", "animations.idle.events.0.int"},
        Case{"", R"(, "int": -1e10)", "animations.idle.events.0.int"},
        Case{"", R"(, "time": 1e39)", "animations.idle.events.0.time"}, Case{R"(, "x": 1e39)", "", "bones.0.x"},
        Case{R"(, "scaleY": -3.5e38)", "", "bones.0.scaleY"}}) {
    SCOPED_TRACE(c.bone + c.event);
    try {
      engine::SkeletonData::ParseText(SkeletonWith(c.bone, c.event), "Skeleton/test/Huge.json");
      ADD_FAILURE() << "parsed";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("Skeleton/test/Huge.json: " + c.key + ": expects a"));
      EXPECT_THAT(e.what(), HasSubstr("range"));
    }
  }
}

TEST(NumberRange, ClipNumbersOutsideFloatAreErrors) {
  // The key picks which number is out of range; an empty key gives a valid clip, proving that the
  // template itself parses. For value the bad number is the second in the array, so checking the
  // first component alone would not be enough.
  const auto clip = [](const std::string& key) {
    return nlohmann::json::parse(R"({"name": "wave", "curves": [{"property": "alpha", "keys": [{"time": )" +
                                 std::string(key == "time" ? "1e39" : "0") + R"(, "value": )" +
                                 (key == "value" ? "[1, -1e39]" : "1") + "}]}]" +
                                 (key == "length" ? R"(, "length": 1e300)" : "") + "}");
  };
  EXPECT_NO_THROW(engine::ParseAnimationClip(clip("")));
  for (const std::string key : {"time", "value", "length"}) {
    SCOPED_TRACE(key);
    try {
      engine::ParseAnimationClip(clip(key));
      ADD_FAILURE() << "parsed";
    } catch (const engine::SceneError& e) {
      EXPECT_THAT(e.what(), HasSubstr("clip 'wave'"));
      EXPECT_THAT(e.what(), HasSubstr("'" + key + "'"));
      EXPECT_THAT(e.what(), HasSubstr("float range"));
    }
  }
}

}  // namespace
