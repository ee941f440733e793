// Plays a controller's state graph on its object: game code sets parameters by name, the
// transitions they open choose the state, and the state's clip poses the object and its children
// and raises its events.
//
// Contract:
// - The animator steps in LateUpdate, after Update and routines, so parameters set during a
//   frame take effect in that frame. One step: the state's clip advances by the frame step
//   (Time::deltaTime) times `speed`, the state's speed and its speed parameter; the pose is
//   sampled; the events passed are raised in time order; then at most one transition is taken:
//   the first in order (see AnimatorState::transitions) whose conditions hold, and whose clip
//   has reached its end if it waits for that. The new state is posed at its start at once; its
//   events at time 0 are raised by its first step.
// - Taking a transition consumes the triggers among its conditions. A trigger that no
//   transition takes stays set until one does, or ResetTrigger.
// - A transition from any state never re-enters the state the animator is in.
// - Enabling the animator (and so activating its object) starts again: the first state, every
//   parameter at its default.
// - An unknown parameter, or one of another kind, is reported once per name and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine {

class Animator : public Component {
 public:
  std::string controller;  // editor-set: a path under assets/controllers, without ".json"
  float speed = 1;         // multiplies the speed of every state

  void Fields(FieldVisitor& v);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Installs a controller made in code, in place of the one `controller` names; starts again.
  void SetController(std::shared_ptr<const AnimatorController> graph);
  // Installs an override controller (with its base); starts again.
  void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
  const std::shared_ptr<const AnimatorController>& runtimeController() const { return graph_; }
  const std::shared_ptr<AnimatorOverrideController>& overrideController() const {
    return overrides_;
  }

  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view state) const {
    return state_ >= 0 && CurrentStateName() == state;
  }
  // Laps of the current state's clip played: 1 at the end of a clip that does not loop.
  float NormalizedTime() const;
  // Jumps to a state at its start.
  void Play(std::string_view state);
  // Looks the clips' targets up again, after the object's children changed.
  void Rebind();

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The parameter's index when it exists and is of that type; -1 after one message otherwise.
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  void StartAgain();
  void EnterState(int state);
  bool Holds(const AnimatorCondition& condition) const;
  // Takes the first transition open from the current state, if any.
  void TakeTransition();

  std::shared_ptr<const AnimatorController> graph_;
  std::shared_ptr<AnimatorOverrideController> overrides_;
  uint32_t overridesVersion_ = 0;
  std::vector<float> values_;          // one per parameter
  std::vector<ClipBinding> bindings_;  // one per state
  int state_ = -1;
  ClipPlayhead playhead_;
  mutable std::vector<std::string> reported_;  // parameter names already reported
};

}  // namespace engine
