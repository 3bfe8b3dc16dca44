/*
 * Answers requests for local data files on a later frame, so callers get an asynchronous interface
 * over blocking reads. Get and Reply queue a request stamped with the current frame; StepFrame
 * takes out those from earlier frames and delivers either the known response or the result of
 * Serve. Serve maps a location to a path relative to the packaged or per-user root, has that path
 * checked, and reads it through the mounted file system.
 */
#include "game/data/DataRequests.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SafePath.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kJarScheme = "jar:file://";

DataResponse Failed(engine::ReadStatus status, std::string error) {
  DataResponse r;
  r.result = DataResponse::Result::ConnectionError;
  r.status = status;
  r.error = std::move(error);
  return r;
}

DataResponse FromRead(const std::string& url, engine::ReadResult read) {
  if (!read.ok()) {
    return Failed(read.status, url + ": " + (read.error.empty() ? engine::ToString(read.status) : read.error));
  }
  DataResponse r;
  r.result = DataResponse::Result::Success;
  r.status = engine::ReadStatus::Ok;
  r.text = std::move(read.bytes);
  return r;
}

// The spellings under which a root may appear in a location: as mounted and made absolute.
std::vector<std::string> RootForms(const std::filesystem::path& root) {
  std::vector<std::string> forms;
  auto add = [&](std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    if (!s.empty()) forms.push_back(std::move(s));
  };
  add(root.string());
  std::error_code ec;
  // The absolute form lets a location match even when the root was mounted by a relative path. If
  // it cannot be computed, the mounted spelling alone is used.
  const auto absolute = std::filesystem::absolute(root, ec);
  if (!ec) add(absolute.lexically_normal().string());
  return forms;
}

// The part of path below one spelling of root, when path lies under it.
std::optional<std::string> Below(const std::filesystem::path& root, std::string_view path) {
  // With root "/data", "/data/JSON/a.txt" gives "JSON/a.txt". "/database/a.txt" fails because a
  // slash must follow the root, and "/data/" fails because nothing is left below it.
  for (const std::string& form : RootForms(root)) {
    if (path.size() > form.size() + 1 && path.substr(0, form.size()) == form && path[form.size()] == '/')
      return std::string(path.substr(form.size() + 1));
  }
  return std::nullopt;
}

DataResponse Refused(const std::string& url, const std::string& why) {
  return Failed(engine::ReadStatus::Refused, url + ": refused: " + why);
}

}  // namespace

DataRequests& DataRequests::Of(engine::World& world) { return world.GetSystem<DataRequests>(); }

void DataRequests::Get(std::string url, Done done, engine::Component* owner) {
  Request r;
  r.url = std::move(url);
  r.done = std::move(done);
  // Kept apart from the handle, because an empty handle alone could not tell "no owner was given"
  // from "the owner has been destroyed".
  r.owned = owner != nullptr;
  r.owner = owner;
  r.frame = world_.Time().frameCount;
  pending_.push_back(std::move(r));
}

void DataRequests::Reply(DataResponse response, Done done, engine::Component* owner) {
  Get({}, std::move(done), owner);
  // Relies on Get having just appended this request at the back. The empty url is never served,
  // since StepFrame prefers known.
  pending_.back().known = std::move(response);
}

DataResponse DataRequests::Serve(const std::string& url) {
  const engine::FileSystem* fs = engine::FileSystem::Current();
  if (!fs) return Failed(engine::ReadStatus::Unreadable, url + ": cannot connect: no data is mounted");
  const engine::FileSystemRoots& roots = fs->Roots();
  std::error_code ec;
  const bool zipRoot = std::filesystem::is_regular_file(roots.packaged, ec);

  const std::string_view u(url);
  if (u.substr(0, kJarScheme.size()) == kJarScheme) {
    const std::string_view rest = u.substr(kJarScheme.size());
    const std::size_t bang = rest.find("!/");
    if (!zipRoot || bang == std::string_view::npos)
      return Failed(engine::ReadStatus::Missing, url + ": cannot connect: not inside the packaged archive");
    // The "!/" separator is replaced by "/", so the archive acts as a folder:
    // "/g/d.zip!/JSON/a.json" becomes "/g/d.zip/JSON/a.json", and Below returns "JSON/a.json".
    const auto inner =
        Below(roots.packaged, std::string(rest.substr(0, bang)) + "/" + std::string(rest.substr(bang + 2)));
    if (!inner) return Failed(engine::ReadStatus::Missing, url + ": cannot connect: not the packaged archive");
    if (const std::string why = engine::WhyPathIsRefused(*inner); !why.empty()) return Refused(url, why);
    return FromRead(url, fs->ReadPackaged(*inner));
  }

  if (u.substr(0, kFileScheme.size()) == kFileScheme) {
    const std::string_view path = u.substr(kFileScheme.size());
    if (!zipRoot) {
      if (const auto rel = Below(roots.packaged, path)) {
        // Below only strips a text prefix, so what remains still has to pass the path check before
        // it is read.
        if (const std::string why = engine::WhyPathIsRefused(*rel); !why.empty()) return Refused(url, why);
        engine::ReadResult read = fs->ReadPackaged(*rel);
        // A file of a further packaged folder is not at this location.
        if (read.ok() && Below(roots.packaged, read.location) != rel)
          return Failed(engine::ReadStatus::Missing, url + ": not found");
        return FromRead(url, std::move(read));
      }
    }
    if (const auto rel = Below(roots.user, path)) {
      if (const std::string why = engine::WhyPathIsRefused(*rel); !why.empty()) return Refused(url, why);
      engine::ReadResult read = fs->Read(*rel);
      // Read may answer from the packaged copy, but the location named the per-user file, so such
      // an answer counts as not found.
      if (read.status != engine::ReadStatus::Missing && read.origin != engine::FileOrigin::User)
        return Failed(engine::ReadStatus::Missing, url + ": not found");
      return FromRead(url, std::move(read));
    }
    return Failed(engine::ReadStatus::Refused, url + ": cannot connect: outside the game's data folders");
  }
  return Failed(engine::ReadStatus::Refused, url + ": cannot connect: only the game's own data files are served");
}

void DataRequests::StepFrame(const engine::EngineTime& time) {
  if (pending_.empty()) return;
  // Replies may ask for more; those wait for a later frame too.
  std::vector<Request> due;
  std::vector<Request> later;
  for (Request& r : pending_) (r.frame < time.frameCount ? due : later).push_back(std::move(r));
  // Replaced before the handlers run, so a handler that calls Get appends to pending_ without
  // disturbing the loop over due.
  pending_ = std::move(later);
  for (Request& r : due) {
    // Checked right before each delivery, so an owner destroyed by an earlier handler in this same
    // loop gets no reply.
    if (r.owned && !r.owner.Valid()) continue;
    // The file is read now, not when Get was called, so the reply shows its content at delivery
    // time.
    const DataResponse response = r.known ? *r.known : Serve(r.url);
    // A throwing handler is logged and the remaining replies are still delivered.
    try {
      if (r.done) r.done(response);
    } catch (const std::exception& e) {
      engine::Log::Errorf("GET {}: the reply handler failed: {}", r.url, e.what());
    } catch (...) {
      engine::Log::Errorf("GET {}: the reply handler failed", r.url);
    }
  }
}
