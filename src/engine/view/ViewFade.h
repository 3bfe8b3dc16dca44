#pragma once

namespace engine {

// What a view drives on its node besides the scale: the opacity of the whole page and whether the
// page takes the pointer (and so hides it from what lies beneath). A group-alpha component of the UI
// implements it; a view whose node has none only scales.
class ViewFadeTarget {
 public:
  virtual ~ViewFadeTarget() = default;
  virtual float ViewAlpha() const = 0;
  // alpha in [0, 1], multiplying into everything under the node.
  virtual void SetViewAlpha(float alpha) = 0;
  // true: the page takes pointer events over its area and its widgets respond; false: it lets every
  // event through to what lies under it.
  virtual void SetViewBlocksInput(bool blocks) = 0;
};

}  // namespace engine
