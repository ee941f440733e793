// The phone's vibration in a browser build (the page's navigator.vibrate, through emscripten): on
// or off for a time, so strength is not felt; a browser or device without it does nothing.
#pragma once

#ifdef __EMSCRIPTEN__

#include <emscripten/html5.h>

#include "engine/platform/Haptics.h"

namespace engine {

class WebVibration final : public HapticDevice {
 public:
  void Buzz(float /*strength*/, float seconds) override {
    emscripten_vibrate(static_cast<int>(seconds * 1000));
  }
};

}  // namespace engine

#endif
