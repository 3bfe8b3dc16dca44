/*
 * Hands the delayed calls and routines to the world with this object as the key, and works out
 * whether it may run. GetWorld goes through the node, so a behaviour without one must not make
 * these calls.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

bool Behaviour::IsActiveAndEnabled() const {
  // The cheap flags come first; the node is reached only when both pass.
  return enabled_ && !IsDestroyed() && GetNode().ActiveInHierarchy();
}

bool Behaviour::Invoke(std::string_view method, float seconds) { return GetWorld().Invoke(*this, method, seconds); }
void Behaviour::CancelInvoke(std::string_view method) { GetWorld().CancelInvoke(*this, method); }
void Behaviour::CancelInvoke() { GetWorld().CancelInvoke(*this); }
bool Behaviour::IsInvoking(std::string_view method) const { return GetWorld().IsInvoking(*this, method); }
void Behaviour::StartRoutine(std::vector<RoutineStep> steps) { GetWorld().StartRoutine(*this, std::move(steps)); }
void Behaviour::StopRoutines() { GetWorld().StopRoutines(*this); }

}  // namespace engine
