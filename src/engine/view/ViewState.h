#pragma once

namespace engine {

// Where a view is in its show and hide cycle.
enum class ViewState { NotVisible, Showing, Visible, Hiding };

const char* ViewStateName(ViewState state);

}  // namespace engine
