/*
 * Adds the animation components to the shared TypeRegistry, giving a base class and a name for
 * each.
 */
#include "engine/anim/RegisterAnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Effects.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<SkeletonAnimation, Behaviour>("SkeletonAnimation");
  // The base is SkeletonAnimation here, registered just above, not Behaviour as in the other
  // lines.
  r.Register<SkeletonGraphic, SkeletonAnimation>("SkeletonGraphic");
  r.Register<Animator, Behaviour>("Animator");
  r.Register<ClipPlayer, Behaviour>("ClipPlayer");
  r.Register<ParticleEffect, Behaviour>("ParticleEffect");
  r.Register<LineRenderer, Behaviour>("LineRenderer");
}

}  // namespace engine
