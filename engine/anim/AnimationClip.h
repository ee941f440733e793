// An animation clip: curves that move, turn, scale, show, hide and colour the object that plays it
// and its children, and events that call named methods of that object's components at set
// times. Clips are data: assets/clips/*.json, in the format of docs/ANIMATION.md.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Up to four curves of one value: x, y, z of a vector, or r, g, b, a of a colour. An axis
// whose curve has no keys is left as it is.
struct AxisCurves {
  std::array<Curve, 4> axis;
  bool Any() const;
};

struct ActivationKey {
  float time = 0;
  bool active = false;  // from this time on
};

// The last turn a track posed: the Euler angles it started from, the time, and the angles and
// rotation it gave. Objects that play a clip in step (a pond's fish, spawned together) ask for
// the same turn one after the other, and take it from here instead of working it out again.
struct PosedTurn {
  bool filled = false;
  float time = 0;
  vec3 from{0}, angles{0};
  quat rotation{1, 0, 0, 0};  // Euler(angles)
};

// What a clip does to one object.
struct ClipTrack {
  std::string path;  // child path from the playing object ("Content/Icon"); empty for itself
  AxisCurves position, rotation, scale, color;  // local values; rotation in Euler degrees
  std::vector<ActivationKey> activation;        // in time order
  mutable PosedTurn lastTurn;  // not content: shared by every player of the clip, see above
};

struct AnimationEvent {
  float time = 0;
  std::string method;  // a named method of the playing object's components
  MethodArgument argument;
};

struct AnimationClip {
  std::string name;  // the file name without its folder: players look clips up by it
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order; file order among equal times
};

// Reads the content of a clip file. Throws FieldError, which names the place and the problem.
AnimationClip ReadClip(const nlohmann::ordered_json& in, std::string name);

}  // namespace engine
