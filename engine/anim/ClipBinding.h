// A clip bound to the hierarchy of the object that plays it: each track's target is looked up
// once, when bound (a missing one is reported then and skipped), so that a frame's sampling walks
// plain data and allocates nothing. A binding remembers the Euler angles it last posed each
// rotation with: while the object keeps that rotation, the next pose starts from those angles
// rather than from angles read back out of the quaternion (a cost every frame, and a reading
// that folds angles past 90 degrees into others).
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Tintable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class ClipBinding {
 public:
  ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& player);

  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<const AnimationClip>& shared() const { return clip_; }
  // Poses every target as the clip stands at `time`; axes the clip leaves alone keep their value.
  void Sample(float time);

 private:
  struct Target {
    const ClipTrack* track;
    Ref<GameObject> object;
    Ref<Tintable> tint;  // the component whose colour the track drives, if it has colour curves
    bool moves, turns, scales;  // which of the track's transform curves it has
    vec3 posedAngles{0};        // the Euler angles of the last rotation posed, which was
    quat posed{0, 0, 0, 0};     // this one (none yet)
  };
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;
};

// Calls the event's method on every component of `receiver` that has it (a method of the
// registered type, see engine/data/TypeRegistry.h); one message when none has.
void SendAnimationEvent(GameObject& receiver, const AnimationClip& clip,
                        const AnimationEvent& event);

}  // namespace engine
