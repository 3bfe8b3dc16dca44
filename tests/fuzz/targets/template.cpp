// A template file (one node object) built as the game instantiates a template.
#include "SceneFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunSceneFileTarget(data, size, false);
  return 0;
}
