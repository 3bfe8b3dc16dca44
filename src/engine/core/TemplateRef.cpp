/*
 * Turns a stored template path into a live node, using the parent's world, or the current world
 * when there is no parent.
 */
#include "engine/core/TemplateRef.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Node* TemplateRef::Instantiate(Node* parent, const std::string& name) const {
  if (path.empty()) {
    Log::Errorf("cannot instantiate '{}': the template reference is empty", name);
    return nullptr;
  }
  World& world = parent ? parent->GetWorld() : World::Current();
  return world.Instantiate(path, parent, name);
}

}  // namespace engine
