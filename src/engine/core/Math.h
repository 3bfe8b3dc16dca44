#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }

  static Vec3 Scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // A step of at most maxDistance from current toward target; lands exactly on it when that is nearer.
  static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 d = target - current;
    const float length = d.Length();
    if (length <= maxDistance || length == 0) return target;
    return current + d * (maxDistance / length);
  }
};

// Unit quaternion. Euler angles are degrees applied as roll about z, then pitch about x, then yaw about y.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  static Quat AxisAngle(Vec3 axis, float degrees) {
    float h = degrees * 0.5f * 3.14159265358979f / 180.0f;
    float s = std::sin(h);
    return {std::cos(h), axis.x * s, axis.y * s, axis.z * s};
  }
  static Quat FromEuler(Vec3 e) {
    return AxisAngle({0, 1, 0}, e.y) * AxisAngle({1, 0, 0}, e.x) * AxisAngle({0, 0, 1}, e.z);
  }
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
  }
  Quat Inverse() const { return {w, -x, -y, -z}; }
  Vec3 Rotate(Vec3 v) const {
    Quat p{0, v.x, v.y, v.z};
    Quat r = *this * p * Inverse();
    return {r.x, r.y, r.z};
  }
  // Euler degrees in [0, 360) that give this rotation (inverse of FromEuler).
  Vec3 ToEuler() const;
};

// Angle in degrees brought into [0, 360).
inline float WrapDegrees(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;
  return r;
}

inline Vec3 Quat::ToEuler() const {
  // Rotation matrix entries needed for y-x-z order.
  float m12 = 2 * (y * z - w * x);  // row 1, col 2
  float sx = -m12;
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  float ex = std::asin(sx);
  float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
  float ey = std::atan2(m02, m22);
  float ez = std::atan2(m10, m11);
  const float k = 180.0f / 3.14159265358979f;
  return {WrapDegrees(ex * k), WrapDegrees(ey * k), WrapDegrees(ez * k)};
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

// Anything whose colour a fade can drive: sprites, texts and images implement it.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace engine
