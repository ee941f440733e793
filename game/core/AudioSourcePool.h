// Audio sources of one kind of sound, reused: a play takes the oldest free source and the pool
// grows by one source only when every source is busy. It never shrinks.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioSourcePool : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioSource>> AllSource;    // in the order they were made
  std::deque<engine::Ref<engine::AudioSource>> EmptySources;  // free, oldest freed first

  void Initiate();
  engine::AudioSource& Play(std::shared_ptr<const engine::AudioClip> clip, float Volume, bool loop);
  // Stops the source and frees it for the next play.
  void StopSource(engine::AudioSource& source);

  // Writes the number of free sources to the diagnostic log.
  void Update() override;

 private:
  bool IsFree(const engine::AudioSource& source) const;
  void CollectFinished();
};
