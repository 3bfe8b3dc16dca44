#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FileSystem.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font face on disk: a file and, for a collection (.ttc), the index of the face in it.
struct FontFace {
  std::string file;
  long index = 0;
  std::string family;
};

// Asks fontconfig for an installed family ("Noto Serif CJK SC") and style ("Regular"). Nothing when
// the family is not installed: fontconfig would otherwise hand back whatever font it likes best.
std::optional<FontFace> FindSystemFace(const std::string& family, const std::string& style, std::string* error = nullptr);

// The font resources of the game by resource path ("font/cn/huiwenmingchao SDF"), named in the
// mapping file "font/fonts.json" of the packaged data, and the open TTF fonts by face and size.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static constexpr const char* kMappingFile = "font/fonts.json";

  // Reads the mapping through the file system; an error names the file, the key and the value.
  bool LoadMapping(const FileSystem& fs, std::string* error = nullptr);
  bool LoadMappingText(std::string_view json, const std::string& fileName, std::string* error = nullptr);

  // The face of a font resource path; none for a path the mapping does not name.
  std::shared_ptr<const FontFace> Face(std::string_view resourcePath);
  // An open font of a face at a pixel size, kept until the library goes.
  TTF_Font* Open(const FontFace& face, int size);

 private:
  struct Entry {
    std::string family, style;
    std::shared_ptr<const FontFace> face;  // resolved on first use
    bool failed = false;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::pair<std::string, std::pair<long, int>>, TTF_Font*> open_;
  bool ttfStarted_ = false;
};

}  // namespace engine
