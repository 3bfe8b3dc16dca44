#include "Compose.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace clips {
namespace {

struct Note {
  double beat;
  double beats;
  int degree;
};

// Two bars of melody that walk the scale by small steps and come to rest on the mode's home note or
// its fifth.
std::vector<Note> Phrase(double startBeat, int tonic, bool answer, Rng& rng, int& degree) {
  static constexpr double kRhythms[][8] = {
      {1, 0.5, 0.5, 1, 1, 1.5, 0.5, 2}, {0.5, 0.5, 1, 2, 1, 0.5, 0.5, 2}, {1.5, 0.5, 1, 1, 0.5, 0.5, 1, 2},
      {1, 1, 0.5, 0.5, 1, 1, 1, 2},     {2, 0.5, 0.5, 1, 0.5, 0.5, 1, 2}};
  const auto& rhythm = kRhythms[rng.Below(5)];
  std::vector<Note> notes;
  double beat = startBeat;
  for (int i = 0; i < 8; ++i) {
    if (i == 7) {
      // A question ends away from home, its answer at home.
      degree = tonic + (answer ? 0 : (rng.Below(2) ? 3 : 1)) + 5;
    } else {
      static constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3};
      degree += kSteps[rng.Below(9)];
      degree = std::clamp(degree, 2, 12);
    }
    notes.push_back({beat, rhythm[i], degree});
    beat += rhythm[i];
  }
  return notes;
}

}  // namespace

Track ComposePiece(const PieceStyle& style) {
  Rng rng(style.seed);
  const double beatSeconds = 60.0 / style.bpm;
  const double barSeconds = 4 * beatSeconds;
  // Whole four-bar sections, long enough.
  int bars = static_cast<int>(std::ceil(style.minSeconds / barSeconds));
  bars = (bars + 3) / 4 * 4;
  Track track(bars * barSeconds, true);
  auto time = [&](double beat) { return beat * beatSeconds; };

  // Melody: phrases in pairs (question, answer) from bar 2 on; bar 1 is the drum's opening beat.
  int degree = style.tonic + 5;
  std::vector<Note> melody;
  for (int bar = 1; bar + 1 < bars; bar += 2) {
    const bool answer = ((bar - 1) / 2) % 2 == 1;
    auto phrase = Phrase(bar * 4.0, style.tonic, answer, rng, degree);
    melody.insert(melody.end(), phrase.begin(), phrase.end());
  }
  for (std::size_t i = 0; i < melody.size(); ++i) {
    const Note& n = melody[i];
    const double f = Pentatonic(style.baseFreq, n.degree - 5);
    const double next = i + 1 < melody.size() ? Pentatonic(style.baseFreq, melody[i + 1].degree - 5) : f;
    const double seconds = n.beats * beatSeconds;
    if (n.beats >= 2) {
      Tremolo(track, time(n.beat), f, seconds * 0.9, 0.22, rng);
    } else {
      Pluck(track, time(n.beat), f, std::max(0.6, seconds * 1.5), 0.32, rng);
    }
    Bowed(track, time(n.beat), f, next, seconds, 0.10 + 0.05 * (1 - style.energy));
  }
  // A low pipa drone on the home note at every bar, the fifth on the third beat.
  for (int bar = 0; bar < bars; ++bar) {
    Pluck(track, time(bar * 4.0), Pentatonic(style.baseFreq / 2, style.tonic), 1.2, 0.18, rng);
    Pluck(track, time(bar * 4.0 + 2), Pentatonic(style.baseFreq / 2, style.tonic + 3), 1.0, 0.12, rng);
  }

  // Percussion: clappers on the beats, drum on the off-beats as the energy rises, a roll into each
  // section, a gong at each section's start and cymbals in the busier pieces.
  for (int bar = 0; bar < bars; ++bar) {
    const double b0 = bar * 4.0;
    for (int beat = 0; beat < 4; ++beat) Clapper(track, time(b0 + beat), beat == 0 ? 0.42 : 0.26, rng);
    if (style.energy > 0.3) {
      for (double off : {0.5, 1.5, 2.5, 3.5})
        if (rng.Unit() < style.energy) Drum(track, time(b0 + off), 0.22, rng);
    }
    if (bar % 4 == 0) {
      Gong(track, time(b0), 150, 0.30, 2.6, -0.08);
      if (style.energy > 0.6) Cymbal(track, time(b0), 0.10, 1.0, rng);
    }
    if (bar % 4 == 2 && style.energy > 0.45) Gong(track, time(b0 + 2), 620, 0.12, 0.8, 0.12);
    if (bar % 4 == 3) {
      // The roll speeds up into the next section.
      double at = b0 + 2;
      for (double step = 0.5; at < b0 + 4; at += step, step = std::max(0.125, step * 0.75))
        Drum(track, time(at), 0.18 + 0.1 * (at - b0 - 2), rng);
    }
  }
  track.Normalise(0.85);
  return track;
}

}  // namespace clips
