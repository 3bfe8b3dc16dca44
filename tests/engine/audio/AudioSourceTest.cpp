/*
 * Drives an AudioSource through a World and checks it against a NullAudioDevice, which lists the
 * calls it receives. Clips are built from headers that announce a length, so playback ends once
 * the stepped engine time passes that length and nothing waits in real time. Sources find the
 * device without being handed it, which makes the order in which device, world and source come and
 * go part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioFixture.h"
#include "engine/audio/AudioLoads.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A failed decode is reported here with the device's message, but EXPECT does not stop the test,
// so the null clip is still returned.
ClipPtr Clip(NullAudioDevice& device, const std::string& name, double seconds) {
  std::string error;
  ClipPtr clip = device.Decode(name, audiotest::FakeOgg(seconds), &error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

TEST(AudioSource, PlaysLoopsAndOneShotsOnTheDeviceAndEndsOnEngineTime) {
  NullAudioDevice device;
  World world;
  world.GetSystem<AudioSystem>();
  AudioSource* source = world.CreateNode("speaker")->AddComponent<AudioSource>();
  const ClipPtr song = Clip(device, "song1", 1.0);
  const ClipPtr hit = Clip(device, "hit", 0.25);

  source->clip = song;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  world.Run(30, 0.02f);  // 0.6 s
  EXPECT_TRUE(source->IsPlaying());
  world.Run(25, 0.02f);  // past 1 s: a clip that does not loop has ended
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  world.Run(200, 0.02f);
  EXPECT_TRUE(source->IsPlaying());

  // A one-shot sounds over the main clip and ends by itself; Stop ends both.
  source->PlayOneShot(hit);
  // Source 1 is the first voice the device opened. The hit lasts 0.25 s, so the 15 frames below
  // (0.3 s) outlast it.
  EXPECT_EQ(device.Source(1)->oneShots.size(), 1u);
  world.Run(15, 0.02f);
  EXPECT_TRUE(device.Source(1)->oneShots.empty());
  source->PlayOneShot(hit);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  // A higher pitch plays the clip faster.
  source->SetLoop(false);
  // At pitch 2 the 1 s song lasts 0.5 s, so 30 frames (0.6 s) are enough to end it.
  source->SetPitch(2.0f);
  source->Play();
  world.Run(30, 0.02f);
  EXPECT_FALSE(source->IsPlaying());

  // The first Play opens the source and sends loop, volume and pitch ahead of the clip. After that
  // just the changes go out: running to the end adds no call, and the second Play repeats no
  // volume or pitch.
  const std::vector<std::string> expected{"OpenSource 1", "SetLoop 1 off", "SetVolume 1 1", "SetPitch 1 1",
                                          "Play 1 song1",  "SetLoop 1 on",  "Play 1 song1 loop",
                                          "PlayOneShot 1 hit", "PlayOneShot 1 hit", "Stop 1",
                                          "SetLoop 1 off", "SetPitch 1 2", "Play 1 song1"};
  EXPECT_EQ(device.Calls(), expected);
}

TEST(AudioSource, VolumeIsClampedAndKeptWhenTheDeviceOpensLater) {
  World world;
  AudioSource* source = world.CreateNode("speaker")->AddComponent<AudioSource>();
  // NaN needs its own case because it compares false with both bounds; it has to end up as
  // silence, not pass through.
  const std::vector<std::pair<float, float>> cases{
      {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (auto [asked, kept] : cases) {
    source->SetVolume(asked);
    EXPECT_EQ(source->Volume(), kept) << asked;
  }
  // No device: nothing plays and nothing breaks.
  source->SetVolume(0.25f);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  NullAudioDevice device;
  source->clip = Clip(device, "start", 30);
  source->Play();
  ASSERT_NE(device.Source(1), nullptr);
  EXPECT_EQ(device.Source(1)->volume, 0.25f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioSource, ClosesItsVoiceWhenDestroyedAndOutlivesItsDevice) {
  World world;
  Node* node = world.CreateNode("speaker");
  AudioSource* source = node->AddComponent<AudioSource>();
  {
    // The block ends the device's life before the world's, with a source still playing on it.
    NullAudioDevice device;
    source->clip = Clip(device, "start", 30);
    source->Play();
    EXPECT_EQ(device.OpenSourceCount(), 1);
    world.Destroy(source);
    EXPECT_EQ(device.OpenSourceCount(), 0);
    AudioSource* second = node->AddComponent<AudioSource>();
    second->clip = Clip(device, "start", 30);
    second->Play();
  }
  // The device is gone: the second source is silent, and destroying it later is safe.
  AudioSource* second = node->GetComponent<AudioSource>();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsPlaying());
  second->Play();
  world.Destroy(node);
  world.Step(0.02f);
}

}  // namespace
}  // namespace engine
