// Game resources: single values kept in data assets and in the preferences store, with change
// listeners. GameResource<> is the base that the resource manager handles; GameResource<T> holds
// a value of type T.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"

template <class T = void>
class GameResource;

template <>
class GameResource<void> : public engine::DataAsset {
 public:
  // The rank in which the manager initialises the resource, lowest first; no resource ranks
  // itself, so all are 0.
  virtual int InitOrder() const { return 0; }

 protected:
  virtual std::string_view PrefsKey() const = 0;

 public:
  // Drops every listener.
  virtual void ClearEvents() = 0;
  // The start-up step, run by the manager's creation step.
  virtual void OnAwake() = 0;
};

template <class T>
class GameResource : public GameResource<> {
 public:
  // Editor-set: what loading gives when the store holds no entry under the key.
  T defaultValue{};

  virtual T value() const { return _value; }
  // Every write, also of the value held already: keep it, save it, OnValueChanged, then the
  // listeners in registration order with the new value (a listener that writes again nests).
  virtual void SetValue(T newValue) {
    T previous = _value;
    _value = newValue;
    SaveValue();
    OnValueChanged(previous, newValue);
    listener.Raise(newValue);
  }

  // Takes the handler forms of engine::Event: (this, &T::OnX), a function, or a callable with
  // an owner (whose id comes back for removal).
  template <class... H>
  auto RegisterListener(H&&... handler) {
    return listener.Add(std::forward<H>(handler)...);
  }
  template <class... H>
  void UnRegisterListener(H&&... handler) {
    listener.Remove(std::forward<H>(handler)...);
  }

  void ClearEvents() override { listener.Clear(); }
  // Loads without saving and without telling anyone.
  void OnAwake() override { _value = LoadValue(); }

  void Fields(engine::FieldVisitor& v) { v.Field("defaultValue", defaultValue); }

 protected:
  virtual T LoadValue() = 0;
  virtual void SaveValue() = 0;
  virtual void OnValueChanged(T /*previousVal*/, T /*newVal*/) {}

  engine::Event<T> listener;
  T _value{};  // not saved with the asset: T's zero when the program starts
};
