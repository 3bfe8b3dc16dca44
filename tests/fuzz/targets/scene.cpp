// A scene file ({"nodes": [...]}) built as the game loads a scene.
#include "SceneFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunSceneFileTarget(data, size, true);
  return 0;
}
