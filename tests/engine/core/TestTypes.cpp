/*
 * Supplies what the test component classes share: the event log, the reading of their fields from
 * scene data and their registration. RegisterTestTypes has to run before a scene or template that
 * names one of these classes is built.
 */
#include "TestTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldReaders.h"
#include "engine/core/TypeRegistry.h"

namespace coretest {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

engine::Handle<Keeper> Keeper::instance;

void Marker::ReadProperties(const nlohmann::json& object, engine::LoadContext&) {
  // Without the key the label keeps its value, so a marker may leave it out.
  if (auto it = object.find("label"); it != object.end()) label = engine::field_readers::ReadString(*it);
}

// RemoveObjFn and WaitTurnDo are virtual, so a call through these base pointers still reaches an
// override such as the one in ModeScreen.
void BaseScreen::Bind(engine::Binder<BaseScreen>& b) {
  b.Field("Target", &BaseScreen::Target)
      .Field("Items", &BaseScreen::Items)
      .Field("MarkerRef", &BaseScreen::MarkerRef)
      .Field("Markers", &BaseScreen::Markers)
      .Field("Spawn", &BaseScreen::Spawn)
      .Field("Level", &BaseScreen::Level)
      .Field("Speed", &BaseScreen::Speed)
      .Field("Debug", &BaseScreen::Debug)
      .Field("Title", &BaseScreen::Title)
      .Field("Offset", &BaseScreen::Offset)
      .Method("RemoveObjFn", &BaseScreen::RemoveObjFn)
      .Method("WaitTurnDo", &BaseScreen::WaitTurnDo)
      .Method("SetLevel", &BaseScreen::SetLevel)
      .Method("SetSpeed", &BaseScreen::SetSpeed)
      .Method("SetTitle", &BaseScreen::SetTitle)
      .Method("SetDebug", &BaseScreen::SetDebug);
}

void RegisterTestTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<Recorder, engine::Behaviour>("Recorder");
  // A lower order runs earlier: -100 puts this ahead of a plain Recorder, even one created before
  // it.
  r.Register<EarlyRecorder, Recorder>("EarlyRecorder", -100);
  r.Register<Marker, engine::Component>("Marker");
  r.Register<BaseScreen, engine::Behaviour>("BaseScreen");
  r.Register<ModeScreen, BaseScreen>("ModeScreen");
  r.Register<LeafScreen, ModeScreen>("LeafScreen");
  r.Register<Keeper, engine::Behaviour>("Keeper", -1000);
}

}  // namespace coretest
