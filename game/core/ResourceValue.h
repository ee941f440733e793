// Static access to a resource, as game code uses it: `MoneyRecource::Value += price` reads and
// writes the value of the asset that `find` returns at each use, through its virtual read and
// write, so a write saves and notifies. Without an asset (no live manager), reads give T's zero
// and writes are dropped; `find` says so in the log.
#pragma once

template <class T, auto find>
class ResourceValue {
 public:
  operator T() const {
    auto* resource = find();
    return resource ? resource->value() : T{};
  }
  const ResourceValue& operator=(T value) const {
    if (auto* resource = find()) resource->SetValue(value);
    return *this;
  }
  const ResourceValue& operator+=(T delta) const { return *this = static_cast<T>(*this) + delta; }
  const ResourceValue& operator-=(T delta) const { return *this = static_cast<T>(*this) - delta; }
};
