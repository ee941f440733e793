/*
 * Keeps a station's locked or unlocked state in the preferences and switches its two looks to
 * match. Start and the level event lead to UpdateShopState, which reads the stored state;
 * UnlockShop writes that state, shows the result at once and plays the effects. The stored value
 * is the only record, so shopName has to differ between stations that unlock separately.
 */
#include "game/progression/StationUnlockManager.h"

#include "engine/prefs/Prefs.h"
#include "game/core/CurrentLevel.h"
#include "game/core/StoreKeys.h"

using namespace engine;

void StationUnlockManager::Fields(FieldVisitor& v) {
  v.Field("requiredLevel", requiredLevel);
  v.Field("shopName", shopName);
  v.Field("unlockContent", unlockContent);
  v.Field("lockedContent", lockedContent);
  v.Field("unlockingExplotion", unlockingExplotion);
  v.Field("anim", anim);
}

std::string StationUnlockManager::shopPrefsKey() const { return StoreKeys::Shop(shopName); }

// A station with no stored value reads as 0 and so counts as locked.
bool StationUnlockManager::isLocked() const { return Prefs::GetInt(shopPrefsKey(), 0) == 0; }

void StationUnlockManager::SetLocked(bool locked) { Prefs::SetInt(shopPrefsKey(), locked ? 0 : 1); }

void StationUnlockManager::Start() {
  CurrentLevel::RegisterChangeEvent(this, &StationUnlockManager::UpdateShopState);
  UpdateShopState(CurrentLevel::Value);
}

void StationUnlockManager::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &StationUnlockManager::UpdateShopState);
}

void StationUnlockManager::UpdateShopState(int /*level*/) {
  // Below the required level neither look is touched. UnlockShop makes no such check and shows the
  // working station at any level.
  if (CurrentLevel::Value < requiredLevel) return;
  const bool locked = isLocked();
  ShowContents(locked, !locked);
}

void StationUnlockManager::UnlockShop() {
  SetLocked(false);
  ShowContents(false, true);
  if (anim) anim->Play();
  if (unlockingExplotion) unlockingExplotion->Play();
  CurrentLevel::UnRegisterChangeEvent(this, &StationUnlockManager::UpdateShopState);
}

void StationUnlockManager::ShowContents(bool locked, bool unlocked) {
  if (lockedContent) lockedContent->SetActive(locked);
  if (unlockContent) unlockContent->SetActive(unlocked);
}
