// A shared asset through which any button opens or closes one panel: the panel's connector
// sets the two callbacks while it is enabled; requests while none is set do nothing.
#pragma once

#include <functional>

#include "engine/data/DataAsset.h"

class PanelEvent : public engine::DataAsset {
 public:
  using Action = std::function<void()>;

  void Show();
  void Hide();
  // One callback each: registering replaces the one before.
  void RegisterShowListener(Action action) { showListener = std::move(action); }
  void RegisterHideListener(Action action) { hideListener = std::move(action); }
  void UnregisterShowListener() { showListener = nullptr; }
  void UnregisterHideListener() { hideListener = nullptr; }
  void Clear();

 protected:
  Action showListener;
  Action hideListener;
};
