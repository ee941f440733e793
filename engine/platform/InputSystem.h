// Brings input into the world's frame: at step 2 it makes the events pushed since the frame
// before (from a window) and the scripted events now due this frame's input, which Input
// reads, and hands each of the primary pointer's presses and releases to the interface, in
// order and where it happened, so buttons click before the game's Update and a press shows
// whether the interface took it (PointerEvent::onWidget). Pause, resume and quit reach the world
// between frames: those of a script at the end of their frame (World.h, step 11a), those of a
// window (pushed between frames) at once.
//
// The world makes it (`world.Add<InputSystem>()`); Input reads the current world's.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputState.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class InputSystem final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Input;

  explicit InputSystem(World& world);

  void SetScript(ScriptedInput script) { script_ = std::move(script); }
  ScriptedInput* script() { return script_ ? &*script_ : nullptr; }
  // Every event from now on, from a device or the script, and every pause and resume, is
  // recorded at the frame it counts in; none stops it.
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  // The device that buzzes for the player (Haptics), lent by the program, which takes it back
  // (none) before it ends; none by default.
  void SetHaptics(HapticDevice* device) { haptics_ = device; }
  HapticDevice* haptics() const { return haptics_; }
  // A device event; it counts in the next frame.
  void Push(const InputEvent& event);
  // Raises OnApplicationPause when the paused state changes (after the frame inside one).
  void SetPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  // The loop that runs the world stops when this turns true, and raises OnApplicationQuit.
  bool quitRequested() const { return quitRequested_; }
  // This frame's input, as Input reads it.
  const InputState& state() const { return state_; }

  void ReadInput() override;
  void EndFrame() override;

 private:
  World& world_;
  InputState state_;
  PointerRouter pointer_;
  std::optional<ScriptedInput> script_;
  InputRecorder* recorder_ = nullptr;
  HapticDevice* haptics_ = nullptr;
  std::vector<ScriptedInput::Step::Kind> appEvents_;  // the script's, waiting for the frame end
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
