#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Gui.h"

namespace engine {

template <class T>
class Binder;

struct RoutineStep {
  float wait = 0;              // engine seconds before the action
  std::function<void()> then;  // may be empty: a plain wait
};

// A component the world calls every frame. Lifecycle: Awake when created, Start before its first
// frame, FixedUpdate on each fixed step, Update every frame, OnGUI in the frame's GUI pass,
// OnDestroy when destroyed. Classes
// declare their scene references and callable methods in a static Bind(Binder<Class>&).
class Behaviour : public Component {
 public:
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  // The frame's immediate-mode GUI, after Update and before drawing (the developer panel).
  virtual void OnGUI(Gui& gui) { (void)gui; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  // Enabled, not destroyed, and its node effectively active.
  bool IsActiveAndEnabled() const;
  // Place in each frame phase: by update order (from the class's registration), then by creation.
  int UpdateOrder() const { return update_order_; }
  std::uint64_t CreationOrder() const { return order_seq_; }

  // Delayed calls of a bound method by name, in engine seconds; they die with this object.
  bool Invoke(std::string_view method, float seconds);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  // Waits and actions run one after another in engine seconds; stop with the object.
  void StartRoutine(std::vector<RoutineStep> steps);
  void StopRoutines();

  static void Bind(Binder<Behaviour>&) {}

 private:
  friend class World;
  bool enabled_ = true;
  bool started_ = false;
  std::uint64_t order_seq_ = 0;
  int update_order_ = 0;
};

}  // namespace engine
