/*
 * Looks a method up by name in the page's class info at run time and invokes it, so the caller
 * depends on no concrete page class; a failed lookup returns false.
 */
#include "game/battle/controller/PageCall.h"

#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

bool CallPage(const engine::Handle<engine::Behaviour>& page, std::string_view pageField, std::string_view method,
              const engine::MethodArg& arg) {
  // Lives as long as the process, so a later scene lacking the same page and method stays silent.
  static std::set<std::string> warned;
  if (page) {
    if (const engine::ClassInfo* info = page->Class())
      if (const engine::MethodInfo* m = info->FindMethod(method)) return m->Invoke(*page, arg);
  }
  const std::string key = std::string(pageField) + "." + std::string(method);
  if (warned.insert(key).second)
    engine::Log::Warningf("{}: no page with {} in this scene yet; the view is shown without it", pageField, method);
  return false;
}
