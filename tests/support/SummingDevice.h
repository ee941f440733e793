// A sound device that hears everything and keeps nothing: it adds up the samples it is given,
// so a mix can be measured, or checked for allocations, without a sound card or a growing
// buffer; the sum shows that something was heard.
#pragma once

#include <span>

#include "engine/audio/AudioDevice.h"

namespace testing_support {

class SummingDevice final : public engine::AudioDevice {
 public:
  int sampleRate() const override { return 48000; }
  void Write(std::span<const float> samples) override {
    for (float s : samples) sum += s;
  }
  double sum = 0;
};

}  // namespace testing_support
