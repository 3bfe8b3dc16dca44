#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/UiProps.h"

namespace engine {

class Node;
class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the node's active children (those with a rectangle) one after another. Children that are
// destroyed or inactive take no room.
class LayoutGroup : public Component {
 public:
  Padding padding;
  HAlign alignX = HAlign::Left;
  VAlign alignY = VAlign::Top;

  // Size the children need, padding included (unscaled units).
  virtual Vec2 PreferredSize() const = 0;
  // Moves the children into place.
  virtual void Arrange() = 0;

  std::vector<RectTransform*> LayoutChildren() const;
  // Changes when a child joins, leaves or changes size; the system skips unchanged groups so
  // tweens on the children are left alone.
  std::uint64_t Signature() const;
  std::uint64_t lastSignature = 0;

 protected:
  static const PropTable<LayoutGroup>& Props();
  float AlignFactorX() const { return alignX == HAlign::Left ? 0.f : alignX == HAlign::Center ? 0.5f : 1.f; }
  float AlignFactorY() const { return alignY == VAlign::Top ? 0.f : alignY == VAlign::Middle ? 0.5f : 1.f; }
  Vec2 OwnSize() const;
  // Puts a child's rectangle at (x, y) from the group's top left, keeping its size.
  static void Place(RectTransform& child, float x, float y);
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlCrossSize = false;  // stretch children across the row or column

  Vec2 PreferredSize() const override;
  void Arrange() override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled row by row.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  Vec2 PreferredSize() const override;
  void Arrange() override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
  int Columns(int childCount) const;
};

// Sets its node's size to what the content needs: a layout group's children or a text.
class ContentSizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  void Fit(DrawResources* resources);
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// Lays out a subtree now: children before parents, a node's own size before its children's places.
struct LayoutRebuilder {
  static void ForceRebuild(Node& root, DrawResources* resources = nullptr);
  // Only groups whose children changed since the last pass.
  static void RebuildChanged(Node& root, DrawResources* resources = nullptr);
};

}  // namespace engine
