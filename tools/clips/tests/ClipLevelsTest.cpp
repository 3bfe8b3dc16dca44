/*
 * Decodes the clips of the built archives and measures the samples themselves: peak, length and
 * loudness. ForEachDecoded opens an archive and hands each name with its samples to a check, which
 * the two tests supply for music and for effects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EncodeClip.h"
#include "OggDecode.h"
#include "engine/audio/ClipArchive.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "game/display/GameClips.h"

namespace {

constexpr int kRate = 22050;

// Root mean square of the samples from "from" up to but not including "to", which must not pass
// the end of s. An empty range gives 0 instead of a division by zero.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Every clip of a built archive as the player will hear it.
void ForEachDecoded(const std::string& path, const std::function<void(const std::string&, const std::vector<float>&)>& check) {
  TempDir user;
  auto fs = engine::FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path(),
                                       {std::string(OPERA_GENERATED_ASSETS_DIR)}});
  ASSERT_TRUE(fs);
  std::string error;
  auto archive = engine::ClipArchive::Open(path, fs->ReadPackaged(path).bytes, &error);
  ASSERT_TRUE(archive) << path << ": " << error;
  // Without this an empty archive would pass, as the loop would never call the check.
  ASSERT_FALSE(archive->Names().empty()) << path;
  for (const std::string& name : archive->Names()) {
    auto bytes = archive->Read(name, &error);
    ASSERT_TRUE(bytes) << name << ": " << error;
    auto samples = clips::DecodeOggVorbis(*bytes, &error);
    ASSERT_TRUE(samples) << name << ": " << error;
    ASSERT_FALSE(samples->empty()) << name;
    check(name, *samples);
  }
}

TEST(ClipLevels, DecodedMusicNeverClipsAndLoopsWithoutASilentGap) {
  ForEachDecoded(game_clips::kMusicArchive, [](const std::string& name, const std::vector<float>& s) {
    EXPECT_LE(clips::PeakOf(s), clips::kDecodedCeiling) << name;
    // 30 * 22050 = 661500 samples, which is 30 s for a mono clip at kRate.
    EXPECT_GE(s.size(), 30u * kRate) << name;
    const double whole = Rms(s, 0, s.size());
    EXPECT_GT(whole, 0.03) << name << " is nearly silent";
    // The last note rings on into the first: the end of the loop is as alive as the rest of it.
    const std::size_t window = kRate / 20;
    // The window is 22050 / 20 = 1102 samples, about 50 ms. The limit follows the clip's own
    // loudness: with whole at 0.1, the window must exceed 0.02.
    EXPECT_GT(Rms(s, s.size() - window, s.size()), 0.2 * whole) << name << " fades out before its loop point";
    EXPECT_GT(Rms(s, 0, window), 0.2 * whole) << name << " starts with silence";
  });
}

TEST(ClipLevels, DecodedEffectsAreShortAndNeverClip) {
  ForEachDecoded(game_clips::kSfxArchive, [](const std::string& name, const std::vector<float>& s) {
    EXPECT_LE(clips::PeakOf(s), clips::kDecodedCeiling) << name;
    EXPECT_LE(s.size(), 3u * kRate) << name;
    EXPECT_GT(Rms(s, 0, s.size()), 0.03) << name << " is nearly silent";
  });
}

}  // namespace
