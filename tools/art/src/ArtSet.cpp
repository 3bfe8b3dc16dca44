/*
 * Collects the generated pictures and skeletons in the order they are added, and refuses with an
 * exception an entry that would clash with an earlier one.
 */
#include "ArtSet.h"

#include <algorithm>
#include <stdexcept>

namespace art {

// Searches both lists, so a picture and a skeleton cannot share a path either, although their
// files would end differently.
bool ArtSet::Has(const std::string& path) const {
  return std::any_of(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.path == path; }) ||
         std::any_of(skeletons_.begin(), skeletons_.end(), [&](const SkeletonFile& s) { return s.path == path; });
}

void ArtSet::Add(Picture picture) {
  if (picture.width <= 0 || picture.height <= 0)
    throw std::runtime_error(picture.origin + ": picture \"" + picture.path + "\" has no size");
  if (Has(picture.path)) throw std::runtime_error(picture.origin + ": picture \"" + picture.path + "\" is made twice");
  pictures_.push_back(std::move(picture));
}

void ArtSet::Add(SkeletonFile skeleton) {
  if (Has(skeleton.path)) throw std::runtime_error("skeleton \"" + skeleton.path + "\" is made twice");
  skeletons_.push_back(std::move(skeleton));
}

}  // namespace art
