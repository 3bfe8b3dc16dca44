#pragma once

namespace engine {

// What a text field of a component names by resource path, so that a checker can tell whether the
// packaged data holds it. None is a plain text.
enum class ResourceKind { None, Sprite, Skeleton, Template };

inline const char* ResourceKindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::None: return "text";
    case ResourceKind::Sprite: return "sprite";
    case ResourceKind::Skeleton: return "skeleton";
    case ResourceKind::Template: return "template";
  }
  return "?";
}

}  // namespace engine
