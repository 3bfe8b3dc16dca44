#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "game/state/rules/GameUtilRules.h"

struct GameSaveDataSet;

namespace engine {
class Node;
class ContentSizeFitter;
class Component;
}  // namespace engine

// A data file that could not be used: missing, unreadable or malformed. The message names the file
// (and the row, key or line where it is known).
class DataFileError : public std::runtime_error {
 public:
  explicit DataFileError(const std::string& what) : std::runtime_error(what) {}
};

// The text of one data file, with how the read went. Missing and unreadable are told apart.
struct DataFileText {
  engine::ReadStatus status = engine::ReadStatus::Missing;
  engine::FileOrigin origin = engine::FileOrigin::None;
  std::string text;
  std::string location;  // "file://" + the real file, as logged
  std::string error;

  bool ok() const { return status == engine::ReadStatus::Ok; }
};

// The data layer's static utilities: data files, tables, settings and save, texts, small helpers.
struct _GameUtilTools : GameUtilRules {
  _GameUtilTools() = delete;

  // ---- data files: every path is relative to the data folder "JSON" of one of the two roots ----
  static constexpr const char* kDataFolder = "JSON";

  // Folder of the packaged copies and of the per-user copies, as locations.
  static std::string TruePath();
  static std::string PersPath();
  // path begins with "/": the per-user location when that copy exists or when writing (isLoad false),
  // else the packaged one; none for a delete request of a file the per-user folder lacks.
  static std::optional<std::string> GetFilePath(std::string_view path, bool isLoad, bool isDelete);

  // Reads name ("gamedata.txt", "cn/warr2.json") afresh, the per-user copy first, and logs the
  // location read. Never throws.
  static DataFileText ReadDataFile(std::string_view name);
  // The whole text of name: empty when the file is in neither copy; throws DataFileError when it is
  // there but cannot be read.
  static std::string LoadJsonString(std::string_view name);
  // The same text without blocking, by a path below the packaged root ("JSON/cn/song.json"): done
  // gets it on a later frame, or an empty text when the read fails in any way. A reply for a
  // destroyed owner is dropped.
  static void MacWebRequestJsonString(std::string_view relativePath, std::function<void(const std::string&)> done,
                                      engine::Component* owner = nullptr);
  // Replaces the per-user copy of name with text (atomically). False, logged, when it failed or when
  // the file is one that could not be read and could not be kept aside.
  static bool WriteDataFile(std::string_view name, std::string_view text);
  // Renames the per-user copy of an unreadable or unparsable file aside so defaults never replace it.
  // When that fails, writes to name are refused until it has been read well again.
  static bool KeepUnreadableAside(std::string_view name);

  // ---- tables (each replaces its whole table in BaseData; throws DataFileError) ----
  static void Load_GameLanguagesJSON();
  static void Load_Monster2();
  static void Load_BaikeItem();
  static void Load_SongItem();
  static void Load_GroudLevel();
  static void Load_EffectSkill();
  static void Load_CoreEffect();
  static void Load_GameBuff();
  static void Load_GameOpera();
  static void Load_GameNeEquieItem();
  static void Load_ChorusBlocking();
  static void Load_CapableItem();
  static void Load_MonsterAbility();
  static void Load_Warr();
  static void Load_BaseData();

  // Runs one loader; a failure is logged as an error and kept in LoadErrors instead of ending the
  // game. True when the loader finished.
  static bool RunLoaderReported(void (*loader)());
  // Every loader failure since the last ClearLoadErrors, for the screen that reports them.
  static const std::vector<std::string>& LoadErrors();
  static void ClearLoadErrors();

  // The language whose overlay applies: none for the base language, and for a code that is not one
  // of the four (such a code never becomes part of a path).
  static std::optional<std::string> OverlayLanguage();
  static bool IsKnownLanguage(std::string_view code);

  // ---- settings file "gamedata.txt" ----
  static void LoadGameDateOne();
  static void SaveGameBaseDate();

  // ---- save file "save/savedata.txt" ----
  static void LoadGameSaveDateOne();
  static void SaveGameSaveDateOne();
  static void Get_GameActiveCapable();
  static void Set_GameActiveCapable();
  // Upgrades a record of an older format to the current version; true when it did.
  static bool EndLoadCheck(GameSaveDataSet& save);

  // ---- texts ----
  // The text of id in the current language; "error" when the table has no such id; empty when the
  // row has no text in that language.
  static std::string GetLanguage(std::string_view id);

  // ---- small utilities ----
  static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                     std::string_view custom);
  static std::vector<std::vector<int>> SplitList(const std::vector<int>& source, int n);

  // Records hold their lists and dictionaries by value, so the copy constructor is a deep copy.
  template <class T>
  static std::shared_ptr<T> DeepCopy(const T& record) {
    return std::make_shared<T>(record);
  }
  template <class T>
  static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
  }

  // In place, with the engine's uniform generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
      const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
      std::swap(list[n - 1], list[k]);
    }
  }

  // A resource of kind T by resource path, none when the path holds none. The presentation layer
  // registers one source per kind (sprites, fonts, templates); a kind without a source gives none.
  template <class T>
  using ResourceSource = std::function<std::shared_ptr<T>(std::string_view)>;
  template <class T>
  static void SetResourceSource(ResourceSource<T> source) {
    SourceSlot<T>() = std::move(source);
  }
  template <class T>
  static std::shared_ptr<T> LoadFile(std::string_view path) {
    const auto& source = SourceSlot<T>();
    return source ? source(path) : nullptr;
  }

  // Every size-to-content component on parent and its active descendants: parent's first, then depth
  // first in child order. Empty when parent itself is inactive.
  static std::vector<engine::Handle<engine::ContentSizeFitter>> GetContentSizeFitters(const engine::Node& parent);
  // Sizes each one to its content (width, then height) and lays its own rectangle out now rather
  // than at the end of the frame. Components destroyed since the list was made are skipped.
  static void RefreshContent(const std::vector<engine::Handle<engine::ContentSizeFitter>>& fitters);

 private:
  template <class T>
  static ResourceSource<T>& SourceSlot() {
    static ResourceSource<T> slot;
    return slot;
  }
};
