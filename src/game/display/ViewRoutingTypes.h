#pragma once

// Registers the view pack's components with GUIManager and GameUIController by name, for the scenes.
void RegisterViewRoutingTypes();
