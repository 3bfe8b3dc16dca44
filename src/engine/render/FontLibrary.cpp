/*
 * Resolves the game's font paths to installed font files and opens them with SDL_ttf. A mapping,
 * loaded first, gives each path a family and style; Face looks up a path and asks fontconfig on
 * first use, and Open turns that face and a size into a TTF font. Both results are cached, in
 * entries_ and open_. The library owns the open fonts and closes them in its destructor, so
 * callers must neither close them nor keep them longer.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::optional<FontFace> FindSystemFace(const std::string& family, const std::string& style, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<FontFace> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // This configuration is separate from fontconfig's current one and is released below, along with
  // both patterns.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return fail("fontconfig could not load its configuration");
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  // FcFontMatch expects both substitutions beforehand: the configuration's rules, then defaults
  // for properties still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::optional<FontFace> face;
  std::string why = "fontconfig knows no font of the family \"" + family + "\"";
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    bool familyMatches = false;
    FcChar8* found = nullptr;
    // A font can list several family names, for instance in different languages, so each is
    // compared, exactly and with case. The style is not compared: the nearest one within the
    // family is accepted.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
      if (family == reinterpret_cast<const char*>(found)) familyMatches = true;
    }
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // The file name belongs to the match pattern, so it is copied into the face before the
      // pattern is destroyed.
      face = FontFace{reinterpret_cast<const char*>(file), index, family};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  if (!face) return fail(why);
  return face;
}

FontLibrary::FontLibrary() {
  // SDL_ttf counts its starts, so every library can start and stop it on its own.
  if (TTF_Init() != 0) {
    Log::Errorf("SDL_ttf could not start: {}", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still running; TTF_Quit then balances only a start
  // that succeeded.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::LoadMapping(const FileSystem& fs, std::string* error) {
  ReadResult read = fs.Read(kMappingFile);
  if (!read.ok()) {
    std::string why = std::string("font mapping ") + (read.location.empty() ? kMappingFile : read.location) +
                      " is " + ToString(read.status) + ": " + read.error;
    Log::Error(why);
    if (error) *error = why;
    return false;
  }
  return LoadMappingText(read.bytes, read.location, error);
}

bool FontLibrary::LoadMappingText(std::string_view json, const std::string& fileName, std::string* error) {
  auto fail = [&](std::string why) {
    why = fileName + ": " + why;
    Log::Error(why);
    if (error) *error = why;
    return false;
  };
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object() || !doc.contains("faces") || !doc["faces"].is_object()) {
    return fail("key \"faces\" must be an object of resource path to face");
  }
  // Entries are collected aside and moved in once all are valid, so a failed load leaves the
  // earlier mapping intact.
  std::map<std::string, Entry, std::less<>> entries;
  for (auto& [path, value] : doc["faces"].items()) {
    if (!value.is_object() || !value.contains("family") || !value["family"].is_string() ||
        value["family"].get<std::string>().empty()) {
      return fail("key \"faces." + path + ".family\" must be a family name, got " + value.dump());
    }
    if (value.contains("style") && !value["style"].is_string()) {
      return fail("key \"faces." + path + ".style\" must be a text, got " + value["style"].dump());
    }
    Entry entry;
    entry.family = value["family"].get<std::string>();
    // A missing style means "Regular", while an empty one is kept and makes FindSystemFace search
    // by family alone.
    entry.style = value.value("style", std::string("Regular"));
    entries.emplace(path, std::move(entry));
  }
  // This also drops resolved faces and failure marks, so paths are looked up afresh; fonts in
  // open_ stay open.
  entries_ = std::move(entries);
  return true;
}

std::shared_ptr<const FontFace> FontLibrary::Face(std::string_view resourcePath) {
  auto it = entries_.find(resourcePath);
  if (it == entries_.end()) {
    Log::Warningf("font \"{}\" is missing from the font mapping", resourcePath);
    return nullptr;
  }
  Entry& entry = it->second;
  // Failures are remembered too: a font that is not installed is searched for and logged once, and
  // later calls return null straight away.
  if (entry.face || entry.failed) return entry.face;
  std::string error;
  if (auto face = FindSystemFace(entry.family, entry.style, &error)) {
    entry.face = std::make_shared<const FontFace>(*face);
  } else {
    entry.failed = true;
    Log::Errorf("font \"{}\": {}", resourcePath, error);
  }
  return entry.face;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int size) {
  if (!ttfStarted_ || size <= 0) return nullptr;
  // File, face index and size together identify a font, so one face at sizes 24 and 32 is opened
  // twice. Failed opens are not stored and are tried again on the next call.
  auto key = std::make_pair(face.file, std::make_pair(face.index, size));
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
  if (!font) {
    Log::Errorf("cannot open the font {} (face {}) at size {}: {}", face.file, face.index, size, TTF_GetError());
    return nullptr;
  }
  open_.emplace(key, font);
  return font;
}

}  // namespace engine
