/*
 * Keeps one ClipBinding per clip name in bound_ and steps at most one of them through a single
 * playhead. Awake must fill bound_ and settle default_ before OnEnable can begin the default clip.
 * Play by name checks that the clip exists and the player can run, then Begin makes it current and
 * poses it; LateUpdate carries it on until it ends or Stop clears current_. The indices in
 * default_ and current_ stay valid because clips are replaced in place or appended, never removed.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationPlayer::Fields(FieldVisitor& v) {
  v.Field("clips", clips);
  v.Field("clip", clip);
  v.Field("playAutomatically", playAutomatically);
}

void AnimationPlayer::Awake() {
  for (const std::string& path : clips) AddClip(AnimationLibrary::Clip(path));
  if (!clip.empty()) {
    auto defaultClip = AnimationLibrary::Clip(clip);
    default_ = Find(defaultClip->name);
    // AddClip appends a name that Find does not know, so the new clip has the last index.
    if (default_ < 0) {
      AddClip(defaultClip);
      default_ = static_cast<int>(bound_.size()) - 1;
    }
  }
}

void AnimationPlayer::OnEnable() {
  if (playAutomatically && default_ >= 0) Begin(default_);
}

void AnimationPlayer::OnDisable() { Stop(); }

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> added) {
  int existing = Find(added->name);
  ClipBinding binding(std::move(added), gameObject());
  if (existing >= 0) {
    // Stopped first, so that the playhead's place in the old clip is not carried over to its
    // replacement.
    if (current_ == existing) Stop();
    bound_[existing] = std::move(binding);
  } else {
    bound_.push_back(std::move(binding));
  }
}

int AnimationPlayer::Find(std::string_view name) const {
  for (size_t i = 0; i < bound_.size(); ++i)
    if (bound_[i].clip().name == name) return static_cast<int>(i);
  return -1;
}

bool AnimationPlayer::Play() {
  if (default_ < 0) return Refuse("has no default clip");
  return Play(bound_[default_].clip().name);
}

bool AnimationPlayer::Play(std::string_view name) {
  int index = Find(name);
  if (index < 0) return Refuse("has no clip \"" + std::string(name) + "\"");
  if (!gameObject().activeInHierarchy() || !enabled())
    return Refuse("is inactive, so clip \"" + std::string(name) + "\" does not play");
  Begin(index);
  return true;
}

bool AnimationPlayer::Refuse(std::string_view problem) const {
  Log("ANIM: animation player on \"" + gameObject().name() + "\" " + std::string(problem));
  return false;
}

void AnimationPlayer::Begin(int index) {
  current_ = index;
  SetLateUpdateIdle(false);
  playhead_.Restart();
  bound_[index].Sample(0);
}

void AnimationPlayer::Stop() {
  current_ = -1;
  playhead_.Interrupt();
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
  return current_ >= 0 && bound_[current_].clip().name == name;
}

void AnimationPlayer::LateUpdate() {
  if (current_ < 0) return SetLateUpdateIdle(true);  // rests until a clip plays
  ClipBinding& binding = bound_[current_];
  // A clip with events is held here, so that it outlives handlers that replace it; one without
  // runs no handler (and saves a shared count's round trip, many players a frame).
  std::shared_ptr<const AnimationClip> held;
  if (!binding.clip().events.empty()) held = binding.shared();
  const AnimationClip& playing = binding.clip();
  ClipPlayhead::Span span = playhead_.Advance(playing, Time::deltaTime());
  binding.Sample(playhead_.ClipTime(playing));
  // Begin and Stop both touch the playhead, so a changed generation means that a handler took
  // over: the remaining events are dropped and current_ keeps what the handler set. `binding` may
  // dangle by then, as AddClip can grow bound_, so the code below uses `playing`.
  const uint32_t generation = playhead_.generation();
  ClipPlayhead::FireEvents(playing, span, [&](const AnimationEvent& event) {
    SendAnimationEvent(gameObject(), playing, event);
    return playhead_.generation() == generation;
  });
  if (playhead_.generation() == generation && !playing.loop && playhead_.ReachedEnd(playing))
    current_ = -1;
}

}  // namespace engine
