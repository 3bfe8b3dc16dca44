/*
 * Simulates and draws particles and textured strips. For ParticleEffect, Play starts emission,
 * Simulate moves and removes particles before it adds new ones through Emit, and Draw derives size
 * and colour from age. Particles are stored in world units from birth, so they do not follow a
 * node that moves on. LineRenderer scrolls its texture offset in Update, and its Draw joins the
 * corner pairs from StripCorners into triangles.
 */
#include "engine/anim/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UiProps.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void ParticleEffect::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<ParticleEffect> table{
      Key<ParticleEffect>("rate", &ParticleEffect::rate),
      Key<ParticleEffect>("burst", &ParticleEffect::burst),
      Key<ParticleEffect>("duration", &ParticleEffect::duration),
      Key<ParticleEffect>("loop", &ParticleEffect::loop),
      Key<ParticleEffect>("playOnAwake", &ParticleEffect::playOnAwake),
      Key<ParticleEffect>("lifetime", &ParticleEffect::lifetime),
      Key<ParticleEffect>("speed", &ParticleEffect::speed),
      Key<ParticleEffect>("angle", &ParticleEffect::angle),
      Key<ParticleEffect>("size", &ParticleEffect::size),
      Key<ParticleEffect>("startColor", &ParticleEffect::startColor),
      Key<ParticleEffect>("endColor", &ParticleEffect::endColor),
      Key<ParticleEffect>("gravity", &ParticleEffect::gravity),
      Key<ParticleEffect>("maxParticles", &ParticleEffect::maxParticles),
      ResourceKey<ParticleEffect>("sprite", &ParticleEffect::sprite, ResourceKind::Sprite),
      Key<ParticleEffect>("sortingOrder", &ParticleEffect::sortingOrder),
  };
  ReadPropTable(*this, table, object, context);
  // Draw divides a particle's age by lifetime, so 0 must not get through.
  if (lifetime <= 0) throw SceneError(fmt::format("key 'lifetime': expects more than 0, got {}", lifetime));
  if (rate < 0 || burst < 0 || maxParticles < 0 || duration < 0)
    throw SceneError("keys 'rate', 'burst', 'maxParticles' and 'duration' expect 0 or more");
}

void ParticleEffect::Awake() {
  if (playOnAwake) Play();
}

// Restarts the clock and the owed fraction but keeps living particles, so a second Play adds its
// burst to them.
void ParticleEffect::Play() {
  emitting_ = true;
  emitTime_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleEffect::Stop() { emitting_ = false; }
void ParticleEffect::Clear() { particles_.clear(); }

// Hiding also clears the particles; otherwise they would still be there, half aged, at the next
// show.
void ParticleEffect::Show(bool on) {
  GetNode().SetActive(on);
  if (on) Play();
  else {
    Stop();
    Clear();
  }
}

// Particles beyond maxParticles are dropped, not made up for later: with 195 of 200 alive, a burst
// of 10 adds 5.
void ParticleEffect::Emit(int count) {
  const Vec3 origin = GetNode().WorldPosition();
  auto pick = [this](Vec2 range) {
    // The distribution needs its lower bound first, so a range written as {2, 1} is put in order.
    return std::uniform_real_distribution<float>(std::min(range.x, range.y), std::max(range.x, range.y))(random_);
  };
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // The angle is drawn before the speed; swapping them would change the sequence that the fixed
    // seed gives. Angle 90 and speed 2 make a velocity of about {0, 2}.
    const float a = pick(angle) * kDegToRad, s = pick(speed);
    particles_.push_back({{origin.x, origin.y}, {std::cos(a) * s, std::sin(a) * s}, 0});
  }
}

void ParticleEffect::Update() { Simulate(GetWorld().Time().dt); }

void ParticleEffect::Simulate(float seconds) {
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes before position: at gravity 10 and a step of 0.1, an upward speed of 2
    // becomes 1 and the particle rises 0.1.
    p.velocity.y -= gravity * seconds;
    p.position.x += p.velocity.x * seconds;
    p.position.y += p.velocity.y * seconds;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!emitting_) return;
  emitTime_ += seconds;
  // The fraction carries over between steps. At rate 10 and steps of 0.016 a step owes 0.16, so
  // the seventh reaches 1.12, emits one and keeps 0.12; without the carry such short steps would
  // emit nothing.
  owed_ += rate * seconds;
  const int n = static_cast<int>(owed_);
  owed_ -= static_cast<float>(n);
  // Emission follows the movement, so new particles start at age 0 on the node's position.
  Emit(n);
  if (emitTime_ >= duration) {
    if (loop) {
      // Time past the duration is dropped, and the new round opens with its own burst.
      emitTime_ = 0;
      Emit(burst);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleEffect::Draw(const DrawContext& context) {
  std::shared_ptr<Texture> tex;
  if (context.resources.textures && !sprite.empty()) tex = context.resources.textures->Get(sprite);
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
    // Size {0.2, 1} at half the lifetime gives 0.6; half of that is taken off x and y to centre
    // the quad on the particle.
    const float s = size.x + (size.y - size.x) * t;
    context.Quad(tex, {}, {p.position.x - s / 2, p.position.y - s / 2, s, s},
                 ToRgba8(Color::Lerp(startColor, endColor, t), context.alpha));
  }
}

void LineRenderer::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<LineRenderer> table{
      Key<LineRenderer>("points", &LineRenderer::points),
      Key<LineRenderer>("width", &LineRenderer::width),
      Key<LineRenderer>("color", &LineRenderer::color),
      Key<LineRenderer>("worldSpace", &LineRenderer::worldSpace),
      ResourceKey<LineRenderer>("texture", &LineRenderer::texture, ResourceKind::Sprite),
      Key<LineRenderer>("textureOffset", &LineRenderer::textureOffset),
      Key<LineRenderer>("scrollSpeed", &LineRenderer::scrollSpeed),
      Key<LineRenderer>("sortingOrder", &LineRenderer::sortingOrder),
  };
  ReadPropTable(*this, table, object, context);
}

void LineRenderer::Update() {
  const float dt = GetWorld().Time().dt;
  // Kept in [0, 1): the texture repeats, and a long run must not lose precision.
  textureOffset.x = textureOffset.x + scrollSpeed.x * dt;
  textureOffset.y = textureOffset.y + scrollSpeed.y * dt;
  // floor also brings negative offsets into range: -0.25 minus -1 is 0.75.
  textureOffset.x -= std::floor(textureOffset.x);
  textureOffset.y -= std::floor(textureOffset.y);
}

std::vector<Vec2> LineRenderer::StripCorners() const {
  std::vector<Vec2> world;
  for (const Vec3& p : points) {
    const Vec3 w = worldSpace ? p : GetNode().TransformPoint(p);
    world.push_back({w.x, w.y});
  }
  std::vector<Vec2> corners;
  if (world.size() < 2) return corners;
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Direction through the point: from its neighbours.
    const Vec2 a = world[i == 0 ? 0 : i - 1], b = world[i + 1 < world.size() ? i + 1 : i];
    float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Neighbours at the same place leave the direction at zero, and both corners fall on the point
    // instead of dividing by zero.
    if (len > 0) dx /= len, dy /= len;
    const float h = width / 2;
    // (-dy, dx) points left of the direction: for a line to the right of width 0.2, the first
    // corner lies 0.1 above and the second 0.1 below.
    corners.push_back({world[i].x - dy * h, world[i].y + dx * h});
    corners.push_back({world[i].x + dy * h, world[i].y - dx * h});
  }
  return corners;
}

void LineRenderer::Draw(const DrawContext& context) {
  const std::vector<Vec2> corners = StripCorners();
  if (corners.size() < 4) return;
  std::shared_ptr<Texture> tex;
  if (context.resources.textures && !texture.empty()) tex = context.resources.textures->Get(texture);
  const Rgba8 rgba = ToRgba8(color, context.alpha);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  float along = 0;
  for (std::size_t i = 0; i < corners.size() / 2; ++i) {
    if (i > 0) {
      const Vec2 p = corners[2 * i], q = corners[2 * i - 2];
      // Length is measured along the left edge, so in a bend it differs from the length of the
      // centre line.
      along += std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
    }
    // The texture repeats once per width of length.
    const float u = (width > 0 ? along / width : 0) + textureOffset.x;
    vertices.push_back({corners[2 * i], rgba, {u, textureOffset.y}});
    vertices.push_back({corners[2 * i + 1], rgba, {u, 1 + textureOffset.y}});
    if (i > 0) {
      const int k = static_cast<int>(2 * i);
      // Two triangles join this pair of corners to the one before: for i = 1, k is 2 and they are
      // 0, 1, 3 and 0, 3, 2.
      indices.insert(indices.end(), {k - 2, k - 1, k + 1, k - 2, k + 1, k});
    }
  }
  context.Triangles(tex, std::move(vertices), std::move(indices));
}

}  // namespace engine
