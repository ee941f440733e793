// Tells the player when the game cannot save: while the store fails to write (a full disk, a
// save folder the game may not write), `content` shows with the store's reason in `reasonTxt`;
// once saving works again it hides. Progress is kept meanwhile and saved as soon as it can be.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIText.h"

class SaveBanner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::UIText> reasonTxt;

  void Fields(engine::FieldVisitor& v);

 protected:
  void Update() override;

 private:
  std::string shown_;  // the reason on show; empty while hidden
};
