// What a pooled template can be asked ahead of use: make its pool now, so the first copies are
// not made in the middle of play.
#pragma once

class IPooledObject {
 public:
  virtual void PreLoad() = 0;

 protected:
  ~IPooledObject() = default;
};
