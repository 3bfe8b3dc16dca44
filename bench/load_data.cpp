// links: game_data
// The battle start's data load: settings, save and a warrior table of 200 rows with its English
// overlay, read from disk and prepared row by row, as every battle start does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

namespace fs = std::filesystem;

std::string WarriorTable(int rows, bool overlay) {
  std::string text = "[";
  for (int i = 0; i < rows; ++i) {
    if (i) text += ",";
    const std::string id = "W" + std::to_string(i);
    if (overlay) {
      text += R"({"uniqueID":")" + id + R"(","WarrName":"Warrior )" + id + R"(","BattleTalkList":["Have at you"]})";
    } else {
      text += R"({"uniqueID":")" + id + R"(","SkinModelID":"m","WarrName":"武生","WarrDes":"千年修行",)"
              R"("OpearNameString":"baishezhuan","RoleTypeString":"helper","BaseHP":400,"BaseAttack":10,)"
              R"("AttackSpeed":100,"InPlayTalkList":["来也","再来"],"OutPlayTalkList":["去也"],)"
              R"("BattleTalkList":["看剑","接招"],"WarrSkillTypeListString":["ThornsDamage","LifeSteal"],)"
              R"("CanRandOpearNameString":[]})";
    }
  }
  return text + "]";
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct MountedData {
  fs::path root;
  std::unique_ptr<engine::FileSystem> files;

  MountedData() {
    std::string pattern = (fs::temp_directory_path() / "opera-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    Write(root / "packaged/JSON/cn/warr2.json", WarriorTable(200, false));
    Write(root / "packaged/JSON/en/warr2.json", WarriorTable(200, true));
    Write(root / "user/JSON/gamedata.txt", R"({"GameUniqueID":"bench001","Languages":"en"})");
    Write(root / "user/JSON/save/savedata.txt",
          R"({"GameUniqueID":"bench001","GameGold":"57","SaveVersion":4,"BuyTeaItemList":{"UPCoreHP":2}})");
    files = engine::FileSystem::Mount({root / "packaged", root / "user"});
    if (!files) std::abort();
  }
  ~MountedData() {
    files.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void BM_SettingsSaveAndWarriorTable(benchmark::State& state) {
  MountedData data;
  for (auto _ : state) {
    _GameUtilTools::LoadGameDateOne();
    _GameUtilTools::LoadGameSaveDateOne();
    _GameUtilTools::Load_Warr();
    benchmark::DoNotOptimize(BaseData::WarrModelBaseDic.Count());
  }
  if (BaseData::WarrModelBaseDic.at("W7")->WarrName != "Warrior W7") state.SkipWithError("overlay not applied");
}
BENCHMARK(BM_SettingsSaveAndWarriorTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Log::InitForTests();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
