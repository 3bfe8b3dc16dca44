// Pictures written by hand as SVG files, listed with their resource paths in manifest.json.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Families.h"

namespace art {
namespace {

// Reads the manifest, checks each entry before using it, and adds the SVG source it names to the
// set as a picture. Each file is recorded in the read list after it has been read. Any failure
// throws with the file or the entry's place in the list, and entries before it have already been
// added by then.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void AddHandDrawn(ArtSet& set, const std::filesystem::path& srcDir, std::vector<std::filesystem::path>& read) {
  const std::filesystem::path manifestFile = srcDir / "manifest.json";
  const std::string text = ReadText(manifestFile);
  read.push_back(manifestFile);
  // The false turns off parse exceptions; bad JSON comes back as a discarded value, which the next
  // check reports with the file's name.
  const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("pictures") ||
      !manifest["pictures"].is_array())
    throw std::runtime_error(manifestFile.string() + ": expected {\"pictures\": [...]}");
  int index = 0;
  for (const auto& entry : manifest["pictures"]) {
    // Counts from 0, so the second entry is reported as pictures.1.
    const std::string where = manifestFile.string() + ": pictures." + std::to_string(index++);
    // The key is tested first because reading a missing key from a const JSON object is undefined.
    // The reference stays valid as long as the manifest does.
    auto need = [&](const char* key) -> const nlohmann::json& {
      if (!entry.contains(key)) throw std::runtime_error(where + ": missing \"" + key + "\"");
      return entry[key];
    };
    const nlohmann::json& file = need("file");
    const nlohmann::json& path = need("path");
    const nlohmann::json& width = need("width");
    const nlohmann::json& height = need("height");
    // The type tests come first, so the sizes are converted only once they are known to be whole
    // numbers.
    if (!file.is_string() || !path.is_string() || !width.is_number_integer() || !height.is_number_integer() ||
        width.get<int>() <= 0 || height.get<int>() <= 0)
      throw std::runtime_error(where +
                               ": \"file\" and \"path\" are texts, \"width\" and \"height\" positive whole numbers");
    const std::filesystem::path source = srcDir / file.get<std::string>();
    if (!std::filesystem::is_regular_file(source))
      throw std::runtime_error(where + ": the source \"" + file.get<std::string>() + "\" is missing");
    Picture p{path.get<std::string>(), ReadText(source), width.get<int>(),
              height.get<int>(),       std::nullopt,     source.string()};
    read.push_back(source);
    // Slicing is optional, but once given it needs its four borders; 0 is allowed.
    if (entry.contains("slice")) {
      const nlohmann::json& s = entry["slice"];
      Slice slice;
      // Pairs each key with the field it fills, so the borders share one check.
      for (auto [key, field] :
           {std::pair{"left", &slice.left}, {"right", &slice.right}, {"top", &slice.top}, {"bottom", &slice.bottom}}) {
        if (!s.contains(key) || !s[key].is_number_integer() || s[key].get<int>() < 0)
          throw std::runtime_error(where + ": slice." + key + " must be a whole number of texels");
        *field = s[key].get<int>();
      }
      p.slice = slice;
    }
    set.Add(std::move(p));
  }
}

}  // namespace art
