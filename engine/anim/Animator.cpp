/*
 * Runs a state graph over a flat list of parameter values and one clip binding per state. A
 * controller arrives through Awake or one of the two installers; Rebind makes the bindings, and
 * StartAgain resets the values and enters state 0. From then on LateUpdate advances the clip,
 * poses it, raises events and tries transitions, reading the values that the setters wrote.
 * Entering a state restarts the playhead, and its generation is how a step notices that a handler
 * changed course.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller);
  v.Field("speed", speed);
}

namespace {

// "a float", "an int", ...
std::string AKind(AnimatorParameterType type) {
  return (type == AnimatorParameterType::Int ? "an " : "a ") + std::string(ParameterTypeName(type));
}

}  // namespace

// ---- parameters

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  // A match is an index into values_ too, since StartAgain lays the values out in parameter order.
  // A mismatch ends at -1, which setters ignore and getters turn into false or 0.
  int index = graph_ ? graph_->FindParameter(name) : -1;
  if (index >= 0 && graph_->parameters[index].type == type) return index;
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return -1;
  reported_.emplace_back(name);
  std::string quoted = std::string("\"").append(name).append("\"");
  std::string problem =
      index < 0 ? std::string("no ") + ParameterTypeName(type) + " parameter " + quoted
                : quoted + " is " + AKind(graph_->parameters[index].type) + ", not " + AKind(type);
  Log("ANIM: animator on \"" + gameObject().name() + "\" (controller \"" +
      (graph_ ? graph_->name : std::string()) + "\"): " + problem);
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
    values_[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Int);
  // Ints are held in a float, so they are exact up to 16777216; 16777217 reads back as 16777216.
  return i >= 0 ? static_cast<int>(std::lround(values_[i])) : 0;
}

// ---- controllers

void Animator::Awake() {
  // A graph installed before Awake wins over the path in `controller`.
  if (!graph_ && !controller.empty()) {
    const auto& asset = AnimationLibrary::Controller(controller);
    graph_ = asset.controller;
    // Each animator swaps clips on a copy of its own, as game code may change them.
    if (asset.overrides)
      overrides_ = std::make_shared<AnimatorOverrideController>(*asset.overrides);
  }
  Rebind();
}

void Animator::OnEnable() { StartAgain(); }

void Animator::OnDisable() { playhead_.Interrupt(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> graph) {
  graph_ = std::move(graph);
  // Dropped before Rebind, which would otherwise take its clips from the old overrides.
  overrides_ = nullptr;
  Rebind();
  StartAgain();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
  overrides_ = std::move(overrides);
  graph_ = overrides_ ? overrides_->base() : nullptr;
  Rebind();
  StartAgain();
}

// Builds bindings_[i] for states[i] afresh, with the swapped clip where there are overrides. The
// state, the playhead and the parameters are left alone, so a clip swapped in mid-play goes on
// from the same playhead. The version is noted so that LateUpdate can tell when later swaps have
// made the bindings stale.
void Animator::Rebind() {
  bindings_.clear();
  if (!graph_) return;
  bindings_.reserve(graph_->states.size());
  for (size_t i = 0; i < graph_->states.size(); ++i) {
    const auto& clip =
        overrides_ ? overrides_->ClipOf(static_cast<int>(i)) : graph_->states[i].clip;
    bindings_.emplace_back(clip, gameObject());
  }
  overridesVersion_ = overrides_ ? overrides_->version() : 0;
}

// Needs bindings that match graph_, because EnterState samples bindings_[0] at once; the
// installers therefore call Rebind first. With no graph or no states, state_ stays -1 and
// LateUpdate does nothing.
void Animator::StartAgain() {
  values_.clear();
  state_ = -1;
  if (!graph_) return;
  for (const AnimatorParameter& p : graph_->parameters) values_.push_back(p.defaultValue);
  if (!graph_->states.empty()) EnterState(0);
}

// ---- states

std::string_view Animator::CurrentStateName() const {
  return state_ >= 0 ? std::string_view(graph_->states[state_].name) : std::string_view();
}

float Animator::NormalizedTime() const {
  return state_ >= 0 ? playhead_.NormalizedTime(bindings_[state_].clip()) : 0.f;
}

void Animator::Play(std::string_view state) {
  int index = graph_ ? graph_->FindState(state) : -1;
  if (index < 0) {
    Log("ANIM: animator on \"" + gameObject().name() + "\": no state \"" + std::string(state) +
        "\"");
    return;
  }
  EnterState(index);
}

void Animator::EnterState(int state) {
  state_ = state;
  playhead_.Restart();
  bindings_[state].Sample(0);
}

void Animator::LateUpdate() {
  if (state_ < 0) return;
  if (overrides_ && overrides_->version() != overridesVersion_) Rebind();
  // Used only before the events are raised: a handler may replace graph_ and leave this reference
  // dangling.
  const AnimatorState& state = graph_->states[state_];
  // Held here so that the clip outlives event handlers that install another controller.
  std::shared_ptr<const AnimationClip> clip = bindings_[state_].shared();
  // With speed 2, a state speed of 0.5 and a speed parameter at 3, the rate is 3, so a frame of
  // 0.02 s advances the clip by 0.06 s.
  float rate = speed * state.speed;
  if (state.speedParameter >= 0) rate *= values_[state.speedParameter];
  ClipPlayhead::Span span = playhead_.Advance(*clip, Time::deltaTime() * rate);
  bindings_[state_].Sample(playhead_.ClipTime(*clip));
  const uint32_t generation = playhead_.generation();
  ClipPlayhead::FireEvents(*clip, span, [&](const AnimationEvent& event) {
    SendAnimationEvent(gameObject(), *clip, event);
    return playhead_.generation() == generation;
  });
  // A handler that called Play or installed a controller has already chosen the state; a
  // transition now would override that choice.
  if (playhead_.generation() == generation) TakeTransition();
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  float value = values_[condition.parameter];
  switch (condition.test) {
    case AnimatorCondition::Test::IsSet:
      return value != 0;
    case AnimatorCondition::Test::IsClear:
      return value == 0;
    case AnimatorCondition::Test::Equals:
      // Exact comparison suits ints, the one kind for which ReadCondition accepts == and !=.
      return value == condition.threshold;
    case AnimatorCondition::Test::NotEquals:
      return value != condition.threshold;
    case AnimatorCondition::Test::Greater:
      return value > condition.threshold;
    case AnimatorCondition::Test::Less:
      return value < condition.threshold;
  }
  return false;
}

void Animator::TakeTransition() {
  const AnimationClip& clip = bindings_[state_].clip();
  for (int index : graph_->states[state_].transitions) {
    const AnimatorTransition& t = graph_->transitions[index];
    if (t.from == AnimatorController::kAnyState && t.to == state_) continue;
    if (t.atEnd && !playhead_.ReachedEnd(clip)) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimatorCondition& c) { return Holds(c); }))
      continue;
    // Triggers are cleared once all conditions hold, so a refused transition uses none up: if it
    // needs a trigger and "WorkSpeed > 0.5", a trigger set while WorkSpeed is 0.2 stays set for a
    // later step.
    for (const AnimatorCondition& c : t.conditions)
      if (graph_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
        values_[c.parameter] = 0;
    EnterState(t.to);
    return;
  }
}

}  // namespace engine
