// Stacks the shown children of a widget from its top edge down, each below the one before with
// `spacing` between, so that hiding one closes its gap: a list whose entries come and go. The
// group owns its children's vertical placement (top anchors, anchoredPosition.y); their pivot,
// horizontal placement and size stay theirs, so a child scaled about its centre pops in place.
// A child that was hidden appears at once in its slot; the others slide to their new slots at
// `slideSpeed` (per second, 0 jumps there). It places them in LateUpdate, after the frame's game
// code and clips, before drawing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine {

class VerticalLayoutGroup : public Component {
 public:
  float spacing = 0;      // canvas units between two children
  float paddingTop = 0;   // canvas units above the first
  float slideSpeed = 12;  // how fast children close a gap; 0 jumps

  void Fields(FieldVisitor& v);

  void LateUpdate() override;

 private:
  std::vector<bool> shown_;  // by child index, as of the last placement
};

}  // namespace engine
