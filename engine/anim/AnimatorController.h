// The state graph that an Animator plays, as read from assets/controllers/*.json (format in
// docs/ANIMATION.md): parameters by name, states that play clips, and transitions that leave a
// state when parameter conditions hold, or once its clip has played to the end.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// "float", "int", "bool", "trigger", as controller files write them.
const char* ParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // every kind is held as a float; bools and triggers as 0 or 1
};

struct AnimatorCondition {
  enum class Test { IsSet, IsClear, Equals, NotEquals, Greater, Less };
  int parameter = 0;
  Test test = Test::IsSet;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = 0;  // a state, or AnimatorController::kAnyState
  int to = 0;
  bool atEnd = false;  // waits until the source state's clip has played to its end
  std::vector<AnimatorCondition> conditions;  // all must hold
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  int speedParameter = -1;  // a float parameter that multiplies `speed` ("WorkSpeed"), or -1
  // The transitions that may leave this state, in the order they are tried: those from any
  // state first, then its own, each group in file order.
  std::vector<int> transitions;
};

struct AnimatorController {
  static constexpr int kAnyState = -1;

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;  // the first is where an animator starts
  std::vector<AnimatorTransition> transitions;

  int FindParameter(std::string_view parameter) const;  // -1 when there is none
  int FindState(std::string_view state) const;
};

// Where a controller file's clips come from, by path ("chef/Launch").
using ClipSource = std::function<std::shared_ptr<const AnimationClip>(std::string_view path)>;

// Reads the content of a controller file. Throws FieldError, which names the place and problem.
AnimatorController ReadController(const nlohmann::ordered_json& in, std::string name,
                                  const ClipSource& clips);

}  // namespace engine
