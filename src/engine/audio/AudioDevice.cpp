/*
 * Chains each new device to the one it displaces; destroying the current one reinstates that saved
 * pointer.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {
AudioDevice* g_current = nullptr;
}

AudioDevice::AudioDevice() : previous_(g_current) { g_current = this; }

AudioDevice::~AudioDevice() {
  if (g_current == this) g_current = previous_;
}

AudioDevice* AudioDevice::Current() { return g_current; }

}  // namespace engine
