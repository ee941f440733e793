/*
 * Reacts only when the collider leaving the trigger carries the player tag; the sound is requested
 * first, and the bounce plays only if anim still resolves.
 */
#include "game/player/DiveBoard.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/AudioPlayer.h"
#include "game/core/Tags.h"

using namespace engine;

void DiveBoard::Fields(FieldVisitor& v) {
  v.Field("anim", anim);
  v.Field("audioClip", audioClip);
}

void DiveBoard::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  AudioPlayer::Play(audioClip);
  if (AnimationPlayer* bounce = anim.Get()) bounce->Play();
}
