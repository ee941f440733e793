/*
 * Makes the progression components known to the engine by name and supplies two assets built in
 * code, a sound and a ring sprite. RegisterProgressionTypes does it all in one call: the
 * components first, some with methods that can be called by name, then the sound and the sprite.
 * The strings are separate from the C++ names, so renaming a class or method leaves its registered
 * name as it was.
 */
#include "game/progression/ProgressionTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Atlas.h"
#include "game/progression/ChefStationManager.h"
#include "game/progression/GateOpener.h"
#include "game/progression/Ledger.h"
#include "game/progression/LevelLock.h"
#include "game/progression/LevelNumberUI.h"
#include "game/progression/LevelUpPanelManager.h"
#include "game/progression/LockedDoor.h"
#include "game/progression/StationUnlocker.h"
#include "game/progression/UnlockerAnimation.h"
#include "game/progression/UpgradePanelUIManager.h"
#include "game/progression/UpgradeStand.h"

namespace {

// A bright rising arpeggio, C E G C, the last note held: a station bought.
std::shared_ptr<const engine::AudioClip> UnlockFanfare() {
  using engine::AudioClip;
  struct Note {
    float hertz, seconds;
  };
  // The four tones are joined end to end in one buffer: three of 0.09 s and one of 0.34 s make
  // 0.61 s.
  std::vector<float> samples;
  for (Note note :
       {Note{523.25f, 0.09f}, Note{659.25f, 0.09f}, Note{783.99f, 0.09f}, Note{1046.5f, 0.34f}}) {
    auto tone = AudioClip::Tone("", note.hertz, note.seconds, 0.45f);
    samples.insert(samples.end(), tone->data().begin(), tone->data().end());
  }
  return std::make_shared<AudioClip>("StationUnlocked", AudioClip::kSynthRate, std::move(samples));
}

// The ring round a pay pad: twelve dashes, so that its turn shows.
engine::Color DashedRing(engine::vec2 uv) {
  constexpr int kDashes = 12;
  // Moves the origin to the sprite's centre: a uv from 0 to 1 becomes -1 to 1, so r is 1 at the
  // middle of each side.
  const engine::vec2 p = uv * 2.f - 1.f;
  const float r = glm::length(p);
  // The angle gives -0.5 to 0.5 of a turn. Adding 1 before scaling keeps the value positive, from
  // 6 to 18, so that fmod below yields a fraction from 0 to 1 all the way round.
  const float turns = (std::atan2(p.y, p.x) / (2 * std::numbers::pi_v<float>)+1) * kDashes;
  // The band lies between radius 0.82 and 0.97 and fades over 0.025 at each edge: at r = 0.83 the
  // value is 0.01 * 40 = 0.4.
  const float edge = std::min(std::min(r - 0.82f, 0.97f - r) * 40, 1.f);
  // A dash fills the middle of its twelfth: solid near fraction 0.5, 0.6 at fraction 0.25, and
  // zero from 0.2 down and 0.8 up.
  const float dash = std::min(std::abs(std::fmod(turns, 1.f) - 0.5f) * -12 + 3.6f, 1.f);
  // Both masks go below zero outside their shapes, so the smaller one is clamped before it becomes
  // the alpha.
  return {1, 1, 1, std::clamp(std::min(edge, dash), 0.f, 1.f)};
}

}  // namespace

void RegisterProgressionTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<StationUnlocker>("StationUnlocker");
  TypeRegistry::RegisterComponent<ChefStationUnlocker>("ChefStationUnlocker");
  TypeRegistry::RegisterComponent<UnlockerAnimation>("UnlockerAnimation");
  TypeRegistry::RegisterComponent<StationUnlockManager>("StationUnlockManager")
      .Method("UnlockShop", &StationUnlockManager::UnlockShop);
  TypeRegistry::RegisterComponent<ChefStationManager>("ChefStationManager")
      .Method("UnlockShop", &ChefStationManager::UnlockShop);
  TypeRegistry::RegisterComponent<LevelLock>("LevelLock");
  TypeRegistry::RegisterComponent<LockedDoor>("LockedDoor");
  TypeRegistry::RegisterComponent<GateOpener>("GateOpener");
  TypeRegistry::RegisterComponent<Ledger>("Ledger");
  TypeRegistry::RegisterComponent<LevelNumberUI>("LevelNumberUI");
  TypeRegistry::RegisterComponent<LevelUpPanelManager>("LevelUpPanelManager")
      .Method("UpdateLevelNumber", &LevelUpPanelManager::UpdateLevelNumber)
      .Method("PanelPopedUp", &LevelUpPanelManager::PanelPopedUp)
      .Method("ClosePanel", &LevelUpPanelManager::ClosePanel)
      .Method("HidePanel", &LevelUpPanelManager::HidePanel);
  TypeRegistry::RegisterComponent<UpgradeStand>("UpgradeStand");
  TypeRegistry::RegisterComponent<UpgradePanelUIManager>("UpgradePanelUIManager")
      .Method("UpgradeCapacity", &UpgradePanelUIManager::UpgradeCapacity)
      .Method("UpgradeSpeed", &UpgradePanelUIManager::UpgradeSpeed);
  engine::AudioLibrary::Add(UnlockFanfare());
  engine::Atlas::RegisterSprite("DashedRing", DashedRing);
}
