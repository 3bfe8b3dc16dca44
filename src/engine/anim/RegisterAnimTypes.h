#pragma once

namespace engine {

// Registers the animation components by their scene-file names; the app and the tests call it once.
void RegisterAnimTypes();

}  // namespace engine
