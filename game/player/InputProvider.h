// The shared way to the touch and drag events: consumers subscribe here and never hold the
// input component. The first subscription finds the scene's InputManager or, when there is
// none, copies the template and keeps the copy across scene loads.
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"
#include "game/player/InputManager.h"

class InputProvider : public engine::DataAsset {
 public:
  const engine::Template* _prefab = nullptr;  // an object with an InputManager

  void Fields(engine::FieldVisitor& v);

  template <class T>
  void AddOnDrag(T* listener, void (T::*handler)(engine::vec3, float)) {
    if (auto* input = Manager()) input->OnDragEvent.Add(listener, handler);
  }
  template <class T>
  void RemoveOnDrag(T* listener, void (T::*handler)(engine::vec3, float)) {
    if (auto* input = Manager()) input->OnDragEvent.Remove(listener, handler);
  }
  template <class T>
  void AddOnTouch(T* listener, void (T::*handler)(bool)) {
    if (auto* input = Manager()) input->OnTouchEvent.Add(listener, handler);
  }
  template <class T>
  void RemoveOnTouch(T* listener, void (T::*handler)(bool)) {
    if (auto* input = Manager()) input->OnTouchEvent.Remove(listener, handler);
  }

 private:
  // The cached component while it lives; else one found in the loaded scenes; else a copy of
  // the template. None (with one log line) when there is no template to copy.
  InputManager* Manager();

  engine::Ref<InputManager> _cachedInputManager;
};
