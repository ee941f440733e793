// The gear: folds the settings menu open and shut. The menu starts folded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class SettingBtn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> content;  // the folding menu

  void Fields(engine::FieldVisitor& v) { v.Field("content", content); }

  // The button's click.
  void OnClick();

 protected:
  void Start() override;
};
