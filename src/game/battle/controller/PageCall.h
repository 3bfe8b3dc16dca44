#pragma once

#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Handle.h"

namespace engine {
class Behaviour;
}

// Calls a bound method of a run page by name (the page classes come with the run's own screens).
// With the page missing or without that method it warns once per page and method, and does nothing.
bool CallPage(const engine::Handle<engine::Behaviour>& page, std::string_view pageField, std::string_view method,
              const engine::MethodArg& arg = {});
