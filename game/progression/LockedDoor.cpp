/*
 * Compares the player's level with two thresholds and switches scene objects to match, at the
 * start and on each level change. Separately, the trigger zone reports the player coming and
 * going, which shows or hides the level sign. Nothing is stored here: the state is worked out from
 * the current level at every start.
 */
#include "game/progression/LockedDoor.h"

#include "game/core/CurrentLevel.h"
#include "game/core/Tags.h"

using namespace engine;

void LockedDoor::Fields(FieldVisitor& v) {
  v.Field("trigger", trigger);
  v.Field("doorAnim", doorAnim);
  v.Field("requiredLevel", requiredLevel);
  v.Field("showLevel", showLevel);
  v.Field("levelLock", levelLock);
  v.Field("unlocker", unlocker);
  v.Field("DoorContent", DoorContent);
  v.Field("wallContent", wallContent);
}

bool LockedDoor::IsUnlocked() const { return CurrentLevel::Value >= requiredLevel; }

void LockedDoor::Start() {
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Add(this, &LockedDoor::OnEnter);
    zone->OnExitTriggerEvent.Add(this, &LockedDoor::OnExit);
  }
  CurrentLevel::RegisterChangeEvent(this, &LockedDoor::OnLevelChanged);
  // Applies the level already reached, without waiting for a change event.
  OnLevelChanged(CurrentLevel::Value);
  if (levelLock) levelLock->SetUnlockLevel(requiredLevel);
}

void LockedDoor::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &LockedDoor::OnLevelChanged);
}

void LockedDoor::ShowDoor() {
  for (Ref<GameObject>& part : DoorContent)
    if (part) part->SetActive(true);
  for (Ref<GameObject>& part : wallContent)
    if (part) part->SetActive(false);
}

// With showLevel 3 and requiredLevel 5, level 3 swaps the wall for the door and level 5 switches
// the unlocker on. Later levels repeat the same switches, which changes nothing.
void LockedDoor::OnLevelChanged(int value) {
  if (value >= showLevel) ShowDoor();
  if (IsUnlocked() && unlocker) unlocker->SetActive(true);
}

void LockedDoor::OnEnter(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (!IsUnlocked() && levelLock) levelLock->Show();
  if (doorAnim) doorAnim->Play("LockDoor@Locked");
}

void LockedDoor::OnExit(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (!IsUnlocked() && levelLock) levelLock->Hide();
}
