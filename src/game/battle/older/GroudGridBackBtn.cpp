/*
 * Frees the core seat of its linked box as soon as the pointer goes down; with no box linked it
 * logs a warning and changes nothing.
 */
#include "game/battle/older/GroudGridBackBtn.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/older/GroudGridBoxItem.h"

void GroudGridBackBtn::OnPointerDown(const engine::PointerEvent&) {
  engine::Log::Info("Object Clicked: " + GetNode().Name());
  if (!GroudItem) {
    engine::Log::Warningf("GroudGridBackBtn '{}': no box; nothing freed", GetNode().Path());
    return;
  }
  GroudItem->ReleaseCoreSeat();
}

void GroudGridBackBtn::Bind(engine::Binder<GroudGridBackBtn>& b) { b.Field("GroudItem", &GroudGridBackBtn::GroudItem); }
