/*
 * Ties the interface's classes and their callable methods to string names. RegisterUITypes enters
 * the panel event as an asset and the rest as components, and a registration hands back a binder
 * on which methods are chained. Panels go through RegisterPanel, which binds Show and Hide from
 * their common base before any method of their own. The compiler checks the method pointers but
 * not the strings, so a renamed string still builds.
 */
#include "game/ui/UITypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/ui/CashUIManager.h"
#include "game/ui/GamePlayPanel.h"
#include "game/ui/LevelManager.h"
#include "game/ui/LevelProgress_Circle.h"
#include "game/ui/LevelUpPanel.h"
#include "game/ui/Loading.h"
#include "game/ui/MuteBtn.h"
#include "game/ui/PanelEvent.h"
#include "game/ui/SaveBanner.h"
#include "game/ui/Setting.h"
#include "game/ui/SettingBtn.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ShoppingPanel.h"
#include "game/ui/StartPanel.h"
#include "game/ui/UIPanelEventConnector.h"
#include "game/ui/UISprites.h"
#include "game/ui/UpgradePanel.h"

namespace {

// Every panel opens and closes by name.
template <class Panel>
engine::MethodBinder<Panel> RegisterPanel(const char* name) {
  // The binder is returned by value, moved out before the chain's temporaries die, so a caller can
  // go on adding the panel's own methods.
  return std::move(engine::TypeRegistry::RegisterComponent<Panel>(name)
                       .Method("Show", &GameUIPanel::Show)
                       .Method("Hide", &GameUIPanel::Hide));
}

}  // namespace

void RegisterUITypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<PanelEvent>("PanelEvent")
      .Method("Show", &PanelEvent::Show)
      .Method("Hide", &PanelEvent::Hide)
      .Method("Clear", &PanelEvent::Clear);
  TypeRegistry::RegisterComponent<UIPanelEventConnector>("UIPanelEventConnector");

  RegisterPanel<StartPanel>("StartPanel").Method("TapToStart", &StartPanel::TapToStart);
  RegisterPanel<GamePlayPanel>("GamePlayPanel");
  RegisterPanel<SettingsPanel>("SettingsPanel");
  RegisterPanel<ShoppingPanel>("ShoppingPanel");
  // HideWithAnim is static, so a plain function pointer is bound here; it acts on the live panel,
  // while Hide skips the closing clip.
  RegisterPanel<UpgradePanel>("UpgradePanel").Method("HideWithAnim", &UpgradePanel::HideWithAnim);
  RegisterPanel<LevelUpPanel>("LevelUpPanel");

  TypeRegistry::RegisterComponent<Setting>("Setting")
      .Method("OnGearClick", &Setting::OnGearClick)
      .Method("OnVibrateClick", &Setting::OnVibrateClick)
      .Method("OnSoundClick", &Setting::OnSoundClick);
  TypeRegistry::RegisterComponent<MuteBtn>("MuteBtn").Method("OnClick", &MuteBtn::OnClick);
  TypeRegistry::RegisterComponent<SettingBtn>("SettingBtn").Method("OnClick", &SettingBtn::OnClick);
  TypeRegistry::RegisterComponent<CashUIManager>("CashUIManager");
  TypeRegistry::RegisterComponent<SaveBanner>("SaveBanner");
  // The cast picks the RefreshAll that takes one int; the bare name of an overloaded method would
  // leave the choice open.
  TypeRegistry::RegisterComponent<LevelProgress_Circle>("LevelProgress_Circle")
      .Method("RefreshAll",
              static_cast<void (LevelProgress_Circle::*)(int)>(&LevelProgress_Circle::RefreshAll))
      .Method("Fill_Change", &LevelProgress_Circle::Fill_Change);
  TypeRegistry::RegisterComponent<LevelManager>("LevelManager")
      .Method("LoadLevel", &LevelManager::LoadLevel)
      .Method("NextLevel", &LevelManager::NextLevel)
      .Method("RestartLevel", &LevelManager::RestartLevel);
  TypeRegistry::RegisterComponent<Loading>("Loading");

  RegisterUISprites();
}
