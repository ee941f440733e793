// The storage of the game's resources, which all hold an int: the store's integer under
// PrefsKey(), or the asset's defaultValue when the store has none.
#pragma once

#include "engine/prefs/Prefs.h"

template <class Base>
class StoredIntResource : public Base {
 protected:
  int LoadValue() override { return engine::Prefs::GetInt(this->PrefsKey(), this->defaultValue); }
  void SaveValue() override { engine::Prefs::SetInt(this->PrefsKey(), this->value()); }
};
