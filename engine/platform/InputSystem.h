// Brings input into the world's frame: at step 2 it makes the events pushed since the frame
// before (from a window) and the scripted events now due this frame's input, which Input
// reads, and hands the primary pointer's press and release to the interface, so buttons click
// before the game's Update. Pause, resume and quit reach the world between frames: those of a script at the end
// of their frame, those of a window (pushed between frames) at once.
//
// Input reads the latest input system made; make and end them in nested order.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/InputState.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class InputSystem final : public WorldSystem {
 public:
  explicit InputSystem(World& world);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system Input reads; none when there is none.
  static InputSystem* Current() { return current_; }

  void SetScript(ScriptedInput script) { script_ = std::move(script); }
  // A device event; it counts in the next frame.
  void Push(const InputEvent& event) { state_.Apply(event); }
  // Raises OnApplicationPause when the paused state changes (after the frame inside one).
  void SetPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  // The loop that runs the world stops when this turns true, and raises OnApplicationQuit.
  bool quitRequested() const { return quitRequested_; }

  void ReadInput() override;
  void EndFrame() override;

 private:
  static inline InputSystem* current_ = nullptr;
  InputSystem* previous_;
  World& world_;
  InputState state_;
  PointerRouter pointer_;
  std::optional<ScriptedInput> script_;
  std::vector<ScriptedInput::Step::Kind> appEvents_;  // the script's, waiting for the frame end
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
