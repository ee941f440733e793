// Sound events: data assets that pick a clip and a random volume and play it through the
// AudioManager's pool of their clip type. Four kinds: one clip, one looping clip, a random clip
// of a list, and a list played in turn.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"
#include "game/core/AudioManager.h"

using AudioClipRef = std::shared_ptr<const engine::AudioClip>;

class HyperAudioEvent : public engine::DataAsset {
 public:
  ClipType clipType = ClipType::sfx;
  engine::vec2 volumeRange{1, 1};  // lowest (x) and highest (y) volume, each 0 to 1

  void Fields(engine::FieldVisitor& v);

  virtual bool loop() const { return false; }
  // The clip to play next; none when the event has no clip.
  virtual AudioClipRef GetClip() = 0;

  void PlayClip();
  // Plays only when the position is inside the listener's area.
  void PlayClip(engine::vec3 SourcePosition);

 protected:
  engine::Ref<engine::AudioSource> cachedSource;  // of the last play

 private:
  float DrawVolume() const;
};

class HyperAudioEvent_Simple : public HyperAudioEvent {
 public:
  AudioClipRef clip;

  void Fields(engine::FieldVisitor& v);
  AudioClipRef GetClip() override { return clip; }
};

class HyperAudioEvent_loop : public HyperAudioEvent {
 public:
  AudioClipRef clip;

  void Fields(engine::FieldVisitor& v);
  bool loop() const override { return true; }
  AudioClipRef GetClip() override { return clip; }

  // Both touch the last play's source only while it still plays this clip: once the pool has
  // handed it to another sound, that sound is left alone.
  void StopAudio();
  void SetVolume(float volume);

 private:
  engine::AudioSource* OwnSource() const;
};

class HyperAudioEvent_Random : public HyperAudioEvent {
 public:
  std::vector<AudioClipRef> clips;

  void Fields(engine::FieldVisitor& v);
  AudioClipRef GetClip() override;
};

// Goes on through the list across scenes, from the first clip at each program start.
class HyperAudioEvent_Sequenced : public HyperAudioEvent {
 public:
  std::vector<AudioClipRef> clips;

  void Fields(engine::FieldVisitor& v);
  AudioClipRef GetClip() override;

 private:
  int CurrentIndex = 0;
};
