// The icon that flies in when a fish goes into the backpack: whoever spawns it sets the fish's
// sprite on `itemIcon`; each time it is enabled it plays its animation's default clip.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIImage.h"

class CollectItemUI : public engine::Component {
 public:
  engine::Ref<engine::UIImage> itemIcon;      // editor-set
  engine::Ref<engine::AnimationPlayer> anim;  // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void OnEnable() override;
};
