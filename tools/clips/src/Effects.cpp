/*
 * Builds short sound effects by layering instrument strokes on a Track that does not loop.
 * ComposeEffect finds the recipe's function by name, hands it one generator made from the seed,
 * and scales the finished track to a peak of 0.9. The strokes of a recipe share that generator, so
 * adding, dropping or reordering the noisy ones changes the sound a given seed makes.
 */
#include "Effects.h"

#include <map>

namespace clips {
namespace {

constexpr double kBase = 392.0;  // G4

Track Core(Rng& rng) {
  Track t(1.0, false);
  for (int i = 0; i < 4; ++i) Pluck(t, 0.06 * i, Pentatonic(kBase, 2 + i), 0.8, 0.35, rng);
  Gong(t, 0.24, 880, 0.25, 0.7, 0.1);
  return t;
}

Track Warrior(Rng& rng) {
  Track t(1.6, false);
  double at = 0;
  // The gaps shrink by a fifth and add up to at most 0.12 / (1 - 0.8) = 0.6 s, so an end time of
  // 0.6 or more would never be reached. With 0.55 the roll has 12 strokes and the gong lands at
  // about 0.559 s.
  for (double step = 0.12; at < 0.55; at += step, step *= 0.8) Drum(t, at, 0.35, rng);
  Gong(t, at, 170, 0.45, 1.1, -0.1);
  Clapper(t, at, 0.4, rng);
  return t;
}

Track Opera(Rng& rng) {
  Track t(2.2, false);
  for (int i = 0; i < 6; ++i) Clapper(t, 0.07 * i, 0.3 + 0.05 * i, rng);
  Cymbal(t, 0.45, 0.3, 1.6, rng);
  Gong(t, 0.45, 140, 0.55, 1.7, -0.1);
  Tremolo(t, 0.5, Pentatonic(kBase, 5), 0.8, 0.22, rng);
  return t;
}

Track Skill(Rng& rng) {
  Track t(1.1, false);
  for (int i = 0; i < 6; ++i) Pluck(t, 0.045 * i, Pentatonic(kBase, i), 0.6, 0.3, rng);
  Clapper(t, 0.3, 0.4, rng);
  Gong(t, 0.3, 990, 0.2, 0.7, 0.14);
  return t;
}

Track BigAttack(Rng& rng) {
  Track t(1.4 + 0.4 * rng.Unit(), false);
  const double gongFreq = 130 + 60 * rng.Unit();
  const double rollEnd = 0.35 + 0.2 * rng.Unit();
  double at = 0;
  // The added 0.005 keeps the gap above 0.005 / 0.15, about 0.033 s, so the roll reaches any
  // rollEnd.
  for (double step = 0.09; at < rollEnd; at += step, step = step * 0.85 + 0.005) Drum(t, at, 0.3, rng);
  Gong(t, at, gongFreq, 0.5, t.Seconds() - at, -0.12);
  Cymbal(t, at, 0.25, 0.9, rng);
  Clapper(t, at, 0.45, rng);
  return t;
}

}  // namespace

bool ComposeEffect(const std::string& recipe, std::uint64_t seed, Track& out) {
  static const std::map<std::string, Track (*)(Rng&)> kRecipes{
      {"core", Core}, {"warrior", Warrior}, {"opera", Opera}, {"skill", Skill}, {"bigattack", BigAttack}};
  auto it = kRecipes.find(recipe);
  // An unknown recipe leaves out as it was.
  if (it == kRecipes.end()) return false;
  Rng rng(seed);
  out = it->second(rng);
  out.Normalise(0.9);
  return true;
}

}  // namespace clips
