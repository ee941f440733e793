/*
 * Ties a clip's tracks to objects under a player and writes the clip's values to them. The
 * constructor looks each track's path up once and notes what the track animates, so Sample need
 * not search; children added later need a new binding. Sample reads the current value, replaces
 * the animated axes and writes it back, which leaves the other axes as they were.
 * SendAnimationEvent works apart from bindings and calls a method by name on the receiver's
 * components.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void Report(const AnimationClip& clip, const GameObject& player, std::string_view problem) {
  Log("ANIM: clip \"" + clip.name + "\" on \"" + player.name() + "\": " + std::string(problem));
}

// The axes of `value` that `curves` animate, set to the curves' values at `time`.
template <class V>
V Posed(V value, const AxisCurves& curves, float time) {
  for (int i = 0; i < V::length(); ++i)
    if (!curves.axis[i].keys.empty()) value[i] = curves.axis[i].Evaluate(time);
  return value;
}

// Compares bytes, so 0 and -0 count as different and a NaN matches its own copy, unlike with ==.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The track's turn at `time` from the Euler angles `from`: the rotation, and its angles into
// `angles`. Both depend on `from` and `time` alone, so the track's last turn is taken when
// they are the very same bits.
quat Turned(const ClipTrack& track, vec3 from, float time, vec3& angles) {
  // Kept in the track, so bindings of one clip that are sampled in step share a single Euler
  // conversion.
  PosedTurn& last = track.lastTurn;
  if (!last.filled || !SameBits(last.time, time) || !SameBits(last.from, from)) {
    last.filled = true;
    last.time = time;
    last.from = from;
    last.angles = Posed(from, track.rotation, time);
    last.rotation = Euler(last.angles);
  }
  angles = last.angles;
  return last.rotation;
}

bool ActiveAt(const std::vector<ActivationKey>& keys, float time) {
  auto after = std::upper_bound(
      keys.begin(), keys.end(), time,
      [](float t, const ActivationKey& k) { return t + ClipPlayhead::kTolerance < k.time; });
  return after == keys.begin() ? keys.front().active : (after - 1)->active;
}

}  // namespace

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& player)
    : clip_(std::move(clip)) {
  for (const ClipTrack& track : clip_->tracks) {
    Transform* found =
        track.path.empty() ? &player.transform() : player.transform().Find(track.path);
    if (!found) {
      Report(*clip_, player, "it has no child \"" + track.path + "\"; that track is skipped");
      continue;
    }
    // The target points into the clip's tracks, which stay alive because clip_ holds the clip.
    Target target{
        &track,           &found->gameObject(), nullptr, track.position.Any(), track.rotation.Any(),
        track.scale.Any()};
    if (track.color.Any()) {
      target.tint = found->gameObject().GetComponent<Tintable>();
      if (!target.tint)
        Report(*clip_, player, "\"" + track.path + "\" has no image or text to colour");
    }
    targets_.push_back(std::move(target));
  }
}

void ClipBinding::Sample(float time) {
  for (Target& target : targets_) {
    GameObject* object = target.object.Get();
    if (!object) continue;
    const ClipTrack& track = *target.track;
    Transform& t = object->transform();
    if (target.moves) t.SetLocalPosition(Posed(t.LocalPosition(), track.position, time));
    if (target.turns) {
      // One rotation can be written as several sets of Euler angles (-90 and 270 degrees are the
      // same turn), so the angles last set are reused while the rotation is still the one left
      // here. If something else has turned the object, its own angles are read instead.
      const vec3 from =
          t.LocalRotation() == target.posed ? target.posedAngles : t.LocalEulerAngles();
      t.SetLocalRotation(Turned(track, from, time, target.posedAngles));
      target.posed = t.LocalRotation();
    }
    if (target.scales) t.SetLocalScale(Posed(t.LocalScale(), track.scale, time));
    if (Tintable* tint = target.tint.Get()) {
      Color c = tint->tint();
      vec4 posed = Posed(vec4(c.r, c.g, c.b, c.a), track.color, time);
      tint->SetTint({posed.x, posed.y, posed.z, posed.w});
    }
    if (!track.activation.empty()) object->SetActive(ActiveAt(track.activation, time));
  }
}

void SendAnimationEvent(GameObject& receiver, const AnimationClip& clip,
                        const AnimationEvent& event) {
  // `|=` does not short-circuit, so a component that takes the event does not keep it from the
  // others.
  bool called = false;
  // By index: a method may add components to the object.
  for (size_t i = 0; i < receiver.components().size(); ++i)
    called |= CallMethod(*receiver.components()[i], event.method, event.argument);
  if (called) return;
  char at[32];
  std::snprintf(at, sizeof at, "%g s", event.time);
  Report(clip, receiver,
         "no component has a method \"" + event.method +
             "\" that takes this argument, for its event at " + at);
}

}  // namespace engine
