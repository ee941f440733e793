// Base of shared data assets: values that many scene objects reference and that outlive scenes.
// Each is read once per program run from assets/data/<name>.json (see Assets.h) and lives until
// the program ends, so what it holds in memory survives scene loads.
#pragma once

#include <string>

namespace engine {

class DataAsset {
 public:
  DataAsset() = default;
  virtual ~DataAsset() = default;
  DataAsset(const DataAsset&) = delete;
  DataAsset& operator=(const DataAsset&) = delete;

  // The file's name without ".json"; references to the asset use it.
  const std::string& name() const { return name_; }

 private:
  friend class Assets;
  std::string name_;
};

}  // namespace engine
