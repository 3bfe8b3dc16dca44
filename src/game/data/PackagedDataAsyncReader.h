#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/io/FileSystem.h"

// The outcome of an asynchronous read of a packaged data file.
struct AsyncText {
  bool ok = false;
  engine::ReadStatus status = engine::ReadStatus::Missing;
  std::string text;
  std::string error;  // empty when ok
};
using AsyncTextDone = std::function<void(const AsyncText&)>;

// Reads a text file of the packaged data without blocking: the answer comes on a later frame. A
// zip packaged root stands for an app package, whose files are reached by a GET of a jar location;
// a folder root is read directly.
class PackagedDataAsyncReader : public engine::Behaviour {
 public:
  // relativePath below the packaged root ("JSON/cn/song.json"). A reply for a destroyed owner is
  // dropped.
  void ReadJsonFileAsync(std::string_view relativePath, AsyncTextDone done, engine::Component* owner = nullptr);

  // Where relativePath of the packaged root is: a plain path, or a jar location inside a zip root.
  static std::string PackagedFullPath(std::string_view relativePath);

  static void RegisterType();

 private:
  void DownloadFileWithWebRequest(const std::string& url, AsyncTextDone done, engine::Component* owner);
};

// A screen component that only logs a packaged file it reads.
class MacLoadFile : public engine::Behaviour {
 public:
  // Logs "Loading file from: " and, a frame or more later, the text or why it failed. runner, when
  // given, is the object the routine runs on: the reply is dropped once it is destroyed.
  static void LoadFileFromPackagedData(std::string_view relativePath, engine::Component* runner = nullptr);

  static void RegisterType();
};
