// Two whole numbers, as editor-set ranges are; in files {"x": 3, "y": 4}.
#pragma once

#include "engine/data/Reflection.h"

struct Vector2Int {
  int x = 0;
  int y = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("x", x);
    v.Field("y", y);
  }
};
