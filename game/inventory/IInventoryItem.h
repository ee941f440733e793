// Something an inventory counts: it is counted under its item name (a fish under its fish name).
#pragma once

#include <string>

class IInventoryItem {
 public:
  virtual ~IInventoryItem() = default;
  virtual const std::string& ItemName() const = 0;
};
