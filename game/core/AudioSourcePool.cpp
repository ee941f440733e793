/*
 * Keeps two lists, one of every source made and one of those free to play. Play collects finished
 * sources, adds a new one only if none is free, then takes the front of the queue. StopSource puts
 * a source back at once, without waiting for the next collection.
 */
#include "game/core/AudioSourcePool.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::AudioSource;

void AudioSourcePool::Initiate() {
  AllSource.clear();
  EmptySources.clear();
}

bool AudioSourcePool::IsFree(const AudioSource& source) const {
  return std::find(EmptySources.begin(), EmptySources.end(), &source) != EmptySources.end();
}

// Sounds that ended since the last play free their sources, in the order the sources were made.
void AudioSourcePool::CollectFinished() {
  // A source stays in AllSource while it is free, so without the IsFree check each play would
  // queue it again and two sounds could share it.
  for (auto& source : AllSource)
    if (source && !source->isPlaying() && !IsFree(*source)) EmptySources.push_back(source);
}

AudioSource& AudioSourcePool::Play(std::shared_ptr<const engine::AudioClip> clip, float Volume,
                                   bool loop) {
  CollectFinished();
  if (EmptySources.empty()) {
    AudioSource& made = gameObject().AddComponent<AudioSource>();
    AllSource.emplace_back(&made);
    // The new source passes through the queue too, so the code below treats it like a reused one.
    EmptySources.emplace_back(&made);
  }
  AudioSource& source = *EmptySources.front();
  EmptySources.pop_front();
  source.volume = Volume;
  source.clip = std::move(clip);
  source.loop = loop;
  source.Play();
  return source;
}

void AudioSourcePool::StopSource(AudioSource& source) {
  source.Stop();
  // The source may have ended and been collected before this call, so it is queued only if it is
  // not there yet.
  if (!IsFree(source)) EmptySources.emplace_back(&source);
}

void AudioSourcePool::Update() {
  char line[96];
  std::snprintf(line, sizeof line, "%s pool: %zu free sources", gameObject().name().c_str(),
                EmptySources.size());
  engine::Trace(line);  // every frame: the log file only
}
