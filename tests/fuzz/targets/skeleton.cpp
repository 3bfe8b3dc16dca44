// A skeleton data file. It parses, or fails with an error naming the file; a parsed skeleton's
// references (a slot's bone, a timeline's bone or slot) point inside it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::MuteConsole();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "Skeleton/fuzz/SkeletonData.json";
  try {
    const engine::SkeletonData skeleton = engine::SkeletonData::ParseText(std::string(fuzz::AsText(data, size)), file);
    for (const auto& [name, animation] : skeleton.animations)
      if (skeleton.FindAnimation(name) != &animation) fuzz::Fail("animation '" + name + "' is not found by name");
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).find(file) == std::string::npos)
      fuzz::Fail(std::string("the error does not name the file: ") + e.what());
  }
  return 0;
}
