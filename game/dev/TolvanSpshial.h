// Developer keys for playing the game faster: keypad 0, 1, 2 and 3 set the time scale to 0.25,
// 1, 3 and 10; holding keypad Enter adds 12345 money every frame. It also asks for 60 frames a
// second. The level carries it on its Developer object; the desktop's own developer tools use
// other keys.
#pragma once

#include "engine/core/Component.h"

class TolvanSpshial : public engine::Component {
 public:
  static constexpr int kMoneyPerFrame = 12345;

  void Update() override;

 protected:
  void Start() override;
};
