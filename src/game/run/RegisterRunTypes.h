#pragma once

// The run's pages: the run-start choice and the win and lose page with their cards and rows.
void RegisterRunTypes();
