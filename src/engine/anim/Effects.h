#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Drawable.h"

namespace engine {

// A simple emitter described in its template: a burst and a rate of particles that fly out at a
// speed and angle, fall with gravity, and grow and fade over their life. It draws its own random
// numbers, so effects never shift the game's rolls.
class ParticleEffect : public Behaviour, public Drawable {
 public:
  float rate = 10;          // particles a second while emitting
  int burst = 0;            // at once when it starts
  float duration = 1;       // seconds of emission
  bool loop = false;
  bool playOnAwake = true;
  float lifetime = 1;
  Vec2 speed{1, 2};         // world units a second, min and max
  Vec2 angle{0, 360};       // degrees, 0 = right, counter-clockwise
  Vec2 size{0.2f, 0.2f};    // at birth and at death
  Color startColor;
  Color endColor{1, 1, 1, 0};
  float gravity = 0;        // world units a second squared, downwards
  int maxParticles = 200;
  std::string sprite;
  int sortingOrder = 0;

  struct Particle {
    Vec2 position, velocity;
    float age = 0;
  };

  void Play();
  // Stops emitting; living particles fly on.
  void Stop();
  void Clear();
  // Shows (activates the node and plays) or hides it.
  void Show(bool on);
  bool IsPlaying() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  void Simulate(float seconds);

  int SortingOrder() const override { return sortingOrder; }
  void Awake() override;
  void Update() override;
  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  void Emit(int count);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitTime_ = 0;
  float owed_ = 0;
  std::minstd_rand random_{12345};
};

// A strip through points (local to the node unless worldSpace), `width` world units wide, textured
// along its length; the texture offset scrolls by scrollSpeed each second.
class LineRenderer : public Behaviour, public Drawable, public Tintable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color;
  bool worldSpace = false;
  std::string texture;
  Vec2 textureOffset{0, 0};
  Vec2 scrollSpeed{0, 0};
  int sortingOrder = 0;

  void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  int SortingOrder() const override { return sortingOrder; }
  // The strip's corners in world units, two a point (left then right of the direction).
  std::vector<Vec2> StripCorners() const;

  void Update() override;
  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

}  // namespace engine
