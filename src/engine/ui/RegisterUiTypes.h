#pragma once

namespace engine {

// Registers every UI component type by its scene-file name. The app and the tests call it once
// before loading scenes (a static library drops self-registering files nobody references).
void RegisterUiTypes();

}  // namespace engine
