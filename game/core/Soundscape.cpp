/*
 * Start gives both sources their clips and sets them playing. Update then rewrites both mutes and
 * the music's volume every frame, so values set on them elsewhere do not last; the sea's volume is
 * set only in Start. Duck just leaves a time in the current instance, which Update counts down and
 * turns into a gliding share.
 */
#include "game/core/Soundscape.h"

#include <algorithm>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/Score.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/AudioPlayer.h"

using engine::AudioSource;

namespace {

constexpr float kDuckedShare = 0.33f;
// From 1 down to 0.33 takes 0.67 / 4, about 0.17 seconds, and as long back up.
constexpr float kDuckGlide = 4;  // shares a second

// The score rendered once a run and kept by name; none (and a line saying why) when it cannot
// be read, so the game goes on without it.
std::shared_ptr<const engine::AudioClip> Loop(const std::string& name) {
  std::string error;
  if (auto clip = engine::AudioLibrary::Find(name, error)) return clip;
  auto score = engine::Score::Load(name, error);
  if (!score) {
    engine::Log("AUDIO: no music \"" + name + "\": " + error);
    return nullptr;
  }
  auto clip = engine::RenderLoop(*score, name);
  engine::AudioLibrary::Add(clip);
  return clip;
}

void PlayLoop(AudioSource* source, const std::string& score, float volume) {
  if (!source) return;
  source->clip = Loop(score);
  source->loop = true;
  source->volume = volume;
  if (source->clip) source->Play();
}

}  // namespace

void Soundscape::Fields(engine::FieldVisitor& v) {
  v.Field("music", music);
  v.Field("sea", sea);
  v.Field("musicScore", musicScore);
  v.Field("seaScore", seaScore);
  v.Field("musicVolume", musicVolume);
  v.Field("seaVolume", seaVolume);
}

void Soundscape::Duck(float seconds) {
  // The longer time wins: Duck(1) with 2 seconds left keeps the 2.
  if (Instance) Instance->duckedFor_ = std::max(Instance->duckedFor_, seconds);
}

void Soundscape::Awake() { Instance = this; }

void Soundscape::Start() {
  PlayLoop(music.Get(), musicScore, musicVolume);
  PlayLoop(sea.Get(), seaScore, seaVolume);
}

void Soundscape::Update() {
  // Unscaled, so the dip keeps its length whatever the time scale.
  const float dt = engine::Time::unscaledDeltaTime();
  duckedFor_ = std::max(duckedFor_ - dt, 0.f);
  const float target = duckedFor_ > 0 ? kDuckedShare : 1.f;
  duck_ = target < duck_ ? std::max(duck_ - kDuckGlide * dt, target)
                         : std::min(duck_ + kDuckGlide * dt, target);
  const AudioSource* effects = AudioPlayer::Instance ? AudioPlayer::Instance->audioSource.Get()
                                                     : nullptr;
  // Without an AudioPlayer or its source, both loops are unmuted.
  const bool muted = effects && effects->mute;
  if (music) {
    music->mute = muted;
    music->volume = musicVolume * duck_;
  }
  if (sea) sea->mute = muted;
}

void Soundscape::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
