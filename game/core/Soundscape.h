// The island's music and the sea under it: two looping sources playing scores the engine
// renders (Score.h), kept below the effects. They follow the game's sound setting (the mute of
// AudioPlayer's source, which the mute button and the settings switch) and the music dips
// for a moment under a fanfare (Duck).
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class Soundscape : public engine::Component {
 public:
  static inline Soundscape* Instance = nullptr;

  engine::Ref<engine::AudioSource> music;
  engine::Ref<engine::AudioSource> sea;
  std::string musicScore = "Island";  // under <content>/music
  std::string seaScore = "Sea";
  float musicVolume = 0.8f;
  float seaVolume = 0.8f;

  void Fields(engine::FieldVisitor& v);

  // Lowers the music to a third for `seconds`, gliding down and back up.
  static void Duck(float seconds);

 protected:
  void Awake() override;
  void Start() override;  // the sources are enabled by then
  void Update() override;
  void OnDestroy() override;

 private:
  float duckedFor_ = 0;
  float duck_ = 1;  // the music's share of its volume now
};
