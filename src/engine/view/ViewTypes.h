#pragma once

namespace engine {

// Makes the view pack's components known to scene files ("View"). Safe to call more than once.
void RegisterViewTypes();

}  // namespace engine
