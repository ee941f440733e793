/*
 * Polls the keyboard every frame and passes each press to one of two sounds, where one press
 * counts once however long the key is held.
 */
#include "game/dev/AudioTest.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "game/core/HyperAudioEvent.h"

using engine::Input;
using engine::Key;

void AudioTest::Fields(engine::FieldVisitor& v) {
  v.Field("audioevent", audioevent);
  v.Field("Loop", Loop);
  v.Field("Volume", Volume);
}

void AudioTest::Update() {
  if (Input::GetKeyDown(Key::Space) && audioevent) audioevent->PlayClip();
  if (!Loop) return;
  if (Input::GetKeyDown(Key::B)) Loop->PlayClip();
  if (Input::GetKeyDown(Key::N)) Loop->StopAudio();
  if (Input::GetKeyDown(Key::DownArrow)) ChangeVolume(-0.1f);
  if (Input::GetKeyDown(Key::UpArrow)) ChangeVolume(0.1f);
}

// Dereferences `Loop` unchecked, relying on the early return in Update. The clamp ends the steps
// at the limits: 0.95 turned up gives 1.
void AudioTest::ChangeVolume(float by) {
  Volume = std::clamp(Volume + by, 0.f, 1.f);
  Loop->SetVolume(Volume);
}
