// The game's sound effects: one source in the scene plays every one-shot on behalf of any
// component, with a mute setting that survives restarts (stored as 1/0 under "AudioPlayer").
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class AudioPlayer : public engine::Component {
 public:
  // The live player: set on creation, cleared on destruction.
  static inline AudioPlayer* Instance = nullptr;

  engine::Ref<engine::AudioSource> audioSource;

  void Fields(engine::FieldVisitor& v);

  // Both do nothing while no player (or no source) is live.
  static void Play(std::shared_ptr<const engine::AudioClip> clip);
  static void Stop();

  // Read from the store each time; the write lands at once.
  bool SettingMute() const;
  void SetSettingMute(bool muted);
  void ChangeMute();
  // Raised after each write of the mute setting, with the value written, whoever wrote it (the
  // mute button, the settings' sound row), so every display of it can follow.
  engine::Event<bool> MuteChangedEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::AudioSource* LiveSource();
};
