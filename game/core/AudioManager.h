// Pooled sounds by kind (music or effects), optionally tied to a place in the world: a sound at
// a position plays only inside the listener's area, quieter toward its edge. Sound events
// (HyperAudioEvent) play through it. The first manager of a scene is the live one; any other
// removes its object.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/core/AudioSourcePool.h"

enum class ClipType { music = 0, sfx = 1 };
constexpr auto EnumNames(ClipType) { return std::array{"music", "sfx"}; }

class AudioManager : public engine::Component {
 public:
  static inline AudioManager* instance = nullptr;

  // Width (x) and depth (z) of the rectangle around the listener that positional sounds need.
  engine::vec2 ListenerArea{20, 20};

  void Fields(engine::FieldVisitor& v);

  // Each gives none, and plays nothing, while no manager is live.
  // Plays only inside the listener's area, at `volume` times Nearness(PlayPos).
  static engine::AudioSource* PlayClip(std::shared_ptr<const engine::AudioClip> targetClip,
                                       ClipType clipType, engine::vec3 PlayPos, float volume,
                                       bool loop);
  static engine::AudioSource* PlayClip(std::shared_ptr<const engine::AudioClip> targetClip,
                                       ClipType clipType, float volume, bool loop);
  // Frees a looping source for the next sound; one that does not loop frees itself as it ends.
  static void StopSource(ClipType type, engine::AudioSource& source);

  // Strictly inside the rectangle, height ignored; false without a listener.
  bool IsInArea(engine::vec3 pos) const;
  // The share of its volume a sound at `pos` is heard with: 1 at the listener, falling evenly
  // to a quarter at the rectangle's edge (in the larger of the two directions' shares of it).
  float Nearness(engine::vec3 pos) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AudioSourcePool& Pool(ClipType type);

  std::array<engine::Ref<AudioSourcePool>, 2> Sources;  // by ClipType, made on first use
  engine::Ref<engine::AudioListener> Listener;
};
