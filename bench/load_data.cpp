// links: game_data
// InItData on the shipped data in English (base tables and their overlays), against reading and
// parsing the same files as plain JSON. Targets: at most 15 ms, and at most twice the plain parse.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/JsonRecord.h"
#include "game/state/records/GameDataSet.h"

namespace {

// The build passes this file by its full path; the assets lie beside the bench folder.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// The files InItData reads with the English overlays.
std::vector<std::filesystem::path> DataFiles() {
  const std::filesystem::path json = kAssets / "JSON";
  std::vector<std::filesystem::path> files{json / "languageText.json", json / "base/groudlevel.json",
                                           json / "base/basedata.json", json / "cn/song.json"};
  for (const char* table : {"RoundMonster3.json", "baike.json", "effectSkill.json", "corePart.json", "gamebuff.json",
                            "operalist.json", "NeItem.json", "ChorusBlockingItem.json", "GameCapable.json",
                            "MonsterAbility.json", "warr2.json"}) {
    files.push_back(json / "cn" / table);
    files.push_back(json / "en" / table);
  }
  return files;
}

struct MountedShippedData {
  std::filesystem::path user;
  std::unique_ptr<engine::FileSystem> fs;

  MountedShippedData() {
    std::string pattern = (std::filesystem::temp_directory_path() / "opera-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) user = pattern;
    fs = engine::FileSystem::Mount({kAssets, user});
    GameDataSet settings;
    settings.Languages = "en";
    std::filesystem::create_directories(user / "JSON");
    std::ofstream(user / "JSON" / "gamedata.txt") << WriteRecord(settings).dump();
  }
  ~MountedShippedData() {
    fs.reset();
    std::error_code ec;
    std::filesystem::remove_all(user, ec);
  }
};

void BM_InItDataEnglish(benchmark::State& state) {
  engine::Log::InitForTests();
  MountedShippedData data;
  if (!data.fs) {
    state.SkipWithError("cannot mount the shipped data");
    return;
  }
  for (auto _ : state) {
    BaseData::InItData();
    benchmark::DoNotOptimize(BaseData::MonerDic.size());
  }
  if (!_GameUtilTools::LoadErrors().empty()) state.SkipWithError(_GameUtilTools::LoadErrors().front().c_str());
}
BENCHMARK(BM_InItDataEnglish)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParseOfTheSameFiles(benchmark::State& state) {
  const std::vector<std::filesystem::path> files = DataFiles();
  for (auto _ : state) {
    for (const auto& path : files) {
      std::ifstream in(path, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      auto json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
      benchmark::DoNotOptimize(json.size());
    }
  }
}
BENCHMARK(BM_PlainJsonParseOfTheSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
