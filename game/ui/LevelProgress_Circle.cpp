#include "game/ui/LevelProgress_Circle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/CurrentLevel.h"

void LevelProgress_Circle::Fields(engine::FieldVisitor& v) {
  v.Field("isTestNum", isTestNum);
  v.Field("testLevel", testLevel);
  v.Field("fillImage", fillImage);
  v.Field("num1_text", num1_text);
  v.Field("num2_text", num2_text);
  v.Field("defaultColor", defaultColor);
  v.Field("moveSpeed", moveSpeed);
}

// A ring that is a root object is kept across scene loads. A ring inside a canvas stays with its
// scene: keeping it would keep the whole interface around it.
void LevelProgress_Circle::MakeSingleton() {
  if (!instance) {
    instance = this;
  } else if (instance != this) {
    world().Destroy(gameObject());
    return;
  }
  if (!transform().Parent()) world().DontDestroyOnLoad(gameObject());
}

void LevelProgress_Circle::Start() { Follow(); }

// The scene's resource manager drops every listener when it goes, and a ring kept across the
// load must not stay on the last scene's level: it follows each live manager in turn.
void LevelProgress_Circle::Follow() {
  if (instance != this || !GameResourceManager::Instance) return;
  following_ = GameResourceManager::Instance;
  RefreshAll(CurrentLevel::Value);
  CurrentLevel::RegisterChangeEvent(this, &LevelProgress_Circle::OnLevelChanged);
}

void LevelProgress_Circle::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &LevelProgress_Circle::OnLevelChanged);
  if (instance == this) instance = nullptr;
}

void LevelProgress_Circle::RefreshAll(int levelNum) {
  int n = isTestNum ? testLevel : levelNum;
  if (num1_text) num1_text->text = std::to_string(n);
  if (num2_text) num2_text->text = std::to_string(n + 1);
  if (fillImage) fillImage->fillAmount = 0;
  perc_virtual = 0;
}

void LevelProgress_Circle::RefreshAll(int levelNum, engine::Color /*fillColor*/) {
  RefreshAll(levelNum);
}

// Per frame, not per second: the ring eases the same share at any frame rate's frame.
void LevelProgress_Circle::Update() {
  if (!following_) Follow();
  if (fillImage) fillImage->fillAmount += (perc_virtual - fillImage->fillAmount) * 0.1f;
}
