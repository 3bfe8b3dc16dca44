/*
 * Builds the log line for a handler that threw, finding the owner's path by testing whether it is
 * a node or a component.
 */
#include "engine/core/GuardedCall.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

std::string OwnerPath(const Trackable* owner) {
  if (const auto* node = dynamic_cast<const Node*>(owner)) return node->Path();
  if (const auto* component = dynamic_cast<const Component*>(owner)) {
    // GetNode dereferences its pointer, so HasNode must be asked first.
    std::string path = component->HasNode() ? component->GetNode().Path() : "(component outside any scene)";
    // A node may carry several behaviours: name the one that failed.
    if (!component->TypeName().empty()) path += " (" + component->TypeName() + ")";
    return path;
  }
  return "(no object)";
}

}  // namespace

void ReportHandlerFailure(const Trackable* owner, std::string_view handler, std::string_view what,
                          const Node* detachedFrom) {
  const std::string path = OwnerPath(owner);
  // A detached owner's own path starts at the removed subtree, so the former parent's path goes in
  // front: "Root/Panel" and "Item" give "Root/Panel/Item".
  if (detachedFrom) Log::Errorf("{}/{}: {} threw: {}", detachedFrom->Path(), path, handler, what);
  else Log::Errorf("{}: {} threw: {}", path, handler, what);
}

}  // namespace engine
