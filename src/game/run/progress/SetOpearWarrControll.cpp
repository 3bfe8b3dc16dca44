/*
 * Opens one panel on request and exposes that call and its two handles by name; nothing here
 * closes the panel again.
 */
#include "game/run/progress/SetOpearWarrControll.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/core/Node.h"
#include "game/battle/controller/BallGroudBaseControll.h"

void SetOpearWarrControll::InitSetOpearWarr() {
  // Without a bound panel the call does nothing.
  if (SetOpearWarrBox) SetOpearWarrBox->SetActive(true);
}

void SetOpearWarrControll::Bind(engine::Binder<SetOpearWarrControll>& b) {
  b.Field("SetOpearWarrBox", &SetOpearWarrControll::SetOpearWarrBox)
      .Field("GroudCtl", &SetOpearWarrControll::GroudCtl)
      .Method("InitSetOpearWarr", &SetOpearWarrControll::InitSetOpearWarr);
}
