#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A packed archive of clips (a zip file), read whole into memory and opened through PhysFS. Clips
// are its entries at the top level, named by clip name.
class ClipArchive {
 public:
  // No clip the build makes comes near this; an entry declaring more is broken, and never allocated.
  static constexpr long long kMaxEntryBytes = 64LL * 1024 * 1024;

  // The archive in bytes; null and *error when they are not an archive. `label` names it in errors.
  static std::shared_ptr<ClipArchive> Open(std::string label, std::string bytes, std::string* error);
  ~ClipArchive();
  ClipArchive(const ClipArchive&) = delete;
  ClipArchive& operator=(const ClipArchive&) = delete;

  const std::string& Label() const { return label_; }
  std::vector<std::string> Names() const;
  bool Contains(const std::string& name) const;
  // The entry's bytes; none (and why in *error) when it is missing or cannot be read, or when it is
  // broken: declaring more than kMaxEntryBytes, or more than the archive holds for it.
  std::optional<std::string> Read(const std::string& name, std::string* error) const;

 private:
  ClipArchive(std::string label, std::string bytes) : label_(std::move(label)), bytes_(std::move(bytes)) {}

  std::string label_;
  std::string bytes_;      // PhysFS reads from this buffer until the archive is unmounted
  std::string mountName_;  // unique per archive, so unmounting never touches another one
  std::string mountPoint_;
};

}  // namespace engine
