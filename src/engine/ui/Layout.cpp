/*
 * Measures and places the children of layout nodes and sizes nodes to their content. Rebuild walks
 * a subtree bottom up, because a parent's measure depends on the sizes its children end with. On
 * each node the fitters run before the groups, since a group aligns its children within the node's
 * own size. Both use PreferredSize, and a group is arranged only when its signature differs from
 * the stored one or the rebuild is forced.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/FieldReaders.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace engine {

const PropTable<LayoutGroup>& LayoutGroup::Props() {
  static const PropTable<LayoutGroup> table{
      {"padding",
       [](LayoutGroup& g, const nlohmann::json& v, LoadContext&) {
         if (!v.is_array() || v.size() != 4)
           throw SceneError(fmt::format("expects [left, right, top, bottom], got {}", v.dump()));
         // All four sides are read before padding is assigned, so a bad entry leaves the old
         // padding whole.
         float side[4];
         for (std::size_t i = 0; i < 4; ++i) {
           const std::optional<float> f = FiniteFloat(v[i]);
           if (!f)
             throw SceneError(
                 fmt::format("expects [left, right, top, bottom] within the float range, got {}", v.dump()));
           side[i] = *f;
         }
         g.padding = {side[0], side[1], side[2], side[3]};
       }},
      {"childAlignment",
       [](LayoutGroup& g, const nlohmann::json& v, LoadContext&) { ReadTextAlignment(v, g.alignX, g.alignY); }},
  };
  return table;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Node* child : GetNode().Children()) {
    // Only the child's own active flag counts here; Rebuild does not descend below an inactive
    // node.
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// Hashes the child pointers and sizes in order, so swapping two children also changes it. Padding,
// spacing, alignment and cell size are not mixed in: after changing one of those in code, use
// ForceRebuild, as RebuildChanged may see no difference.
std::uint64_t LayoutGroup::Signature() const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (RectTransform* rt : LayoutChildren()) {
    mix(reinterpret_cast<std::uintptr_t>(rt));
    const Vec2 s = rt->Size();
    // Sizes are compared in sixteenths of a unit, which hides float noise: 10 and 10.01 both round
    // to 160.
    mix(static_cast<std::uint64_t>(std::llround(s.x * 16)));
    mix(static_cast<std::uint64_t>(std::llround(s.y * 16)));
  }
  // The group's own size counts too, because alignment and stretching depend on it even when no
  // child has changed.
  const Vec2 own = OwnSize();
  mix(static_cast<std::uint64_t>(std::llround(own.x * 16)));
  mix(static_cast<std::uint64_t>(std::llround(own.y * 16)));
  return h;
}

Vec2 LayoutGroup::OwnSize() const {
  const auto* rt = GetNode().GetComponent<RectTransform>();
  return rt ? rt->Size() : Vec2{0, 0};
}

void LayoutGroup::Place(RectTransform& child, float x, float y) {
  // Read before the anchors move: the size includes the anchors' span of the parent, and that span
  // becomes zero on the next line. sizeDelta then has to carry the full size.
  const Vec2 size = child.Size();
  child.anchorMin = child.anchorMax = {0, 0};
  child.sizeDelta = size;
  // A node's position is that of its pivot, so the pivot's share of the size is added: a child 100
  // wide with pivot 0.5 placed at x = 20 gets position 70.
  child.SetAnchoredPosition({x + child.pivot.x * size.x, y + child.pivot.y * size.y});
}

void LinearLayoutGroup::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<LinearLayoutGroup> table = [] {
    PropTable<LinearLayoutGroup> t{
        Key<LinearLayoutGroup>("spacing", &LinearLayoutGroup::spacing),
        Key<LinearLayoutGroup>("controlCrossSize", &LinearLayoutGroup::controlCrossSize),
    };
    // The shared padding and alignment keys join the type's own, so a single pass over the object
    // reads both sets.
    AppendProps(t, LayoutGroup::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
}

// Sums the sizes along the axis and takes the largest across it. A row of widths 50, 30 and 20
// with spacing 10 needs 100 + 2 * 10 = 120, plus padding.
Vec2 LinearLayoutGroup::PreferredSize() const {
  float along = 0, across = 0;
  const auto children = LayoutChildren();
  for (RectTransform* rt : children) {
    const Vec2 s = rt->Size();
    along += axis_ == 0 ? s.x : s.y;
    across = std::max(across, axis_ == 0 ? s.y : s.x);
  }
  // Without children only the padding remains; the check also keeps the unsigned size() - 1 from
  // wrapping to a huge count.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  if (axis_ == 0) return {padding.left + padding.right + along, padding.top + padding.bottom + across};
  return {padding.left + padding.right + across, padding.top + padding.bottom + along};
}

void LinearLayoutGroup::Arrange() {
  const Vec2 own = OwnSize();
  const Vec2 need = PreferredSize();
  const float innerW = own.x - padding.left - padding.right, innerH = own.y - padding.top - padding.bottom;
  // The spare room along the axis goes before the first child by the align factor: 300 wide, 120
  // needed and centred starts 90 further in. If the children need more than there is, the spare is
  // negative and a centred row sticks out equally on both sides.
  float x = padding.left + (axis_ == 0 ? (own.x - need.x) * AlignFactorX() : 0);
  float y = padding.top + (axis_ == 1 ? (own.y - need.y) * AlignFactorY() : 0);
  for (RectTransform* rt : LayoutChildren()) {
    // Stretching comes before Size is read, since the cross position uses the new size. It leaves
    // the size along the axis alone, so the need measured above still holds.
    if (controlCrossSize) rt->SetSizeOnAxis(axis_ == 0 ? 1 : 0, axis_ == 0 ? innerH : innerW);
    const Vec2 s = rt->Size();
    if (axis_ == 0) {
      Place(*rt, x, padding.top + (innerH - s.y) * AlignFactorY());
      x += s.x + spacing;
    } else {
      Place(*rt, padding.left + (innerW - s.x) * AlignFactorX(), y);
      y += s.y + spacing;
    }
  }
}

void GridLayoutGroup::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<GridLayoutGroup> table = [] {
    PropTable<GridLayoutGroup> t{
        Key<GridLayoutGroup>("cellSize", &GridLayoutGroup::cellSize),
        Key<GridLayoutGroup>("spacing", &GridLayoutGroup::spacing),
        Key<GridLayoutGroup>("constraintCount", &GridLayoutGroup::constraintCount),
        {"constraint",
         [](GridLayoutGroup& g, const nlohmann::json& v, LoadContext&) {
           g.constraint = ReadEnumName<Constraint>(v, {{"Flexible", Constraint::Flexible},
                                                       {"FixedColumnCount", Constraint::FixedColumnCount},
                                                       {"FixedRowCount", Constraint::FixedRowCount}});
         }},
    };
    AppendProps(t, LayoutGroup::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
  // Columns divides by this count for fixed rows, and Arrange divides by the column count, so
  // neither may be zero. Code that sets the field directly must keep it at 1 or more.
  if (constraintCount < 1)
    throw SceneError(fmt::format("key 'constraintCount': expects at least 1, got {}", constraintCount));
}

int GridLayoutGroup::Columns(int childCount) const {
  if (childCount <= 0) return 1;
  switch (constraint) {
    case Constraint::FixedColumnCount: return constraintCount;
    // Rounds up so that the children fit in the given rows: 7 children in 3 rows take (7 + 2) / 3
    // = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (childCount + constraintCount - 1) / constraintCount);
    case Constraint::Flexible: {
      // A step of 0 or less, or a width no int holds, fits no sensible count: one column.
      const float inner = OwnSize().x - padding.left - padding.right;
      const float step = cellSize.x + spacing.x;
      // A row of n cells has n - 1 gaps, so one extra spacing makes the division exact: inner
      // width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
      const double fit = step > 0 ? std::floor((static_cast<double>(inner) + spacing.x) / step) : 0.0;
      // Written as a negation so that NaN also ends up at one column.
      if (!(fit >= 1)) return 1;
      // Capping at the child count first keeps the cast within the range of int.
      return fit >= childCount ? childCount : static_cast<int>(fit);
    }
  }
  return 1;
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  // Columns that no child reaches are not measured: 3 children under a fixed count of 5 are 3
  // cells wide. An empty grid still counts one column but no rows.
  const int cols = std::min(Columns(n), std::max(n, 1));
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
  const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  return {padding.left + padding.right + w, padding.top + padding.bottom + h};
}

void GridLayoutGroup::Arrange() {
  const auto children = LayoutChildren();
  const int cols = Columns(static_cast<int>(children.size()));
  const Vec2 own = OwnSize(), need = PreferredSize();
  const float x0 = padding.left + (own.x - need.x) * AlignFactorX();
  const float y0 = padding.top + (own.y - need.y) * AlignFactorY();
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform* rt = children[i];
    // The anchors must meet before Place reads the size, or a stretched child would add its share
    // of the parent to the cell size.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = cellSize;
    // With 3 columns, child 4 lands in column 1, row 1; cells of 100 with spacing 10 put it 110
    // right of and 110 below the first.
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Place(*rt, x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y));
  }
}

void ContentSizeFitter::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  auto fit = [](const nlohmann::json& v) {
    return ReadEnumName<bool>(v, {{"Unconstrained", false}, {"PreferredSize", true}});
  };
  // The readers capture fit by value because the static table outlives this call.
  static const PropTable<ContentSizeFitter> table{
      {"horizontalFit", [fit](ContentSizeFitter& f, const nlohmann::json& v, LoadContext&) { f.fitWidth = fit(v); }},
      {"verticalFit", [fit](ContentSizeFitter& f, const nlohmann::json& v, LoadContext&) { f.fitHeight = fit(v); }},
  };
  ReadPropTable(*this, table, object, context);
}

void ContentSizeFitter::Fit(DrawResources* resources) {
  auto* rt = GetNode().GetComponent<RectTransform>();
  if (!rt || (!fitWidth && !fitHeight)) return;
  // A node with neither group nor text keeps its current size. A group wins over a text when both
  // are present.
  Vec2 preferred = rt->Size();
  if (const auto* group = GetNode().GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (const auto* text = GetNode().GetComponent<UiText>()) {
    // When the width is fitted too, the current width is about to be replaced, so 0 is passed
    // instead of it.
    preferred = text->PreferredSize(fitWidth ? 0 : rt->Size().x, resources);
  }
  // The measure is taken before either axis is written, so a flexible grid gets its height from
  // the columns that fit the old width.
  if (fitWidth) rt->SetSizeOnAxis(0, preferred.x);
  if (fitHeight) rt->SetSizeOnAxis(1, preferred.y);
}

namespace {

void Rebuild(Node& node, DrawResources* resources, bool force) {
  if (node.IsDestroyed() || !node.ActiveSelf()) return;
  for (Node* child : node.Children()) Rebuild(*child, resources, force);
  // Fitters run on every pass, forced or not; only the arranging of groups is skipped when nothing
  // has changed.
  for (auto* fitter : node.GetComponents<ContentSizeFitter>()) fitter->Fit(resources);
  for (auto* group : node.GetComponents<LayoutGroup>()) {
    const std::uint64_t sig = group->Signature();
    if (!force && sig == group->lastSignature) continue;
    group->Arrange();
    // Taken again because Arrange can resize children by stretching them or giving them the cell
    // size. Keeping the earlier value would make the next pass see a change and arrange once more,
    // over any tween on the children.
    group->lastSignature = group->Signature();
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuild(Node& root, DrawResources* resources) { Rebuild(root, resources, true); }
void LayoutRebuilder::RebuildChanged(Node& root, DrawResources* resources) { Rebuild(root, resources, false); }

}  // namespace engine
