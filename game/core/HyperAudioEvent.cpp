/*
 * Plays a sound by asking the concrete event for its clip and loop flag, drawing a volume and
 * passing all of it to the AudioManager. The source that comes back is kept, and the looping kind
 * uses it later to stop the sound or change its volume.
 */
#include "game/core/HyperAudioEvent.h"

#include "engine/core/Random.h"

using engine::Random;

void HyperAudioEvent::Fields(engine::FieldVisitor& v) {
  v.Field("clipType", clipType);
  v.Field("volumeRange", volumeRange);
}

float HyperAudioEvent::DrawVolume() const { return Random::Range(volumeRange.x, volumeRange.y); }

void HyperAudioEvent::PlayClip() {
  cachedSource = AudioManager::PlayClip(GetClip(), clipType, DrawVolume(), loop());
}

void HyperAudioEvent::PlayClip(engine::vec3 SourcePosition) {
  // GetClip runs before the manager checks the area, so a sequence moves on by one clip even when
  // the position is out of range.
  cachedSource = AudioManager::PlayClip(GetClip(), clipType, SourcePosition, DrawVolume(), loop());
}

void HyperAudioEvent_Simple::Fields(engine::FieldVisitor& v) {
  // Fields is not virtual, so each kind calls the base version itself to include the clip type and
  // volume range.
  HyperAudioEvent::Fields(v);
  v.Field("clip", clip);
}

void HyperAudioEvent_loop::Fields(engine::FieldVisitor& v) {
  HyperAudioEvent::Fields(v);
  v.Field("clip", clip);
}

engine::AudioSource* HyperAudioEvent_loop::OwnSource() const {
  engine::AudioSource* source = cachedSource.Get();
  // The pool sets a new clip whenever it reuses a source, so a different clip here means the
  // source now belongs to another sound.
  return source && source->clip == clip ? source : nullptr;
}

void HyperAudioEvent_loop::StopAudio() {
  if (engine::AudioSource* source = OwnSource()) AudioManager::StopSource(clipType, *source);
}

void HyperAudioEvent_loop::SetVolume(float volume) {
  if (engine::AudioSource* source = OwnSource()) source->volume = volume;
}

void HyperAudioEvent_Random::Fields(engine::FieldVisitor& v) {
  HyperAudioEvent::Fields(v);
  v.Field("clips", clips);
}

AudioClipRef HyperAudioEvent_Random::GetClip() {
  if (clips.empty()) return nullptr;
  // The upper bound is never drawn: with 3 clips the index is 0, 1 or 2.
  return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void HyperAudioEvent_Sequenced::Fields(engine::FieldVisitor& v) {
  HyperAudioEvent::Fields(v);
  v.Field("clips", clips);
}

AudioClipRef HyperAudioEvent_Sequenced::GetClip() {
  // Returning here also keeps the remainder below from dividing by zero.
  if (clips.empty()) return nullptr;
  AudioClipRef next = clips[static_cast<size_t>(CurrentIndex)];
  // Wraps at the end of the list: with 3 clips the index runs 0, 1, 2 and then 0 again.
  CurrentIndex = (CurrentIndex + 1) % static_cast<int>(clips.size());
  return next;
}
