// The game controllers plugged in, opened through SDL's game controller API while this lives:
// pads plugged in later are opened as SDL announces them, and closed when they go. A buzz
// rumbles every pad that has a motor (a pad without one, or none at all, feels nothing).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"

namespace engine {

class SdlGamepads final : public HapticDevice {
 public:
  // None, and the reason in `error`, when SDL's game controller subsystem cannot start.
  static std::optional<SdlGamepads> Open(std::string& error);
  ~SdlGamepads() override;
  SdlGamepads(SdlGamepads&& other) noexcept;
  SdlGamepads& operator=(SdlGamepads&&) = delete;
  SdlGamepads(const SdlGamepads&) = delete;

  // Opens or closes a pad on SDL's device added and removed events; ignores any other event.
  // True when a pad went away: its stick then stands still wherever it was last.
  bool Handle(const SDL_Event& event);
  size_t count() const { return pads_.size(); }
  void Buzz(float strength, float seconds) override;

 private:
  SdlGamepads() = default;
  void Add(int deviceIndex);

  std::vector<SDL_GameController*> pads_;
  bool open_ = false;
};

}  // namespace engine
