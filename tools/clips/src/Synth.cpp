/*
 * Computes the instruments sample by sample and mixes them into a Track. An instrument turns its
 * start and length from seconds into sample counts, shapes a wave or noise with an envelope, and
 * sums each value into the buffer through Track::Add. Strokes can therefore overlap and go past
 * full scale until Normalise rescales the whole track. The noisy instruments draw from the
 * caller's generator, so how many numbers each one takes affects every later noisy stroke.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace clips {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::int64_t At(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * kRate)); }

}  // namespace

Track::Track(double seconds, bool looping)
    : samples_(static_cast<std::size_t>(std::llround(seconds * kRate)), 0.0f), looping_(looping) {}

// With 100 samples and looping on, index 105 lands on 5, and -3 lands on 97 because % keeps the
// sign and n is added back. Without looping, values outside the buffer are dropped. The check for
// an empty buffer also prevents a modulo by zero.
void Track::Add(std::int64_t index, double value) {
  const auto n = static_cast<std::int64_t>(samples_.size());
  if (n == 0) return;
  if (looping_) {
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Track::Normalise(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // Stops a silent or empty track from dividing by zero.
  if (loudest <= 0) return;
  const auto scale = static_cast<float>(peak / loudest);
  for (float& s : samples_) s *= scale;
}

double Pentatonic(double baseFreq, int degree) {
  static constexpr int kSemitones[5] = {0, 2, 4, 7, 9};
  // Rounds down for negative degrees too, so step stays within 0 to 4. Degree 7 gives octave 1,
  // step 2; degree -1 gives octave -1, step 4, three semitones below the base.
  const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
  const int step = degree - octave * 5;
  return baseFreq * std::pow(2.0, octave + kSemitones[step] / 12.0);
}

void Pluck(Track& t, double at, double freq, double seconds, double gain, Rng& rng) {
  // Karplus-Strong: a burst of noise in a delay line one period long, softened on every pass.
  const int period = std::max(2, static_cast<int>(std::lround(kRate / freq)));
  std::vector<double> line(static_cast<std::size_t>(period));
  for (double& v : line) v = rng.Signed();
  const std::int64_t start = At(at);
  const std::int64_t length = At(seconds);
  // Just under one half, so averaging two samples also loses 0.3% per pass. High notes have
  // shorter lines, pass more often and fade sooner.
  const double damping = 0.4985;
  std::size_t pos = 0;
  for (std::int64_t i = 0; i < length; ++i) {
    const std::size_t next = (pos + 1) % line.size();
    const double out = line[pos];
    line[pos] = damping * (line[pos] + line[next]);
    pos = next;
    // The last 200 samples, about 9 ms, fade out so that cutting the string off makes no click.
    const double release = i > length - 200 ? static_cast<double>(length - i) / 200.0 : 1.0;
    t.Add(start + i, out * gain * release);
  }
}

// The plucks overlap, and the later ones are shortened so the sound rings at most 0.3 s past the
// end. For 0.8 s there are 12 plucks, the last at 0.77 s lasting 0.33 s.
void Tremolo(Track& t, double at, double freq, double seconds, double gain, Rng& rng) {
  // The pipa's rolled fingers: a pluck every 70 ms, the first one strongest.
  for (double x = 0; x < seconds; x += 0.07) Pluck(t, at + x, freq, std::min(0.5, seconds - x + 0.3), gain * (x == 0 ? 1.0 : 0.6), rng);
}

void Bowed(Track& t, double at, double freq, double toFreq, double seconds, double gain) {
  const std::int64_t start = At(at);
  const std::int64_t length = At(seconds);
  // At most a third of the note. If the note is too short for a slide this is 0, and the glide
  // below then never divides by it.
  const std::int64_t slide = std::min<std::int64_t>(length / 3, At(0.12));
  double phase = 0;
  for (std::int64_t i = 0; i < length; ++i) {
    const double s = static_cast<double>(i) / kRate;
    // A slide into the next note at the end, and a vibrato that grows as the note is held.
    const double glide = i > length - slide ? static_cast<double>(i - (length - slide)) / static_cast<double>(slide) : 0;
    // Interpolates by ratio, so the slide covers equal musical intervals in equal times. Both
    // frequencies must be above zero.
    const double f = freq * std::pow(toFreq / freq, glide);
    const double vibrato = 1 + 0.006 * std::min(1.0, s / 0.3) * std::sin(2 * kPi * 5.5 * s);
    // The phase is summed step by step because the frequency keeps changing; computing it from s
    // directly would make the wave jump.
    phase += 2 * kPi * f * vibrato / kRate;
    double v = 0;
    // Harmonics weaken as 1/h and even ones by a further 1.6, so the second (0.31) is weaker than
    // the third (0.33).
    for (int h = 1; h <= 6; ++h) v += std::sin(phase * h) / (h * (h % 2 == 0 ? 1.6 : 1.0));
    const double attack = std::min(1.0, s / 0.04);
    const double release = std::min(1.0, static_cast<double>(length - i) / At(0.06));
    t.Add(start + i, v * gain * 0.35 * attack * release);
  }
}

void Clapper(Track& t, double at, double gain, Rng& rng) {
  const std::int64_t start = At(at);
  const std::int64_t length = At(0.06);
  for (std::int64_t i = 0; i < length; ++i) {
    const double s = static_cast<double>(i) / kRate;
    const double body = std::sin(2 * kPi * 2150 * s) * 0.7 + std::sin(2 * kPi * 3370 * s) * 0.4;
    // Random numbers are drawn only for the first 88 samples, the 4 ms click.
    const double click = i < At(0.004) ? rng.Signed() * 0.8 : 0;
    t.Add(start + i, (body + click) * std::exp(-s / 0.012) * gain);
  }
}

void Drum(Track& t, double at, double gain, Rng& rng) {
  const std::int64_t start = At(at);
  const std::int64_t length = At(0.18);
  double phase = 0;
  for (std::int64_t i = 0; i < length; ++i) {
    const double s = static_cast<double>(i) / kRate;
    // The pitch drops from 480 Hz towards 260 Hz within a few hundredths of a second.
    const double f = 260 + 220 * std::exp(-s / 0.02);
    phase += 2 * kPi * f / kRate;
    const double skin = std::sin(phase) * std::exp(-s / 0.05);
    const double slap = rng.Signed() * std::exp(-s / 0.006) * 0.6;
    t.Add(start + i, (skin + slap) * gain);
  }
}

void Gong(Track& t, double at, double freq, double gain, double seconds, double glide) {
  // Inharmonic partials; the big gong falls in pitch after the stroke, the small one rises.
  static constexpr double kPartials[][3] = {{1.0, 1.0, 1.0}, {1.51, 0.6, 0.8}, {1.98, 0.45, 0.6},
                                            {2.63, 0.3, 0.45}, {3.17, 0.22, 0.35}, {4.09, 0.12, 0.25}};
  const std::int64_t start = At(at);
  const std::int64_t length = At(seconds);
  for (const auto& p : kPartials) {
    double phase = 0;
    for (std::int64_t i = 0; i < length; ++i) {
      const double s = static_cast<double>(i) / kRate;
      // A stroke at 170 Hz with glide -0.1 starts at 170 and settles towards 153 Hz.
      const double bend = 1 + glide * (1 - std::exp(-s / 0.25));
      phase += 2 * kPi * freq * p[0] * bend / kRate;
      // The columns of a partial are frequency ratio, level and decay ratio. For a 1.1 s stroke
      // the lowest partial decays with a time constant of 0.33 s, the highest with 0.08 s.
      const double env = std::min(1.0, s / 0.006) * std::exp(-s / (seconds * 0.3 * p[2]));
      t.Add(start + i, std::sin(phase) * p[1] * env * gain);
    }
  }
}

void Cymbal(Track& t, double at, double gain, double seconds, Rng& rng) {
  const std::int64_t start = At(at);
  const std::int64_t length = At(seconds);
  double previous = 0;
  for (std::int64_t i = 0; i < length; ++i) {
    const double s = static_cast<double>(i) / kRate;
    const double noise = rng.Signed();
    const double bright = noise - previous;  // a first difference keeps the hiss and drops the rumble
    previous = noise;
    // The difference of two noise values can reach 2, so halving it brings it back within 1.
    t.Add(start + i, bright * 0.5 * std::min(1.0, s / 0.003) * std::exp(-s / (seconds * 0.25)) * gain);
  }
}

}  // namespace clips
