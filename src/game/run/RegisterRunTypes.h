#pragma once

// The run's own pages and their rows and cards.
void RegisterRunTypes();
