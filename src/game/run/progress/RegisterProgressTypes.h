#pragma once

// The level strip, the in-run story and the core page.
void RegisterProgressTypes();
