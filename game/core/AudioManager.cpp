/*
 * Plays clips through one pool of sources per ClipType, reached by static calls on a single
 * instance. A clip with a position is first tested against a rectangle round the listener and made
 * quieter with distance, then takes the same path as one without. While no instance exists,
 * PlayClip returns null and StopSource does nothing.
 */
#include "game/core/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using engine::AudioSource;

void AudioManager::Fields(engine::FieldVisitor& v) { v.Field("ListenerArea", ListenerArea); }

void AudioManager::Awake() {
  if (instance) {
    world().Destroy(gameObject());
    return;
  }
  instance = this;
  Listener = world().FindObjectOfType<engine::AudioListener>();
}

void AudioManager::OnDestroy() {
  // A duplicate destroyed by Awake must not clear the pointer to the manager in use.
  if (instance == this) instance = nullptr;
}

bool AudioManager::IsInArea(engine::vec3 pos) const {
  if (!Listener) return false;
  const engine::vec3 centre = Listener->transform().Position();
  return std::abs(pos.x - centre.x) < ListenerArea.x / 2 &&
         std::abs(pos.z - centre.z) < ListenerArea.y / 2;
}

float AudioManager::Nearness(engine::vec3 pos) const {
  if (!Listener) return 1;
  const engine::vec3 centre = Listener->transform().Position();
  const float across = std::abs(pos.x - centre.x) / std::max(ListenerArea.x / 2, 1e-3f);
  const float along = std::abs(pos.z - centre.z) / std::max(ListenerArea.y / 2, 1e-3f);
  constexpr float kAtTheEdge = 0.25f;
  // The larger of the two offsets counts, so loudness falls from 1 at the listener to 0.25 at the
  // edge. In an area 20 wide, a sound 5 to the side and level along z gets 1 - 0.75 * 0.5 = 0.625.
  return 1 - (1 - kAtTheEdge) * std::min(std::max(across, along), 1.f);
}

AudioSourcePool& AudioManager::Pool(ClipType type) {
  auto& pool = Sources[static_cast<size_t>(type)];
  if (!pool) {
    auto& object = world().CreateObject(EnumNames(type)[static_cast<size_t>(type)], &transform());
    pool = &object.AddComponent<AudioSourcePool>();
    pool->Initiate();
  }
  return *pool;
}

AudioSource* AudioManager::PlayClip(std::shared_ptr<const engine::AudioClip> targetClip,
                                    ClipType clipType, engine::vec3 PlayPos, float volume,
                                    bool loop) {
  if (!instance || !instance->IsInArea(PlayPos)) return nullptr;
  return PlayClip(std::move(targetClip), clipType, volume * instance->Nearness(PlayPos), loop);
}

AudioSource* AudioManager::PlayClip(std::shared_ptr<const engine::AudioClip> targetClip,
                                    ClipType clipType, float volume, bool loop) {
  if (!instance) return nullptr;
  return &instance->Pool(clipType).Play(std::move(targetClip), volume, loop);
}

void AudioManager::StopSource(ClipType type, AudioSource& source) {
  // Only looping sources are stopped here. The type must be the one the source was played with,
  // since it selects the pool.
  if (instance && source.loop) instance->Pool(type).StopSource(source);
}
