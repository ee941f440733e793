/*
 * Looks a clip up by name and hands it to the shared AudioPlayer; this component's mute holds back
 * new sounds only, so StopAudio works while it is set.
 */
#include "game/core/AnimatorAudioPlayer.h"

#include "engine/audio/AudioLibrary.h"
#include "game/core/AudioPlayer.h"

void AnimatorAudioPlayer::Fields(engine::FieldVisitor& v) { v.Field("mute", mute); }

void AnimatorAudioPlayer::PlayAudio(std::string_view clip) {
  if (!mute) AudioPlayer::Play(engine::AudioLibrary::Get(clip));
}

void AnimatorAudioPlayer::StopAudio() { AudioPlayer::Stop(); }
