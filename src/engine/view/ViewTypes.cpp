/*
 * Registers View as a Component under the scene type name "View".
 */
#include "engine/view/ViewTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/view/View.h"

namespace engine {

void RegisterViewTypes() { TypeRegistry::Instance().Register<View, Component>("View"); }

}  // namespace engine
