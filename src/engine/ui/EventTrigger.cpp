/*
 * Fills the five call lists of an EventTrigger from its scene keys through one reader shaped by a
 * member pointer; the class's pointer handlers later run those lists with InvokeAll.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  using Member = std::vector<PersistentCall> EventTrigger::*;
  auto entry = [](const char* key, Member m) {
    return Prop<EventTrigger>{key, [m](EventTrigger& t, const nlohmann::json& v, LoadContext& c) {
                                // Assignment replaces the whole list, and a throw while reading
                                // leaves the old one in place.
                                t.*m = ReadPersistentCalls(v, c);
                              }};
  };
  static const PropTable<EventTrigger> table{
      entry("PointerEnter", &EventTrigger::onEnter), entry("PointerExit", &EventTrigger::onExit),
      entry("PointerDown", &EventTrigger::onDown),   entry("PointerUp", &EventTrigger::onUp),
      entry("PointerClick", &EventTrigger::onClick),
  };
  ReadPropTable(*this, table, object, context);
}

}  // namespace engine
