// A panel of which one lives at a time, reachable from anywhere through its class (T is the
// concrete panel). Every static operation does nothing while no instance is live.
#pragma once

#include <type_traits>
#include <utility>

#include "game/ui/GameUIPanel.h"

template <class T>
class GameUIPanelSingletone : public GameUIPanel {
 public:
  // The live panel: set on creation, cleared on destruction.
  static inline T* Instance = nullptr;

  static void ShowPanel() {
    if (Instance) Instance->Show();
  }
  static void HidePanel() {
    if (Instance) Instance->Hide();
  }
  // Take the handler forms of engine::Event; a callable's id comes back for removal.
  template <class... H>
  static auto RegisterOpenedListener(H&&... action) {
    return AddTo(Instance ? &Instance->OpenedEvent : nullptr, std::forward<H>(action)...);
  }
  template <class... H>
  static void UnregisterOpenedListener(H&&... action) {
    if (Instance) Instance->OpenedEvent.Remove(std::forward<H>(action)...);
  }
  template <class... H>
  static auto RegisterClosedListener(H&&... action) {
    return AddTo(Instance ? &Instance->ClosedEvent : nullptr, std::forward<H>(action)...);
  }
  template <class... H>
  static void UnregisterClosedListener(H&&... action) {
    if (Instance) Instance->ClosedEvent.Remove(std::forward<H>(action)...);
  }

 protected:
  void Awake() override { Instance = static_cast<T*>(this); }
  void OnDestroy() override {
    GameUIPanel::OnDestroy();
    if (Instance == this) Instance = nullptr;
  }

 private:
  template <class... H>
  static auto AddTo(engine::Event<>* event, H&&... action) {
    using Result = decltype(event->Add(std::forward<H>(action)...));
    if (event) return event->Add(std::forward<H>(action)...);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }
};
