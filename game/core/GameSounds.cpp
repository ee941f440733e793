/*
 * Builds a table of clips at registration, then picks from it on each play. Both play functions
 * check for a live player or manager first and then ask Next for a clip, which applies the minimum
 * gap and advances the turn. They share one table, so a sound started through PlaySound also holds
 * back the same sound in PlaySoundAt for the length of the gap.
 */
#include "game/core/GameSounds.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioPlayer.h"

using engine::AudioClip;
using Clip = std::shared_ptr<const AudioClip>;

namespace {

// The table's size follows the name list, so a new sound needs its name there, at the same
// position as in the enum.
constexpr size_t kSounds = EnumNames(GameSound{}).size();
constexpr int kVariations = 3;
// Each variation of a sound is a little lower, the same, or a little higher (or longer).
constexpr float kSpread[kVariations] = {0.94f, 1.f, 1.06f};
constexpr float kMinimumGap = 0.05f;  // seconds between two starts of one sound

struct Variations {
  std::array<Clip, kVariations> clips;
  int next = 0;
  // Negative means never started, which the gap test in Next lets through.
  float startedAt = -1;  // unscaled time
};

std::array<Variations, kSounds>& sounds() {
  static std::array<Variations, kSounds> s;
  return s;
}

// One variation of `sound`: `k` scales its pitch (or its length, for a noise).
Clip Make(GameSound sound, const std::string& name, float k) {
  // A chirp scales both ends by k, which keeps its interval: Pay runs from 1128 to 1504 at 0.94
  // and from 1272 to 1696 at 1.06.
  switch (sound) {
    case GameSound::Step:
      return AudioClip::Click(name, 0.035f * k, 0.09f);
    case GameSound::StepWater:
      return AudioClip::Chirp(name, 320 * k, 180 * k, 0.09f, 0.07f);
    case GameSound::Splash:
      return AudioClip::Click(name, 0.3f * k, 0.22f);
    case GameSound::Dive:
      return AudioClip::Chirp(name, 700 * k, 240 * k, 0.3f, 0.16f);
    case GameSound::FishToBackpack:
      return AudioClip::Tone(name, 660 * k, 0.08f, 0.12f);
    case GameSound::BackpackFull:
      return AudioClip::Chirp(name, 420 * k, 300 * k, 0.25f, 0.18f);
    case GameSound::FishToChef:
      return AudioClip::Chirp(name, 500 * k, 800 * k, 0.1f, 0.15f);
    case GameSound::Chop:
      return AudioClip::Click(name, 0.05f * k, 0.2f);
    case GameSound::Sizzle:
      return AudioClip::Click(name, 0.45f * k, 0.06f);
    case GameSound::DishLaunch:
      return AudioClip::Chirp(name, 300 * k, 900 * k, 0.15f, 0.14f);
    case GameSound::DishLand:
      return AudioClip::Tone(name, 880 * k, 0.12f, 0.12f);
    case GameSound::CustomerSit:
      return AudioClip::Tone(name, 330 * k, 0.1f, 0.12f);
    case GameSound::Eat:
      return AudioClip::Click(name, 0.06f * k, 0.1f);
    case GameSound::Pay:
      return AudioClip::Chirp(name, 1200 * k, 1600 * k, 0.12f, 0.15f);
    case GameSound::BillDrop:
      return AudioClip::Tone(name, 1320 * k, 0.06f, 0.08f);
    case GameSound::PanelOpen:
      return AudioClip::Chirp(name, 500 * k, 700 * k, 0.1f, 0.12f);
    case GameSound::PanelClose:
      return AudioClip::Chirp(name, 700 * k, 500 * k, 0.1f, 0.12f);
    case GameSound::Button:
      return AudioClip::Click(name, 0.02f * k, 0.16f);
    case GameSound::LevelUp:
      return AudioClip::Chirp(name, 523 * k, 1046 * k, 0.5f, 0.2f);
    case GameSound::CoinToPad:
      return AudioClip::Tone(name, 1760 * k, 0.05f, 0.07f);
  }
  return nullptr;
}

}  // namespace

void MakeGameSounds() {
  for (size_t s = 0; s < kSounds; ++s)
    for (int v = 0; v < kVariations; ++v) {
      auto sound = static_cast<GameSound>(s);
      // Names count from 1 while the index counts from 0: Step with v = 0 becomes "Step.1", made
      // with k = 0.94.
      Clip clip =
          Make(sound, std::string(EnumNames(sound)[s]) + "." + std::to_string(v + 1), kSpread[v]);
      sounds()[s].clips[v] = clip;
      engine::AudioLibrary::Add(clip);
    }
}

namespace {

// The variation to play now; none when the sound started a moment ago (a new world's clock,
// which starts again at 0, is no moment ago).
const Clip* Next(GameSound sound) {
  Variations& variations = sounds()[static_cast<size_t>(sound)];
  const float now = engine::Time::unscaledTime();
  const float since = now - variations.startedAt;
  // A refused request leaves startedAt alone, so steady requests still get through: after a start
  // at 10.00, one at 10.03 is dropped and one at 10.06 plays.
  if (variations.startedAt >= 0 && since >= 0 && since < kMinimumGap) return nullptr;
  variations.startedAt = now;
  // 0, 2, 1, 0, 2, 1...: never the same twice running.
  variations.next = (variations.next + 2) % kVariations;
  // As next begins at 0, the first play of a sound takes index 2, the clip whose name ends in
  // ".3".
  const Clip& clip = variations.clips[variations.next];
  // The pointer leads into the static table, so it stays valid after the return.
  return clip ? &clip : nullptr;
}

bool EffectsMuted() {
  const engine::AudioSource* effects =
      AudioPlayer::Instance ? AudioPlayer::Instance->audioSource.Get() : nullptr;
  return effects && effects->mute;
}

}  // namespace

void PlaySound(GameSound sound) {
  // Checked before Next, which would otherwise use up a turn and start the gap for a sound nobody
  // hears.
  if (!AudioPlayer::Instance) return;
  if (const Clip* clip = Next(sound)) AudioPlayer::Play(*clip);
}

void PlaySoundAt(GameSound sound, engine::vec3 position) {
  // The area test also comes before Next: a distant chef's sound must not start the gap that would
  // then silence the same sound close to the listener.
  if (!AudioManager::instance || !AudioManager::instance->IsInArea(position)) return;
  const Clip* clip = Next(sound);
  if (!clip) return;
  // Pooled sources are reused, so the flag is written on every play, false as well as true;
  // otherwise a source muted earlier would stay silent.
  if (engine::AudioSource* source =
          AudioManager::PlayClip(*clip, ClipType::sfx, position, 1, false))
    source->mute = EffectsMuted();
}
