/*
 * Fills the settings page from the saved record and carries the player's picks back to it.
 * InitResolutionData loads the record into curResolution, rebuilds the rows and sets the controls;
 * a click on a row then changes curResolution, and OnSureClick applies and saves it. oldResolution
 * and oldWindowToggleIsOn keep what OK last applied, for OnCancelClick to return to. Volume
 * changes go straight to BGMManager and are not part of what Cancel takes back.
 */
#include "game/display/SetResolution.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/data/SettingsText.h"
#include "game/display/BGMManager.h"
#include "game/display/ResolutionList.h"
#include "game/display/TempItem.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameDataSet.h"

namespace {

// A size from the settings: a whole number above 0, else none.
std::optional<int> SizeFromText(std::string_view text) {
  // from_chars skips no space and takes no plus sign, and stop must reach the end: "1920" gives
  // 1920, while "1920px", " 1920" and a number too big for int give none.
  int value = 0;
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

// Can run again on the same page: rows, table and slider listeners are cleared before they are
// rebuilt.
void SetResolution::InitResolutionData() {
  _GameUtilTools::LoadGameDateOne();
  // With no record loaded, a default one stands in for this call only; BaseData::_GameDataOne
  // stays null until OnSureClick creates it.
  const Ref<GameDataSet> settings = BaseData::_GameDataOne ? BaseData::_GameDataOne : std::make_shared<GameDataSet>();

  std::optional<int> width = SizeFromText(settings->ResolutionWidth);
  std::optional<int> height = SizeFromText(settings->ResolutionHeight);
  // One bad side replaces both, so a width of 2560 with an unreadable height gives 1920x1080, not
  // 2560x1080. When both are bad the warning names the width only.
  if (!width || !height) {
    // The page still fills; nothing is written until OK.
    engine::Log::Warning(std::string("gamedata.txt: ") +
                         (!width ? "ResolutionWidth \"" + settings->ResolutionWidth
                                 : "ResolutionHeight \"" + settings->ResolutionHeight) +
                         "\" is not a size; the page shows 1920x1080");
    width = 1920;
    height = 1080;
  }
  // The settings hold no refresh rate, hence the 0; UpdateView compares width and height alone, so
  // the row is still found.
  curResolution = {*width, *height, 0};
  engine::Log::Info(curResolution.Text());
  if (label) label->SetText(curResolution.Text());

  resolutionTable.clear();
  if (Content) Content->DestroyChildren();
  engine::Log::Info("InitData");

  const engine::Screen* screen = engine::Screen::Current();
  // Without a screen the list is empty and the page offers just the presets.
  resolutions = screen ? screen->DisplayModes() : std::vector<Resolution>{};
  for (const Resolution& mode : resolutions)
    engine::Log::Info(
        mode.Text() + " : " + std::to_string(mode.refreshRate) + "/" +
        std::to_string(mode.height != 0 ? static_cast<float>(mode.width) / static_cast<float>(mode.height) : 0.0f));
  for (const Resolution& row : ResolutionRows(resolutions)) AddRes(row);

  // Comes after the rows exist, since it marks the one that matches curResolution.
  UpdateView(true);
  SetToggle(WindowsFromText(settings->Windows));

  if (MusicSlider) {
    // Listeners go first, so that setting the saved volume does not reach the handler and a second
    // init does not attach it twice.
    MusicSlider->valueChanged.RemoveAll();
    MusicSlider->SetValue(VolumeFromText(settings->Music));
    MusicSlider->valueChanged.Add([this](float v) { OnMusicSliderChange(v); });
  }
  if (SfxSlider) {
    SfxSlider->valueChanged.RemoveAll();
    SfxSlider->SetValue(VolumeFromText(settings->Voice));
    SfxSlider->valueChanged.Add([this](float v) { OnVoiceSliderChange(v); });
  }
}

// The table takes the resolution before a row is tried, so it can hold more entries than the page
// shows when Content or the template is missing.
void SetResolution::AddRes(const Resolution& resolution) {
  resolutionTable.push_back(resolution);
  if (!Content) return;
  engine::Node* node = tempItem.Instantiate(Content.Get(), resolution.Text());
  if (!node) return;
  auto* row = node->GetComponent<TempItem>();
  if (!row) {
    engine::Log::Error("settings page: the row template " + tempItem.path + " carries no TempItem");
    return;
  }
  // The row's way back to this page; without it TempItem::OnClick does nothing.
  row->setResolution = engine::Handle<SetResolution>(this);
  row->resolution = resolution;
  if (row->txt) row->txt->SetText(resolution.Text());
}

// Moves the mark to the row of the current size and rewrites the label. Passing true also resets
// the toggle to the saved window mode, which would drop an unsaved change, so the click handlers
// pass false.
void SetResolution::UpdateView(bool refreshWindows) {
  if (Content) {
    for (engine::Node* child : Content->Children()) {
      // InitResolutionData destroys the old rows just before it calls this, so destroyed children
      // are passed over.
      if (child->IsDestroyed() || !child->ActiveSelf()) continue;
      auto* row = child->GetComponent<TempItem>();
      if (!row || !row->select) continue;
      row->select->SetActive(row->resolution.width == curResolution.width &&
                             row->resolution.height == curResolution.height);
    }
  }
  if (label) label->SetText(curResolution.Text());
  if (refreshWindows && BaseData::_GameDataOne) SetToggle(WindowsFromText(BaseData::_GameDataOne->Windows));
}

void SetResolution::SetToggle(bool on) {
  if (windowToggle) windowToggle->SetIsOn(on);
}

void SetResolution::OnClick() {
  if (!template_) return;
  const bool show = !template_->ActiveSelf();
  template_->SetActive(show);
  if (show) UpdateView(false);
}

// Applies the pick first, then remembers it for Cancel, then copies it into the record, which must
// be complete before it is saved. A missing toggle counts as not windowed.
void SetResolution::OnSureClick() {
  const bool windowed = windowToggle && windowToggle->isOn;
  if (engine::Screen* screen = engine::Screen::Current())
    screen->SetResolution(curResolution.width, curResolution.height, !windowed);
  oldResolution = curResolution;
  oldWindowToggleIsOn = windowed;
  if (!BaseData::_GameDataOne) BaseData::_GameDataOne = std::make_shared<GameDataSet>();
  GameDataSet& settings = *BaseData::_GameDataOne;
  settings.ResolutionWidth = std::to_string(curResolution.width);
  settings.ResolutionHeight = std::to_string(curResolution.height);
  settings.Windows = WindowsToText(windowed);
  // A missing slider leaves the stored volume as it was.
  if (MusicSlider) settings.Music = VolumeToText(MusicSlider->Value());
  if (SfxSlider) settings.Voice = VolumeToText(SfxSlider->Value());
  _GameUtilTools::SaveGameBaseDate();
  if (template_) template_->SetActive(false);
}

void SetResolution::OnCancelClick() {
  if (template_) template_->SetActive(false);
  SetToggle(oldWindowToggleIsOn);
  // Restores only a size with both sides above 0; otherwise the current pick stays. The rows are
  // not marked again here but when OnClick next opens the list.
  if (oldResolution.width > 0 && oldResolution.height > 0) curResolution = oldResolution;
}

void SetResolution::OnMusicSliderChange(float value) {
  engine::Log::Info("MusicSlider value=" + std::to_string(value));
  BGMManager::Get().SetVolume(value);
}

void SetResolution::OnVoiceSliderChange(float value) {
  engine::Log::Info("VoiceSlider value=" + std::to_string(value));
  BGMManager::Get().SetSFxVolume(value);
}

void SetResolution::Bind(engine::Binder<SetResolution>& b) {
  b.Field("template", &SetResolution::template_)
      .Field("tempItem", &SetResolution::tempItem)
      .Field("Content", &SetResolution::Content)
      .Field("windowToggle", &SetResolution::windowToggle)
      .Field("label", &SetResolution::label)
      .Field("MusicSlider", &SetResolution::MusicSlider)
      .Field("SfxSlider", &SetResolution::SfxSlider);
  b.Method("OnClick", &SetResolution::OnClick)
      .Method("OnSureClick", &SetResolution::OnSureClick)
      .Method("OnCancelClick", &SetResolution::OnCancelClick)
      .Method("OnMusicSliderChange", &SetResolution::OnMusicSliderChange)
      .Method("OnVoiceSliderChange", &SetResolution::OnVoiceSliderChange);
}
