#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Everything the art step makes: pictures (an SVG text and its pixel size, written as
// "<path>.png") and skeleton files ("<path>.json"), each under the resource path the game asks for.
namespace art {

struct Slice {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct Picture {
  std::string path;  // resource path, "UI/bufficon/UPCoreHP"
  std::string svg;
  int width = 0, height = 0;
  std::optional<Slice> slice;  // written beside the PNG as "<path>.slice.json"
  std::string origin;          // the generator or the source file, for error messages
};

struct SkeletonFile {
  std::string path;  // "Skeleton/warrSke/nezha/SkeletonData"
  nlohmann::ordered_json json;
};

class ArtSet {
 public:
  // Throws std::runtime_error on a second picture or skeleton with the same path.
  void Add(Picture picture);
  void Add(SkeletonFile skeleton);
  bool Has(const std::string& path) const;
  const std::vector<Picture>& Pictures() const { return pictures_; }
  const std::vector<SkeletonFile>& Skeletons() const { return skeletons_; }

 private:
  std::vector<Picture> pictures_;
  std::vector<SkeletonFile> skeletons_;
};

}  // namespace art
