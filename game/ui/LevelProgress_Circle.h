// The level ring of the HUD: the level reached and the next one on either side of a ring that
// fills towards a target, a fixed share of the way each frame. It follows the player's level:
// each change shows the new pair and empties the ring. A ring kept across scene loads follows
// the next scene's level from that scene's first Update on.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/GameResourceManager.h"

class LevelProgress_Circle : public engine::Component {
 public:
  // The live ring: the first one made; later ones destroy their own object.
  static inline LevelProgress_Circle* instance = nullptr;

  bool isTestNum = false;  // show testLevel whatever the level
  int testLevel = 1;
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIText> num1_text;  // the level reached
  engine::Ref<engine::UIText> num2_text;  // the next one
  engine::Color defaultColor;
  float moveSpeed = 0.1f;  // not read: the fill moves a fixed share per frame

  void Fields(engine::FieldVisitor& v);

  void RefreshAll(int levelNum);
  void RefreshAll(int levelNum, engine::Color fillColor);  // the colour is not used
  void Fill_Change(float perc) { perc_virtual = perc; }
  void MakeSingleton();

  void Update() override;

 protected:
  void Awake() override { MakeSingleton(); }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelChanged(int level) { RefreshAll(level); }
  // Shows the live manager's level and listens to it.
  void Follow();

  float perc_virtual = 0;                       // the fill the ring moves towards
  engine::Ref<GameResourceManager> following_;  // the manager whose level it listens to
};
