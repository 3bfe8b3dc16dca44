#pragma once

#include <cstdint>
#include <vector>

namespace clips {

inline constexpr int kRate = 22050;

// A deterministic generator: the same seed gives the same clip on every machine and library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }  // [0, 1)
  double Signed() { return Unit() * 2 - 1; }

 private:
  std::uint64_t state_;
};

// Mono samples at kRate. A looping buffer wraps what rings past its end onto its start, so the
// last note flows into the first without a seam.
class Track {
 public:
  Track(double seconds, bool looping);
  std::size_t Size() const { return samples_.size(); }
  double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  void Add(std::int64_t index, double value);
  // Scales to the given peak; a silent track stays silent.
  void Normalise(double peak);
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  bool looping_;
};

// The band. Each instrument adds one stroke at a time in seconds.
void Pluck(Track& t, double at, double freq, double seconds, double gain, Rng& rng);     // pipa-like string
void Tremolo(Track& t, double at, double freq, double seconds, double gain, Rng& rng);   // fast repeated plucks
void Bowed(Track& t, double at, double freq, double toFreq, double seconds, double gain);  // two-string fiddle
void Clapper(Track& t, double at, double gain, Rng& rng);                               // bangzi
void Drum(Track& t, double at, double gain, Rng& rng);                                  // small high drum
void Gong(Track& t, double at, double freq, double gain, double seconds, double glide);  // big or small gong
void Cymbal(Track& t, double at, double gain, double seconds, Rng& rng);

// Frequency of a pentatonic degree (0 = gong, 1 = shang, 2 = jue, 3 = zhi, 4 = yu; 5 is an octave up).
double Pentatonic(double baseFreq, int degree);

}  // namespace clips
