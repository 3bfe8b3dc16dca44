// Makes the game's clip archives: synthesises every piece of music and every effect, encodes them as
// low-rate mono Ogg Vorbis and packs them into "AssetBundles/music" and "AssetBundles/sfx".
//
//   clip_synth --config tools/clips/clips.json --data assets/JSON --out <folder>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "ClipList.h"
#include "Compose.h"
#include "Effects.h"
#include "EncodeClip.h"
#include "ZipWrite.h"

namespace {

// Points on the Vorbis variable bitrate scale, which runs from -0.1 to 1; higher values give
// larger files.
constexpr float kMusicQuality = 0.0f;
constexpr float kEffectQuality = 0.1f;

struct Options {
  std::filesystem::path config, data, out;
};

// Takes key and value pairs in any order. A count of 7 means the program name and three pairs, and
// since each path must be set, giving one key twice fails because another is then missing. A
// trailing key without a value is skipped by the loop but fails the count.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--config") options.config = argv[i + 1];
    else if (key == "--data") options.data = argv[i + 1];
    else if (key == "--out") options.out = argv[i + 1];
    else return false;
  }
  return argc == 7 && !options.config.empty() && !options.data.empty() && !options.out.empty();
}

}  // namespace

// Returns 2 for a wrong command line, 1 for any reported failure and 0 on success. All clips are
// made and held in memory before the first archive is written, so one bad clip leaves both
// archives as they were.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: clip_synth --config <clips.json> --data <JSON folder> --out <folder>\n";
    return 2;
  }
  const auto began = std::chrono::steady_clock::now();
  clips::ClipList list;
  // Bad input is reported by exception, which becomes a message and exit code 1 here.
  try {
    list = clips::ReadClipList(options.config, options.data);
  } catch (const std::exception& e) {
    std::cerr << "clip_synth: " << e.what() << "\n";
    return 1;
  }
  for (const std::string& note : list.notes) std::cout << "clip_synth: " << note << "\n";

  // Shared by the calls below; it is read only right after one of them has failed.
  std::string error;
  std::vector<std::pair<std::string, std::string>> music;
  for (const clips::MusicClip& clip : list.music) {
    const clips::Track track = clips::ComposePiece(clip.style);
    // EncodeClip works on its own copy of the samples, so turning them down there does not alter
    // the track.
    auto ogg = clips::EncodeClip(track.Samples(), clips::kRate, kMusicQuality, clip.name, &error);
    if (!ogg) {
      std::cerr << "clip_synth: music \"" << clip.name << "\": " << error << "\n";
      return 1;
    }
    std::cout << "clip_synth: music " << clip.name << " " << track.Seconds() << " s, " << ogg->size() / 1024 << " KiB\n";
    // The bytes are moved out, so the size is printed before this.
    music.emplace_back(clip.name, std::move(*ogg));
  }
  std::vector<std::pair<std::string, std::string>> effects;
  for (const clips::EffectClip& clip : list.effects) {
    // An empty placeholder, since Track has no default constructor; ComposeEffect replaces it.
    clips::Track track(0, false);
    if (!clips::ComposeEffect(clip.recipe, clip.seed, track)) {
      std::cerr << "clip_synth: " << options.config.string() << ": effect \"" << clip.name << "\": recipe \""
                << clip.recipe << "\" is unknown\n";
      return 1;
    }
    auto ogg = clips::EncodeClip(track.Samples(), clips::kRate, kEffectQuality, clip.name, &error);
    if (!ogg) {
      std::cerr << "clip_synth: effect \"" << clip.name << "\": " << error << "\n";
      return 1;
    }
    effects.emplace_back(clip.name, std::move(*ogg));
  }

  const std::filesystem::path bundles = options.out / "AssetBundles";
  // Music is written first and a failure there skips the effects. If only the second write fails,
  // the new music archive stays.
  if (!clips::WriteZip(bundles / "music", music, &error) || !clips::WriteZip(bundles / "sfx", effects, &error)) {
    std::cerr << "clip_synth: " << error << "\n";
    return 1;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
  std::cout << "clip_synth: " << music.size() << " pieces and " << effects.size() << " effects in "
            << bundles.string() << " (" << ms.count() << " ms)\n";
  return 0;
}
