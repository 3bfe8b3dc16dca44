#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TemplateRef.h"
#include "engine/platform/Window.h"

namespace engine {
class Slider;
class Toggle;
class UiText;
}  // namespace engine

// The settings page: a drop-down list of resolutions, the window-mode toggle and the two volume
// sliders. The sliders act at once; OK applies the resolution and writes all four to the settings.
class SetResolution : public engine::Behaviour {
 public:
  using Resolution = engine::DisplayMode;

  engine::Handle<engine::Node> template_;  // scene key "template": the drop-down list panel
  engine::TemplateRef tempItem;
  Resolution curResolution;
  engine::Handle<engine::Node> Content;
  engine::Handle<engine::Toggle> windowToggle;
  Resolution oldResolution;
  bool oldWindowToggleIsOn = false;
  engine::Handle<engine::UiText> label;
  engine::Handle<engine::Slider> MusicSlider;
  engine::Handle<engine::Slider> SfxSlider;
  std::vector<Resolution> resolutions;
  std::vector<Resolution> resolutionTable;

  void InitResolutionData();
  void AddRes(const Resolution& resolution);
  void UpdateView(bool refreshWindows);

  void OnClick();
  void OnSureClick();
  void OnCancelClick();
  void OnMusicSliderChange(float value);
  void OnVoiceSliderChange(float value);

  static void Bind(engine::Binder<SetResolution>& b);

 private:
  void SetToggle(bool on);
};
