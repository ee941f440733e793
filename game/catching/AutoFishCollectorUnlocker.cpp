/*
 * Adds a level gate to the base pad by wrapping its trigger handlers. Entry and exit go to the
 * base first and then move the notice, while staying on the pad reaches the base only once the
 * level suffices. The sign follows the level through a subscription held only while the station is
 * locked.
 */
#include "game/catching/AutoFishCollectorUnlocker.h"

#include <string>

#include "game/core/CurrentLevel.h"
#include "game/core/Tags.h"
#include "game/progression/StationUnlockManager.h"

using namespace engine;

void AutoFishCollectorUnlocker::Fields(FieldVisitor& v) {
  StationUnlocker::Fields(v);
  v.Field("txtLevelNumber", txtLevelNumber);
  v.Field("anim", anim);
  v.Field("unlcokSign", unlcokSign);
  v.Field("requiredLevel", requiredLevel);
}

void AutoFishCollectorUnlocker::Start() {
  StationUnlocker::Start();
  if (txtLevelNumber) txtLevelNumber->text = std::to_string(requiredLevel);
  if (stationManager && stationManager->isLocked()) {
    FollowLevel(true);
    // Sets the sign for the present level at once, without waiting for the next change.
    OnLevelChanged(CurrentLevel::Value);
  }
}

void AutoFishCollectorUnlocker::OnDestroy() {
  FollowLevel(false);
  StationUnlocker::OnDestroy();
}

void AutoFishCollectorUnlocker::FollowLevel(bool follow) {
  // Makes repeated calls harmless: after a purchase has ended the subscription, OnDestroy asks
  // again and nothing happens.
  if (follow == followingLevel_) return;
  followingLevel_ = follow;
  if (follow)
    CurrentLevel::RegisterChangeEvent(this, &AutoFishCollectorUnlocker::OnLevelChanged);
  else
    CurrentLevel::UnRegisterChangeEvent(this, &AutoFishCollectorUnlocker::OnLevelChanged);
}

void AutoFishCollectorUnlocker::OnLevelChanged(int level) {
  // The required level itself is enough: with 4 required, the sign is hidden at 3 and shown at 4.
  if (unlcokSign) unlcokSign->SetActive(level >= requiredLevel);
}

bool AutoFishCollectorUnlocker::LevelTooLow() const { return CurrentLevel::Value < requiredLevel; }

void AutoFishCollectorUnlocker::OnEnterTrigger(Collider& other) {
  StationUnlocker::OnEnterTrigger(other);
  if (!other.gameObject().CompareTag(Tags::Player) || isLockActive || !LevelTooLow()) return;
  if (anim) anim->Play("AutoCollectorPopUp");
  isLockActive = true;
}

void AutoFishCollectorUnlocker::OnExitTrigger(Collider& other) {
  StationUnlocker::OnExitTrigger(other);
  if (!other.gameObject().CompareTag(Tags::Player) || !isLockActive || !LevelTooLow()) return;
  if (anim) anim->Play("AutoCollectorPopDown");
  isLockActive = false;
}

void AutoFishCollectorUnlocker::OnStayTrigger(Collider& other) {
  if (!LevelTooLow()) StationUnlocker::OnStayTrigger(other);
}

void AutoFishCollectorUnlocker::GetUnlocked() {
  if (unlcokSign) unlcokSign->SetActive(false);
  // Without this, the next level change would bring the sign back on a station already bought.
  FollowLevel(false);
  StationUnlocker::GetUnlocked();
}
