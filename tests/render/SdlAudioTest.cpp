// The sound card device, on SDL's dummy driver (which plays the queue at the card's pace into
// nothing), so the test needs no sound hardware.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/sdl/SdlAudioDevice.h"

using namespace engine;

namespace {

struct Driver {
  explicit Driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~Driver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioDevice, QueuesBehindACushionAndDropsABacklog) {
  Driver dummy("dummy");
  std::string error;
  auto device = SdlAudioDevice::Open(error);
  ASSERT_TRUE(device) << error;
  EXPECT_TRUE(device->audible());

  std::vector<float> frame(800, 0.25f);  // a frame at 60 per second
  device->Write(frame);
  // The cushion went in first; the card may have taken a buffer or two since.
  EXPECT_GT(device->queued(), SdlAudioDevice::kCushion + frame.size() - 2048);

  std::vector<float> burst(SdlAudioDevice::kSampleRate / 10, 0.f);
  for (int i = 0; i < 12; ++i) {
    device->Write(burst);
    EXPECT_LE(device->queued(), SdlAudioDevice::kMostQueued + SdlAudioDevice::kCushion);
  }
}

TEST(SdlAudioDevice, ReportsWhyItCannotOpen) {
  Driver missing("no-such-driver");
  std::string error;
  EXPECT_FALSE(SdlAudioDevice::Open(error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
