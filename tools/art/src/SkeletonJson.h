#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

// Builders for our skeleton format (assets/Skeleton/README-format.md).
namespace art {

using Json = nlohmann::ordered_json;

struct Key {
  double time, a, b;  // angle (b unused), or x and y
};

class SkeletonBuilder {
 public:
  void Bone(const std::string& name, const std::string& parent, double x, double y);
  // A slot on a bone showing one sprite attachment of the same name.
  void SpriteSlot(const std::string& slot, const std::string& bone, const std::string& path, double x, double y,
                  double width, double height);
  void Rotate(const std::string& animation, const std::string& bone,
              const std::vector<std::pair<double, double>>& keys);
  void Translate(const std::string& animation, const std::string& bone, const std::vector<Key>& keys);
  void Duration(const std::string& animation, double seconds);
  Json Build() const;

 private:
  Json& Timeline(const std::string& animation, const std::string& bone, const char* kind);
  Json bones_ = Json::array(), slots_ = Json::array(), skin_ = Json::object(), animations_ = Json::object();
};

}  // namespace art
