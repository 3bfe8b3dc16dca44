#pragma once

// Registers every component and behaviour type of the engine and the game, once per process.
// The program, the tools and the tests call this one function, so a scene that loads in one loads
// in all. Each module keeps its own Register...Types(); new modules add their call here.
void RegisterGameTypes();
