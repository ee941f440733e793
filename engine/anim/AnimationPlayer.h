// Plays named clips on its object, one at a time: play by name, a default clip that can start
// whenever the object is enabled, stop, is-playing. Clips animate the object and its children
// (transform, activation, colour) and raise events, such as one at their end.
//
// Contract:
// - Play samples the clip at its start at once; the player then steps in LateUpdate, as the
//   Animator does: the clip advances by the frame step, the pose is sampled, the events passed
//   are raised in time order. A clip that does not loop stops playing in the step that reaches
//   its end, after its end events.
// - Playing another clip, or stopping, from an event handler ends that step's events.
// - Disabling the player (or deactivating its object) stops it; the pose stays as it was.
// - Playing a clip the player does not have, or playing on an inactive object, is reported and
//   does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine {

class AnimationPlayer : public Component {
  // The state every frame reads comes first, beside the component's own.
  std::vector<ClipBinding> bound_;
  int default_ = -1;
  int current_ = -1;
  ClipPlayhead playhead_;

 public:
  std::vector<std::string> clips;  // editor-set: paths under assets/clips, without ".json"
  std::string clip;                // editor-set: the default clip, a path like those of `clips`
  bool playAutomatically = true;   // plays the default clip whenever the player is enabled

  void Fields(FieldVisitor& v);

  // The default clip; false when there is none or it cannot play.
  bool Play();
  // A clip by its name: its file name without folder ("PopUp" for "panel/PopUp").
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return current_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Adds a clip made in code; a clip of the same name is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> added);

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Find(std::string_view name) const;
  void Begin(int index);
  bool Refuse(std::string_view problem) const;  // reports why a clip does not play; false
};

}  // namespace engine
