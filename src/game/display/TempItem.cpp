/*
 * Makes a clicked row's mode the page's current pick and has the page redraw its marks and label;
 * nothing is applied yet.
 */
#include "game/display/TempItem.h"

#include "engine/ui/UiText.h"
#include "game/display/SetResolution.h"

void TempItem::OnClick() {
  if (!setResolution) return;
  setResolution->curResolution = resolution;
  setResolution->UpdateView(false);
}

void TempItem::Bind(engine::Binder<TempItem>& b) {
  b.Field("setResolution", &TempItem::setResolution).Field("txt", &TempItem::txt).Field("select", &TempItem::select);
  b.Method("OnClick", &TempItem::OnClick);
}
