// How many more fish the player may catch at once; raised while riding the flamingo.
#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"

class FlamingoExtraCatchLimit : public engine::DataAsset {
 public:
  int ExtraLimit = 0;

  void Fields(engine::FieldVisitor& v) { v.Field("ExtraLimit", ExtraLimit); }
};
