#pragma once

#include <cstdint>
#include <string>

#include "Synth.h"

namespace clips {

// How one piece of music goes: its speed, key and mode, how busy the percussion is, its seed.
struct PieceStyle {
  double bpm = 96;
  double baseFreq = 293.66;  // the gong degree, D4
  int tonic = 0;             // the mode's home degree (0 gong ... 4 yu)
  double energy = 0.5;       // 0 calm title music ... 1 the last fights
  double minSeconds = 30;
  std::uint64_t seed = 1;
};

// A looping piece: an opening beat on gong and drum, then two-bar phrases of a pentatonic melody on
// plucked and bowed strings over clappers and drum, in whole bars so the end leads back to the start.
Track ComposePiece(const PieceStyle& style);

}  // namespace clips
