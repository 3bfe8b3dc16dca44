/*
 * Checks two pieces of audio code that need neither a world nor a device: reading stream facts
 * from Ogg Vorbis headers, and resampling interleaved 16-bit frames for a pitch.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/OggInfo.h"
#include "engine/audio/Resample.h"

namespace engine {
namespace {

// The length is the last page's sample position divided by the rate: 31.5 s at 22050 Hz is stored
// as 694575 samples.
TEST(OggInfo, ReadsRateChannelsAndLengthFromFirstAndLastPage) {
  const auto info = ReadOggVorbisInfo(audiotest::FakeOgg(31.5, 22050, 1));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_DOUBLE_EQ(info->seconds, 31.5);

  const auto stereo = ReadOggVorbisInfo(audiotest::FakeOgg(2, 44100, 2));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->channels, 2);
  EXPECT_DOUBLE_EQ(stereo->seconds, 2.0);
}

TEST(OggInfo, RefusesWhatIsNotOggVorbis) {
  const std::string good = audiotest::FakeOgg(1);
  std::string notVorbis = good;
  notVorbis[28] = 'x';  // the packet's "vorbis" tag
  // The first page is 58 bytes, 28 of page header and 30 of packet. Cutting at 30 breaks into the
  // packet, while cutting at 58 leaves a whole page but no second one to give the length.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"a wave file", "RIFF....WAVEfmt "},
      {"cut inside the first page", good.substr(0, 30)},
      {"not a Vorbis stream", notVorbis},
      {"only the first page", good.substr(0, 58)},
  };
  for (const auto& [what, bytes] : cases) {
    std::string error;
    EXPECT_FALSE(ReadOggVorbisInfo(bytes, &error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
}

TEST(Resample, HigherPitchIsShorterAndLowerPitchInterpolates) {
  // Two channels, four frames.
  const std::vector<std::int16_t> frames{0, 100, 10, 110, 20, 120, 30, 130};
  // Pitch is the step through the source frames: 2.0 takes frames 0 and 2.
  EXPECT_EQ(ResampleForPitch(frames.data(), 4, 2, 2.0), (std::vector<std::int16_t>{0, 100, 20, 120}));
  EXPECT_EQ(ResampleForPitch(frames.data(), 4, 2, 1.0), frames);
  // Steps of 0.5 run from 0 to 3, which gives 7 frames. Position 3.5 would need a frame after the
  // last, so it is left out.
  EXPECT_EQ(ResampleForPitch(frames.data(), 4, 2, 0.5),
            (std::vector<std::int16_t>{0, 100, 5, 105, 10, 110, 15, 115, 20, 120, 25, 125, 30, 130}));
  EXPECT_TRUE(ResampleForPitch(frames.data(), 0, 2, 1.0).empty());
  // A pitch of zero would not advance through the source, so it gives no frames.
  EXPECT_TRUE(ResampleForPitch(frames.data(), 4, 2, 0.0).empty());
}

}  // namespace
}  // namespace engine
