#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/io/FileSystem.h"

namespace engine {
class Component;
class World;
}  // namespace engine

// Call: DataRequests::Of(world).Get(url, [](const DataResponse& r) { ... }, owner);
// The reply comes on a later frame, never inside Get.

// How a GET of a data location ended. Anything but Success is a connection error to the caller.
struct DataResponse {
  enum class Result { Success, ConnectionError };
  Result result = Result::ConnectionError;
  engine::ReadStatus status = engine::ReadStatus::Missing;  // what the file read said
  std::string text;
  std::string error;  // why it failed; empty on success

  bool ok() const { return result == Result::Success; }
};

// The game's only GET: no network. It serves "file://<file>" inside the packaged folder or the
// per-user folder, and "jar:file://<zip>!/<path>" inside a zip packaged root, through the mounted
// file system. Any other location, or a path the file system refuses, fails as a connection error.
class DataRequests : public engine::FrameSystem {
 public:
  using Done = std::function<void(const DataResponse&)>;

  explicit DataRequests(engine::World& world) : world_(world) {}
  static DataRequests& Of(engine::World& world);

  // A reply for an owner that is destroyed by then is dropped; with no owner it always comes.
  void Get(std::string url, Done done, engine::Component* owner = nullptr);
  // Delivers a reply already known (a refused path) the same way: on a later frame.
  void Reply(DataResponse response, Done done, engine::Component* owner = nullptr);
  std::size_t Pending() const { return pending_.size(); }

  // The read a GET of url does, at once; for the frame step and the tests of the location rules.
  static DataResponse Serve(const std::string& url);

  void StepFrame(const engine::EngineTime& time) override;

 private:
  struct Request {
    std::string url;
    Done done;
    bool owned = false;
    engine::Handle<engine::Component> owner;
    std::int64_t frame = 0;  // the frame it was asked in
    std::optional<DataResponse> known;
  };

  engine::World& world_;
  std::vector<Request> pending_;
};
