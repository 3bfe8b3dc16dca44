/*
 * Turns a path below the packaged root into a location, asks DataRequests for it and hands the
 * reply to the caller's callback as an AsyncText. The root decides the route: a zip gives a jar
 * location, a folder a file location. Paths are checked before a request is made, and a refused
 * one is answered through the same reply route as a real read. Requests need a running world.
 */
#include "game/data/PackagedDataAsyncReader.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/SafePath.h"
#include "game/data/DataRequests.h"
#include "game/data/GameUtilTools.h"

namespace {

bool IsUrl(std::string_view path) {
  return path.find("://") != std::string_view::npos || path.find(":///") != std::string_view::npos;
}

std::string AsUrl(const std::string& fullPath) { return IsUrl(fullPath) ? fullPath : "file://" + fullPath; }

AsyncText FromResponse(const DataResponse& r) {
  AsyncText t;
  t.ok = r.ok();
  t.status = r.status;
  t.text = r.text;
  t.error = r.error;
  return t;
}

// Null (and an error line) when no world runs: a reply could never come.
DataRequests* Requests() {
  if (!engine::World::HasCurrent()) {
    engine::Log::Error("a packaged file read needs a running world");
    return nullptr;
  }
  return &DataRequests::Of(engine::World::Current());
}

}  // namespace

std::string PackagedDataAsyncReader::PackagedFullPath(std::string_view relativePath) {
  const engine::FileSystem* fs = engine::FileSystem::Current();
  // Without a file system there is no root to join, so the relative path comes back unchanged.
  if (!fs) return std::string(relativePath);
  const std::filesystem::path& root = fs->Roots().packaged;
  std::error_code ec;
  // A root that is a regular file is taken for the zip. The error_code form does not throw, so a
  // root that cannot be examined falls through to the folder case.
  if (std::filesystem::is_regular_file(root, ec))
    return "jar:file://" + root.string() + "!/" + std::string(relativePath);
  return (root / std::string(relativePath)).string();
}

void PackagedDataAsyncReader::ReadJsonFileAsync(std::string_view relativePath, AsyncTextDone done,
                                                engine::Component* owner) {
  DataRequests* requests = Requests();
  // Without a world the callback is dropped uncalled, so a caller must not wait on it for cleanup.
  if (!requests) return;
  // Checked before the join: an absolute path would replace the root, ".." would climb out of it.
  if (const std::string why = engine::WhyPathIsRefused(relativePath); !why.empty()) {
    DataResponse refused;
    refused.status = engine::ReadStatus::Refused;
    refused.error = std::string(relativePath) + ": refused: " + why;
    requests->Reply(
        std::move(refused),
        [done = std::move(done)](const DataResponse& r) {
          if (done) done(FromResponse(r));
        },
        owner);
    return;
  }
  const std::string full = PackagedFullPath(relativePath);
  // A jar location takes the route that also logs a failed read; for a folder root the failure
  // reaches only the callback.
  if (IsUrl(full)) {
    DownloadFileWithWebRequest(full, std::move(done), owner);
    return;
  }
  requests->Get(
      AsUrl(full),
      [done = std::move(done)](const DataResponse& r) {
        if (done) done(FromResponse(r));
      },
      owner);
}

void PackagedDataAsyncReader::DownloadFileWithWebRequest(const std::string& url, AsyncTextDone done,
                                                         engine::Component* owner) {
  DataRequests* requests = Requests();
  if (!requests) return;
  requests->Get(
      url,
      [done = std::move(done)](const DataResponse& r) {
        if (!r.ok()) engine::Log::Error("Failed to load file: " + r.error);
        if (done) done(FromResponse(r));
      },
      owner);
}

void PackagedDataAsyncReader::RegisterType() {
  engine::TypeRegistry::Instance().Register<PackagedDataAsyncReader, engine::Behaviour>("PackagedDataAsyncReader");
}

void _GameUtilTools::MacWebRequestJsonString(std::string_view relativePath,
                                             std::function<void(const std::string&)> done, engine::Component* owner) {
  // The reader may be gone before the reply arrives. That works because the callbacks capture done
  // and never the reader itself.
  PackagedDataAsyncReader reader;
  reader.ReadJsonFileAsync(
      relativePath,
      [done = std::move(done)](const AsyncText& t) {
        // The callback gets a text alone, so a failed read and an empty file look the same to it.
        if (done) done(t.ok ? t.text : std::string());
      },
      owner);
}

void MacLoadFile::LoadFileFromPackagedData(std::string_view relativePath, engine::Component* runner) {
  const std::string full = PackagedDataAsyncReader::PackagedFullPath(relativePath);
  engine::Log::Info("Loading file from: " + full);
  DataRequests* requests = Requests();
  if (!requests) return;
  auto report = [](const DataResponse& r) {
    if (r.ok()) engine::Log::Info("File content:\n" + r.text);
    else engine::Log::Error("Failed to load file: " + r.error);
  };
  // The location above is built only for the log line; a refused path gets its reply here and
  // never reaches Get.
  if (const std::string why = engine::WhyPathIsRefused(relativePath); !why.empty()) {
    DataResponse refused;
    refused.status = engine::ReadStatus::Refused;
    refused.error = std::string(relativePath) + ": refused: " + why;
    requests->Reply(std::move(refused), report, runner);
    return;
  }
  requests->Get(AsUrl(full), report, runner);
}

void MacLoadFile::RegisterType() {
  engine::TypeRegistry::Instance().Register<MacLoadFile, engine::Behaviour>("MacLoadFile");
}
