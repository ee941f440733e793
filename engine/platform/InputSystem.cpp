#include "engine/platform/InputSystem.h"

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) { appEvents_.reserve(4); }

void InputSystem::Push(const InputEvent& event) {
  // Pushed during a frame or between two, it counts in the next.
  if (recorder_) recorder_->Event(Time::frameCount() + 1, event);
  state_.Apply(event);
}

void InputSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // A pause between two frames replays at the end of the one before.
  if (recorder_)
    recorder_->App(Time::frameCount(),
                   paused ? ScriptedInput::Step::Kind::Pause : ScriptedInput::Step::Kind::Resume);
  world_.ApplicationPause(paused);
}

void InputSystem::ReadInput() {
  if (script_) {
    using Kind = ScriptedInput::Step::Kind;
    for (const auto& step : script_->TakeDue(Time::frameCount(), Time::unscaledTime())) {
      if (step.kind == Kind::Input) {
        if (recorder_) recorder_->Event(Time::frameCount(), step.event);
        state_.Apply(step.event);
      } else {
        appEvents_.push_back(step.kind);  // a pause is recorded as it takes effect
      }
    }
  }
  state_.BeginFrame();
  // In order and where each happened: a slow frame may hold a tap and the next press.
  for (PointerEvent& e : state_.pointerEvents()) {
    if (e.down)
      e.onWidget = pointer_.PointerDown(e.position);
    else
      pointer_.PointerUp(e.position);
  }
}

void InputSystem::EndFrame() {
  using Kind = ScriptedInput::Step::Kind;
  for (Kind kind : appEvents_) {
    if (kind == Kind::Quit)
      RequestQuit();
    else
      SetPaused(kind == Kind::Pause);
  }
  appEvents_.clear();
}

}  // namespace engine
